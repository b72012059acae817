/*
 * AddLogText appends a log text to a list of lines, and LogHeaderLines builds the opening lines of
 * a log from a TLogHeader.
 */
#include "LogLines.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

using Lines = std::vector<std::string>;

// A text that starts with two backslashes and a lowercase "x" continues the last line, or starts
// the first line when there is none. Any other text, even an empty one, becomes a new line. Two
// backslashes and "t" become a tab, while single backslashes stay. Escapes are replaced only
// within the new text, so "C:" plus two backslashes joined with "temp" forms no tab.
TEST(LogLines, AddedTexts) {
    struct Case {
        const char* label;
        Lines before;
        std::string text;
        Lines after;
    } cases[] = {
        {"NewLine", {"a"}, "b", {"a", "b"}},
        {"FirstLine", {}, "b", {"b"}},
        {"EmptyText", {"a"}, "", {"a", ""}},
        {"Continues", {"Copy a.dll"}, "\\\\x ... done", {"Copy a.dll ... done"}},
        {"ContinuesNothing", {}, "\\\\xrest", {"rest"}},
        {"OnlyThePrefix", {"a"}, "\\\\x", {"a"}},
        {"Tabs", {}, "Name:\\\\tKorvan\\\\t", {"Name:\tKorvan\t"}},
        {"TabInContinuation", {"a"}, "\\\\x\\\\tb", {"a\tb"}},
        {"PrefixOnlyAtTheStart", {"a"}, "b\\\\x", {"a", "b\\\\x"}},
        {"PrefixIsCaseSensitive", {"a"}, "\\\\Xb", {"a", "\\\\Xb"}},
        {"SingleBackslash", {"a"}, "\\x\\t", {"a", "\\x\\t"}},
        // The part already logged may only grow, so no escape forms across the join.
        {"NoTabAcrossTheJoin", {"C:\\\\"}, "\\\\xtemp", {"C:\\\\temp"}},
    };
    for (const Case& c : cases) {
        Lines lines = c.before;
        AddLogText(lines, c.text);
        EXPECT_EQ(lines, c.after) << c.label;
    }
}

// Empty lines follow the version, the composer build and the end. The SourceDir label has two
// blanks after its colon.
TEST(LogLines, Header) {
    TLogHeader header;
    header.progName = "Korvan";
    header.progVersion = "2.1";
    header.dateTime = "03.04.2024 10:11:12";
    header.osDescription = "Windows 10";
    header.composerBuild = "517";
    header.tempDir = "C:\\Temp";
    header.sourceDir = "D:\\";
    EXPECT_EQ(LogHeaderLines(header),
              (Lines{"Setup Log of: Korvan", "Version: 2.1", "", "Date: 03.04.2024 10:11:12",
                     "Operating System: Windows 10", "Composer Version: 517", "",
                     "WinTempDir: C:\\Temp", "SourceDir:  D:\\", ""}));
}

}  // namespace
