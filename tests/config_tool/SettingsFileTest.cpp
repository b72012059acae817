/*
 * Checks that SettingsFileLines drops empty lines, sorts the rest and keeps only the first of
 * lines that differ only in case.
 */
#include "SettingsFile.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct FileCase {
    Lines lines;
    Lines applied;
};

TEST(SettingsFile, LinesAreAppliedSortedOnceAndNeverEmpty) {
    // Input made only of blank lines, or of no lines, yields an empty list.
    const FileCase cases[] = {
        {{"ba3012", "", "bb15", ""}, {"ba3012", "bb15"}},
        {{"ni10.0.0.1", "BH120", "NI10.0.0.1", "bh120"}, {"BH120", "ni10.0.0.1"}},
        {{"", ""}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korvan::SettingsFileLines(c.lines), c.applied);
    }
}

}  // namespace
