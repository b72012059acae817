/*
 * Tests IsSystemFolder, which compares a folder against each path held in TSystemFolders. Case is
 * ignored, and so is one trailing backslash on either side: fonts is stored with one and queried
 * without it.
 */
#include "SystemFolders.h"

#include <gtest/gtest.h>

using namespace installer;

namespace {

TEST(SystemFolders, EachFolderIgnoringCaseAndOneTrailingBackslash) {
    TSystemFolders folders;
    folders.windows = "C:\\Windows";
    folders.system = "C:\\Windows\\System32";
    folders.system16 = "C:\\Windows\\System";
    folders.temp = "C:\\Temp";
    folders.programFiles = "C:\\Program Files";
    folders.commonFiles = "C:\\Program Files\\Common Files";
    folders.fonts = "C:\\Windows\\Fonts\\";
    for (const char* dir : {"C:\\Windows\\", "c:\\WINDOWS\\system32", "C:\\Windows\\System",
                            "C:\\Temp", "C:\\Program Files\\", "c:\\program files\\common files",
                            "C:\\Windows\\Fonts"}) {
        EXPECT_TRUE(IsSystemFolder(folders, dir)) << dir;
    }
    // A subfolder or parent of a system folder does not match, and neither does an empty path or a
    // lone backslash.
    for (const char* dir : {"C:\\Windows\\Temp", "C:\\Program Files\\App", "C:\\", "", "\\"}) {
        EXPECT_FALSE(IsSystemFolder(folders, dir)) << dir;
    }
    // A folder the machine does not have protects nothing.
    EXPECT_FALSE(IsSystemFolder(TSystemFolders{}, ""));
}

}  // namespace
