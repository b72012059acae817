/*
 * Splits the script's file entries and directory records into their parts. ParseFileEntry peels an
 * optional flags prefix off a trimmed name, and ParseDirRecord splits a "mode|subdir|files"
 * record, falls back to the global mode and moves a leading '#' or '*' of the subdirectory into
 * the mark.
 */
#include "FileEntry.h"

#include <algorithm>

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TFileEntry ParseFileEntry(const std::string& field) {
    TFileEntry entry;
    entry.name = TrimText(field);
    // A leading star is the short form of flags 1: "*app.exe" gives flags 1 and the name
    // "app.exe".
    if (!entry.name.empty() && entry.name[0] == '*') {
        entry.flags = 1;
        entry.name.erase(0, 1);
        return entry;
    }
    const std::string::size_type star = entry.name.find('*');
    int flags = 0;
    // IsDigits rejects a sign or blank before the star that ParseDecimal alone would take, so
    // "3*a.dll" gives flags 3 and "a.dll", while "x*a.dll" or "-3*a.dll" keep the whole text as
    // the name with flags 0.
    if (star != std::string::npos && IsDigits(entry.name.substr(0, star)) &&
        ParseDecimal(entry.name.substr(0, star), flags)) {
        // The flags are a 16-bit word.
        entry.flags = static_cast<unsigned>(flags) & 0xFFFFu;
        entry.name.erase(0, star + 1);
    }
    return entry;
}

TDirRecord ParseDirRecord(const std::string& record, int globalMode) {
    TDirRecord parsed;
    const std::string::size_type first = record.find('|');
    // Without any '|' the whole record is read as the mode: "2" gives mode 2 with empty subdir and
    // files.
    parsed.mode = DecimalOr(record.substr(0, first), 0);
    if (parsed.mode == 0) parsed.mode = globalMode;
    if (first == std::string::npos) return parsed;
    const std::string::size_type second = record.find('|', first + 1);
    if (second == std::string::npos) {
        parsed.subdir = record.substr(first + 1);
    } else {
        parsed.subdir = record.substr(first + 1, second - first - 1);
        parsed.files = record.substr(second + 1);
    }
    // Checked after the split, so only the subdirectory's own first character can be a mark.
    if (!parsed.subdir.empty() && (parsed.subdir[0] == '#' || parsed.subdir[0] == '*')) {
        parsed.mark = parsed.subdir[0];
        parsed.subdir.erase(0, 1);
    }
    return parsed;
}

bool CreatesDirectoryOnly(const TDirRecord& record) {
    return record.files.empty() || record.files == "*";
}

}  // namespace setup
