/*
 * Tests how angle-bracket path macros expand through a value function the caller supplies, and the
 * search for bracketed tokens that name no macro.
 */
#include "PathMacros.h"

#include <gtest/gtest.h>

using namespace installer;

namespace {

// Every macro stands for a folder named after it, so a result shows which value went where.
std::string ValueOf(PathMacro macro) {
    // AbsoluteDir yields nothing, so the absolute path written after it stands alone.
    if (macro == PathMacro::AbsoluteDir) return "";
    std::string name = PathMacroName(macro);
    // Strips the brackets from the macro's name, so <WinDir> gives D:\WinDir\.
    return "D:\\" + name.substr(1, name.size() - 2) + "\\";
}

TEST(PathMacros, Expansion) {
    struct Case {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"no macro at all\\\\here", "no macro at all\\\\here"},
        {"<WinDir>app.ini", "D:\\WinDir\\app.ini"},
        {"<windir>app.ini", "D:\\WinDir\\app.ini"},
        {"<ProgramFilesDir>\\Korvan", "D:\\ProgramFilesDir\\Korvan"},
        {"<InstallDir>data", "D:\\InstallDir\\data"},
        {"<InstallDir><Windows Directory>data", "D:\\Windows Directory\\data"},
        // Only the folder macros before it in the table override the default prefix.
        {"<InstallDir><WinDir>data", "D:\\InstallDir\\D:\\WinDir\\data"},
        {"<AbsoluteDir>C:\\x", "C:\\x"},
        {"<RunTimeDir_1>x", "D:\\RunTimeDir_1\\x"},
        {"<runtimedir_1>x", "<runtimedir_1>x"},
        {"<RunTimeDir_2>a|<runtimedir_2>b", "D:\\RunTimeDir_2\\a|D:\\RunTimeDir_2\\b"},
        {"\\\\server\\<TempDir>\\x", "\\\\server\\D:\\TempDir\\x"},
    };
    // Folder macros match in any case, but a lower-case <runtimedir_1> on its own stays as text. A
    // later folder macro such as <Windows Directory> replaces the InstallDir prefix before it.
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandPathMacrosWith(c.text, ValueOf), c.expanded) << c.text;
    }
}

TEST(PathMacros, ValuesAskedOnlyForMacrosThatOccur) {
    std::vector<PathMacro> asked;
    ExpandPathMacrosWith("<SrcDir>x", [&asked](PathMacro macro) {
        asked.push_back(macro);
        return std::string("S\\");
    });
    // The value function is asked once, and only for the macro that is present.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], PathMacro::SrcDir);
}

TEST(PathMacros, UnknownTokens) {
    struct Case {
        const char* text;
        std::vector<std::string> unknown;
    } cases[] = {
        {"<Application Folder>x.exe", {}},
        {"<application folder>x.exe", {}},
        {"<ProgramFiles>\\x", {"<ProgramFiles>"}},
        {"<RunTimeDir_4>x", {"<RunTimeDir_4>"}},
        {"<runtimedir_1>x", {"<runtimedir_1>"}},
        {"<TARGET_DIR>\\Temp", {}},
        {"a < b and <Foo> then <", {"<Foo>"}},
        {"\"%1\" <x", {}},
    };
    for (const Case& c : cases) {
        // <TARGET_DIR> is passed as an extra known token. A '<' with no closing '>' is not
        // reported, and known macros match in any case.
        EXPECT_EQ(UnknownPathMacros(c.text, {"<TARGET_DIR>"}), c.unknown) << c.text;
    }
}

}  // namespace
