/*
 * Derives the names files get when copied or renamed under a name pattern or stripped of a
 * numbered prefix, and reads single bits of a file entry's flags.
 */
#include "FileNames.h"

#include <cctype>

#include "PathText.h"

namespace installer {

namespace {

struct NameParts {
    std::string base;
    std::string extension;   // with its ".", or ""
};

NameParts SplitAtLastDot(const std::string& name) {
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

bool IsFiveDigitNumber(const std::string& text) {
    // Accepts an optional leading sign followed by at least one digit and nothing else;
    // InstalledFileName passes exactly five characters, such as "00012".
    std::string::size_type first = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (first == text.size()) return false;
    for (std::string::size_type i = first; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

std::string TargetNameFor(const std::string& fileName, const std::string& target) {
    std::string pattern = FileNameOf(target);
    if (pattern.empty()) pattern = "*.*";
    if (pattern == "*.*") return fileName;
    const NameParts name = SplitAtLastDot(fileName);
    const NameParts wanted = SplitAtLastDot(pattern);
    // "readme.txt" under "*.bak" gives "readme.bak": a pattern starting with * contributes only
    // its extension.
    if (pattern.front() == '*') return name.base + wanted.extension;
    if (pattern.back() == '*') {
        std::string base = wanted.base;
        // "readme.txt" under "new.*" gives base "new" and extension ".txt", so "new.txt".
        if (!base.empty() && base.back() == '*') base.pop_back();
        return base + name.extension;
    }
    return pattern;
}

std::string InstalledFileName(const std::string& path) {
    const std::string name = FileNameOf(path);
    if (name.size() < 6 || name[5] != '#' || !IsFiveDigitNumber(name.substr(0, 5))) return path;
    return path.substr(0, path.size() - name.size()) + name.substr(6);
}

bool IsSharedFile(unsigned flags) { return (flags & 0x1u) != 0; }
bool IsRegisterFile(unsigned flags) { return (flags & 0x2u) != 0; }
bool IsKeptFile(unsigned flags) { return (flags & 0x10u) != 0; }
bool IsReadOnlyFile(unsigned flags) { return (flags & 0x100u) != 0; }
// Bits 8 to 15 shifted down, so bit 8 (IsReadOnlyFile) lands on FILE_ATTRIBUTE_READONLY, 0x1.
unsigned FileAttributesOf(unsigned flags) { return (flags >> 8) & 0xFFu; }

}  // namespace installer
