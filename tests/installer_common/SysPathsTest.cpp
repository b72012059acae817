/*
 * Tests the helpers that return the program's path and the Windows, system and temporary folders,
 * each with and without a trailing backslash, and the lookup of switches on this process's command
 * line.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "SysPaths.h"
#include "Utils.h"

using namespace installer;

namespace {

bool IsDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A failed lookup returns INVALID_FILE_ATTRIBUTES, which also has the directory bit set, so it
    // is checked first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(SysPaths, ProgramAndWindowsDirectories) {
    EXPECT_TRUE(EndsWithText(ExePath(), "\\installer_common_test.exe")) << ExePath();
    EXPECT_EQ(ExeDir(true) + "installer_common_test.exe", ExePath());

    const struct {
        const char* name;
        std::string withSlash, without;
    } dirs[] = {
        {"ExeDir", ExeDir(true), ExeDir(false)},
        {"WindowsDir", WindowsDir(true), WindowsDir(false)},
        {"SystemDir", SystemDir(true), SystemDir(false)},
        {"TempDir", TempDir(true), TempDir(false)},
    };
    for (const auto& d : dirs) {
        // The true form is exactly the false form plus one backslash, and the false form never
        // ends in one.
        EXPECT_EQ(d.withSlash, d.without + "\\") << d.name;
        EXPECT_NE(d.without.back(), '\\') << d.name;
        EXPECT_TRUE(IsDirectory(d.without)) << d.name << " " << d.without;
    }
    // PosText counts from 1, so 1 means the system folder starts with the Windows folder and a
    // backslash.
    EXPECT_EQ(PosText(WindowsDir(true), SystemDir(false)), 1) << SystemDir(false);
}

TEST(SysPaths, SwitchesOfThisProcess) {
    // CTest starts every test program with this switch; a run by hand may not.
    const bool fromCTest =
        std::string(GetCommandLineA()).find("--gtest_color=no") != std::string::npos;
    EXPECT_EQ(SwitchValue("--gtest_color="), fromCTest ? "no" : "");
    EXPECT_EQ(SwitchValue("/NoSuchSwitch"), "");
    // 0 means not found: the command tail does not contain the program's own name.
    EXPECT_EQ(PosText("installer_common_test", CommandTail()), 0) << CommandTail();
}

}  // namespace
