// libFuzzer target: any bytes as a web-page file list, loaded as "Load From File" and the
// start-up do, then every entry removed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PageFileList.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ui::SortedStringList list;
    korvan::FillPageList(korvan::SplitTextLines(text), "C:\\Lists", list);
    for (size_t i = 0; i < list.Count(); ++i) {
        const std::string& path = list[i];
        if (korvan::IsBlankPath(path) || path.find_first_of("\r\n") != std::string::npos) abort();
        if (i > 0 && ui::CompareText(list[i - 1], path) >= 0) abort();
    }
    while (!list.Empty()) {
        const std::string path = list[list.Count() - 1];
        if (!korvan::RemovePagePath(list, path)) abort();
    }
    return 0;
}
