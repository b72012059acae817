/*
 * Turns file names into fixed-width, upper-cased, space-padded FAT names and decides which entries
 * are text pages.
 */
#include "PageName.h"

#include <string_view>
#include <utility>

#include "AsciiText.h"

namespace voka {

std::string UpperAscii(std::string text) { return AsciiUpperText(std::move(text)); }

EntryName MakeEntryName(const std::string& fileName) {
    EntryName name;
    name.fill(' ');
    // Names longer than kEntryNameLength are cut, so two names sharing that prefix get the same
    // entry.
    std::string upper = UpperAscii(fileName.substr(0, kEntryNameLength));
    for (std::size_t i = 0; i < upper.size(); ++i) name[i] = upper[i];
    return name;
}

bool IsTextEntry(const EntryName& name) {
    std::string_view text(name.data(), name.size());
    // The match is anywhere in the padded name: "PAGE.HTML" and "CGIX.BIN" both count as text.
    return text.find("CGI") != std::string_view::npos || text.find("HTM") != std::string_view::npos;
}

}  // namespace voka
