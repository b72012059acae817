// The files that show what the module holds.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "StateFiles.h"
#include "TransferFixtures.h"
#include "scratch_dir.h"

namespace {

using testsupport::ReadFileBytes;

// stat succeeding is taken to mean the path exists.
bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Parses the image, then passes both the raw bytes and the parsed contents to UnpackToFolder.
void Unpack(const std::string& dir, const std::string& image, std::vector<std::string>& written,
            std::vector<std::string>& problems) {
    sim::UnpackToFolder(dir, image, pageimage::ReadPageImage(image), written, problems);
}

// The second write replaces the whole file, one "\n"-ended line per setting, and leaves no
// "state.txt.new" beside it.
TEST(StateFiles, StateFileHoldsOneLinePerSettingAndIsReplacedWhole) {
    testsupport::ScratchDir dir;
    std::string error;
    ASSERT_TRUE(sim::WriteStateFile(dir / "state.txt", {"BA1", "NI1.2.3.4"}, error)) << error;
    ASSERT_TRUE(sim::WriteStateFile(dir / "state.txt", {"BA2"}, error)) << error;
    EXPECT_EQ(ReadFileBytes(dir / "state.txt"), "BA2\n");
    EXPECT_FALSE(Exists(dir / "state.txt.new"));
}

TEST(StateFiles, StateFileInAMissingFolderIsAnError) {
    testsupport::ScratchDir dir;
    std::string error;
    // The parent folder "missing" is never created, so the write must fail and its error must name
    // the path.
    EXPECT_FALSE(sim::WriteStateFile(dir / "missing/state.txt", {"BA1"}, error));
    EXPECT_NE(error.find("missing/state.txt"), std::string::npos) << error;
}

// The first unpack shows the stored, upper-cased names and drops the text page's CR LF. It also
// keeps the raw image as image.bin. The second unpack removes the first image's files.
TEST(StateFiles, UnpackShowsOnlyTheLatestImage) {
    testsupport::ScratchDir dir;
    const std::string out = dir / "pages";
    std::vector<std::string> written;
    std::vector<std::string> problems;
    std::string first = fixtures::PackPages({{"index.htm", "<p>\r\nhi</p>"}, {"a.gif", "GIF"}}, 32);
    Unpack(out, first, written, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ReadFileBytes(out + "/INDEX.HTM"), "<p>hi</p>");
    EXPECT_EQ(ReadFileBytes(out + "/A.GIF"), "GIF");
    EXPECT_EQ(ReadFileBytes(out + "/image.bin"), first);

    std::string second = fixtures::PackPages({{"b.gif", "B"}}, 32);
    Unpack(out, second, written, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(Exists(out + "/INDEX.HTM"));
    EXPECT_FALSE(Exists(out + "/A.GIF"));
    EXPECT_EQ(ReadFileBytes(out + "/B.GIF"), "B");
    EXPECT_EQ(ReadFileBytes(out + "/image.bin"), second);
}

// "../x.htm" and ".." are each reported as a problem and not written. Nothing lands in the parent
// folder, and the acceptable page is still written.
TEST(StateFiles, UnpackNeverWritesOutsideItsFolder) {
    testsupport::ScratchDir dir;
    const std::string out = dir / "pages";
    std::vector<std::string> written;
    std::vector<std::string> problems;
    std::string image = fixtures::PackPages({{"../x.htm", "up"}, {"..", "dots"}, {"ok.htm", "k"}}, 0);
    Unpack(out, image, written, problems);
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_FALSE(Exists(dir / "X.HTM"));
    EXPECT_EQ(ReadFileBytes(out + "/OK.HTM"), "k");
}

TEST(StateFiles, UnpackWritesTheFirstOfTwoPagesWithOneName) {
    testsupport::ScratchDir dir;
    const std::string out = dir / "pages";
    std::vector<std::string> written;
    std::vector<std::string> problems;
    // Both names are stored as AVERYLONGFIL; the module serves the first.
    std::string image = fixtures::PackPages(
        {{"averylongfile1.gif", "first"}, {"averylongfile2.gif", "second"}}, 32);
    Unpack(out, image, written, problems);
    // The clash is reported once, by its stored name, and the file holds the first page's data.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("AVERYLONGFIL"), std::string::npos) << problems[0];
    EXPECT_EQ(ReadFileBytes(out + "/AVERYLONGFIL"), "first");
}

}  // namespace
