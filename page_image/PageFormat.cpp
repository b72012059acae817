/*
 * Builds the table names of pages and encodes page bytes into the image's data blocks.
 */
#include "PageFormat.h"

#include <string_view>

#include "AsciiText.h"

namespace pageimage {

const EntryName kEndName = {'E', 'N', 'D', ' ', 'O', 'F', ' ', 'F', 'A', 'T', ' ', ' '};
const char kBlockEnd[kBlockEndSize] = {static_cast<char>(kEndByte), '\xFF', '\xFF'};

EntryName MakeEntryName(const std::string& fileName) {
    EntryName name;
    name.fill(' ');
    // The name is truncated to 12 characters before it is upper-cased. Shorter names keep space
    // padding, so "a.htm" is followed by 7 spaces.
    std::string upper = AsciiUpperText(fileName.substr(0, kNameLength));
    for (std::size_t i = 0; i < upper.size(); ++i) name[i] = upper[i];
    return name;
}

bool IsTextEntry(const EntryName& name) {
    std::string_view text(name.data(), name.size());
    // The search covers all 12 characters, so "HTM" anywhere in the name, even outside an
    // extension, makes the page text.
    return text.find("CGI") != std::string_view::npos || text.find("HTM") != std::string_view::npos;
}

std::string TrimmedName(const EntryName& name) {
    std::string text(name.data(), name.size());
    // For an all-space name, find_last_not_of returns npos, and npos + 1 wraps to 0, which leaves
    // an empty string.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::size_t EncodePageBytes(const char* in, std::size_t count, bool textPage, char* out) {
    char* next = out;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char byte = static_cast<unsigned char>(in[i]);
        if (IsDropped(byte, textPage)) continue;
        // Each input byte yields at most two output bytes, hence the 2 * count size of out. The
        // block end is not written here.
        if (NeedsEscape(byte)) *next++ = static_cast<char>(kEscapeByte);
        *next++ = static_cast<char>(byte);
    }
    return static_cast<std::size_t>(next - out);
}

}  // namespace pageimage
