#pragma once
// ASCII letter case for the whole suite: the module's commands, script keywords, page names
// and file names compare with only a-z folded to A-Z, whatever the locale. Pure, header-only.
#include <string>

inline char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiUpperText(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}
