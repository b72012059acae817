#pragma once
// ASCII text for the whole suite: letter case (the module's commands, script keywords, page
// names and file names compare with only a-z folded to A-Z, whatever the locale) and bytes from
// outside shown in a line of text. Pure, header-only.
#include <string>

inline char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiUpperText(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}

// Bytes from outside (a serial line, a page name in an image) as a person reads them in a
// trace or a message: printable ASCII as it is, every other byte as <XX>.
inline std::string AsciiPrintable(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown.push_back(c);
        } else {
            shown += std::string("<") + hex[byte >> 4] + hex[byte & 15] + ">";
        }
    }
    return shown;
}
