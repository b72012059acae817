#include "PageFileList.h"

#include "TextLines.h"

namespace korvan {

bool IsBlankPath(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

void FillPageList(const std::vector<std::string>& lines, ui::SortedStringList& list) {
    list.Clear();
    for (const auto& line : lines) {
        if (!IsBlankPath(line)) list.Add(line);
    }
}

bool LoadPageListFile(const std::string& path, ui::SortedStringList& list) {
    auto lines = ReadTextLines(path);
    if (!lines) return false;
    FillPageList(*lines, list);
    return true;
}

bool RemovePagePath(ui::SortedStringList& list, const std::string& path) {
    for (size_t i = 0; i < list.Count(); ++i) {
        if (list[i] == path) return list.Delete(i);
    }
    return false;
}

}  // namespace korvan
