/*
 * ParseFileEntry splits a file field into a flag number and a name. ParseDirRecord splits a
 * "|"-separated directory record, and CreatesDirectoryOnly judges the parsed record. Each table
 * case feeds one string and compares every resulting field.
 */
#include "FileEntry.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// A decimal number before the first "*" becomes the flags, and an empty number means 1. A
// negative, non-numeric or too long number keeps the whole field as the name, with flags 0.
// "65537*y" gives 1, the value kept by a 16-bit word (65537 - 65536). "**a" splits at the first
// star only.
TEST(FileEntry, FlagsAndName) {
    struct Case {
        const char* field;
        unsigned flags;
        const char* name;
    } cases[] = {
        {"3*lib.dll", 3, "lib.dll"},
        {"*lib.dll", 1, "lib.dll"},
        {"16*keep.dat", 16, "keep.dat"},
        {"257*ro.txt", 257, "ro.txt"},
        {"00012#readme.txt", 0, "00012#readme.txt"},  // the installed name drops "00012#" later
        {"2*00012#readme.txt", 2, "00012#readme.txt"},
        {"x*y", 0, "x*y"},
        {"-3*y", 0, "-3*y"},
        {"99999999999*y", 0, "99999999999*y"},
        {"65537*y", 1, "y"},  // a 16-bit word
        {" a.txt ", 0, "a.txt"},
        {" 3*sub\\lib.dll\t", 3, "sub\\lib.dll"},
        {"**a", 1, "*a"},
        {"*", 1, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const TFileEntry entry = ParseFileEntry(c.field);
        EXPECT_EQ(entry.flags, c.flags) << c.field;
        EXPECT_EQ(entry.name, c.name) << c.field;
    }
}

// The mode comes from the first field, and 0 or a non-number falls back to the given 3. One
// leading "*" or "#" on the subdir moves into mark, so "##x" keeps "#x". A record is
// directory-only when its files part is empty or "*".
TEST(FileEntry, DirectoryRecords) {
    struct Case {
        const char* record;
        int mode;
        char mark;
        const char* subdir;
        const char* files;
        bool directoryOnly;
    } cases[] = {
        {"2|<Application Folder>|a.exe|3*b.dll", 2, 0, "<Application Folder>", "a.exe|3*b.dll",
         false},
        {"0|<Application Folder>|a.exe", 3, 0, "<Application Folder>", "a.exe", false},
        {"x|<Application Folder>|a.exe", 3, 0, "<Application Folder>", "a.exe", false},
        {"4|*<Application Folder>Data|", 4, '*', "<Application Folder>Data", "", true},
        {"1|#<Common Folder>|*", 1, '#', "<Common Folder>", "*", true},
        {"1|##x|f", 1, '#', "#x", "f", false},
        {"1|x", 1, 0, "x", "", true},
        {"1", 1, 0, "", "", true},
        {"", 3, 0, "", "", true},
    };
    for (const Case& c : cases) {
        const TDirRecord record = ParseDirRecord(c.record, 3);
        EXPECT_EQ(record.mode, c.mode) << c.record;
        EXPECT_EQ(record.mark, c.mark) << c.record;
        EXPECT_EQ(record.subdir, c.subdir) << c.record;
        EXPECT_EQ(record.files, c.files) << c.record;
        EXPECT_EQ(CreatesDirectoryOnly(record), c.directoryOnly) << c.record;
    }
}

}  // namespace
