#pragma once
// The directory records and file entries of the component groups. Pure: no windows.h.
#include <string>

namespace setup {

// One file entry: "name", "*name" (flags 1) or "N*name" (flags N, a decimal number).
struct TFileEntry {
    unsigned flags = 0;
    std::string name;   // relative to the source and the target directory
};
// The field is trimmed first.
TFileEntry ParseFileEntry(const std::string& field);

// One directory record "mode|subdir|files".
struct TDirRecord {
    int mode = 0;          // 0 (or not a number) replaced by the global mode
    char mark = 0;         // '#' keep the directory, '*' remove it with its contents, else 0
    std::string subdir;    // without its mark, folder macros not expanded
    std::string files;     // "|"-separated entries; "" or "*": create the directory only
};
TDirRecord ParseDirRecord(const std::string& record, int globalMode);

// True when the record creates its directory only.
bool CreatesDirectoryOnly(const TDirRecord& record);

}  // namespace setup
