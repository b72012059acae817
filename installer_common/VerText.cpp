/*
 * Pads version fields through the delimited-list helpers and recognises web addresses by a
 * case-insensitive prefix test.
 */
#include "VerText.h"

#include "Utils.h"

namespace installer {

std::string PadVersion(const std::string& version, int width) {
    // Wrapping in dots makes a list: "1.2" becomes ".1.2." with fields 1 and 2, and "" becomes
    // ".." with one empty field.
    std::string list = "." + version + ".";
    std::string result;
    for (int i = 0, count = DelimCount(list); i < count; ++i) {
        if (i > 0) result += ".";
        result += PadZeros(DelimItem(list, i), width);
    }
    return result;
}

bool IsUrl(const std::string& text) {
    for (const char* prefix : {"http:", "ftp:", "www.", "mailto:"})
        if (PosText(prefix, text) == 1) return true;
    return false;
}

}  // namespace installer
