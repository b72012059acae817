/*
 * Checks reading and writing text files as lines. ReadTextLines and SplitTextLines split alike on
 * CR LF, LF or a lone CR, and WriteTextLines ends every line, the last included, with CR LF.
 */
#include "TextLines.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace {

using Lines = std::vector<std::string>;

struct ReadCase {
    std::string bytes;
    Lines lines;
};

TEST(TextLines, ReadsEveryLineEnd) {
    testsupport::ScratchDir dir;
    // A final line end adds no empty line, so "\r\n" is one empty line and an empty file has no
    // lines.
    const ReadCase cases[] = {
        {"ba3012\r\n\r\nbb15\r\n", {"ba3012", "", "bb15"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"", {}},
        {"\r\n", {""}},
        {"only", {"only"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::WriteFileBytes(dir / "f.txt", c.bytes));
        auto lines = korvan::ReadTextLines(dir / "f.txt");
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes;
        EXPECT_EQ(korvan::SplitTextLines(c.bytes), c.lines) << c.bytes;
    }
}

// A missing file reads as no value rather than as an empty list. Writing into a missing folder
// fails instead of creating the folder.
TEST(TextLines, WritesCrLfAndReportsMissingFiles) {
    testsupport::ScratchDir dir;
    ASSERT_TRUE(korvan::WriteTextLines(dir / "mac.txt", {"0A", "FF"}));
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "mac.txt"), "0A\r\nFF\r\n");
    EXPECT_TRUE(korvan::FileExists(dir / "mac.txt"));
    EXPECT_FALSE(korvan::FileExists(dir / "none.txt"));
    EXPECT_FALSE(korvan::ReadTextLines(dir / "none.txt").has_value());
    EXPECT_FALSE(korvan::WriteTextLines(dir / "no-such-folder" + "/x.txt", {"a"}));
}

}  // namespace
