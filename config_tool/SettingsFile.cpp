/*
 * Drops empty lines; SortedStringList's ordering and duplicate rule give the order of application.
 */
#include "SettingsFile.h"

#include "StringList.h"

namespace korvan {

std::vector<std::string> SettingsFileLines(const std::vector<std::string>& lines) {
    ui::SortedStringList sorted;
    for (const auto& line : lines) {
        if (!line.empty()) sorted.Add(line);
    }
    return sorted.Items();
}

}  // namespace korvan
