// VOKA's reading side, /l and /x, run as the built program (VOKA.exe under Wine in the Windows
// trees, voka on Linux) on images the same program packed, on the sample pages, and on the
// table of images that are none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "ChildProcess.h"
#include "PageFixture.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using vokatest::BlockEnd;
using vokatest::EndEntry;
using vokatest::Entry;

// Path of the built program, which differs by platform.
std::string ProgramPath() {
#ifdef _WIN32
    return testsupport::BinaryPath("image_tool/VOKA.exe");
#else
    return testsupport::BinaryPath("image_tool/voka");
#endif
}

vokatest::ProgramRun Voka(const testsupport::ScratchDir& scratch,
                          const std::vector<std::string>& arguments) {
    // The program's output is captured in stdout.txt inside the scratch folder, which is why that
    // file shows up in folder listings below.
    return vokatest::RunProgram(ProgramPath(), arguments, scratch / "stdout.txt");
}

// The files directly in a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // With an error_code the iterator does not throw, so a missing folder simply gives an empty
    // list.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What the module serves for a source file: text pages (HTM or CGI in the name) lose CR and LF.
std::string Served(const std::string& source, bool text) {
    // Binary pages are served byte for byte.
    if (!text) return source;
    std::string served;
    for (char c : source)
        if (c != '\r' && c != '\n') served.push_back(c);
    return served;
}

TEST(ImageReading, ListsAndWritesThePagesOfAnImageItPacked) {
    testsupport::ScratchDir scratch;
    const std::string in = scratch / "in";
    const std::string image = scratch / "pages.bin";
    const std::string binary("\x03\x04\x05\x00\xFF\r\n", 7);
    vokatest::WritePages(in, {{"index.htm", "A\r\nB"}, {"data.bin", binary}, {"empty.txt", ""}});
    // Options work with "-" or "/" in either case and may follow the paths, as "-r100", "/r100",
    // "/L" and "-X" show.
    ASSERT_EQ(Voka(scratch, {"-r100", in, image}).ExitCode, 0);

    vokatest::ProgramRun list = Voka(scratch, {"/l", image});
    // DATA.BIN's 7 bytes grow to 9 because 0x03 and 0x04 each gain an escape, so 60 + 9 + 3 = 72,
    // then 72 + 3 = 75, then 75 + 2 + 3 = 80. The Size column shows the bytes as served, without
    // escapes.
    EXPECT_EQ(list.ExitCode, 0);
    // Table of 60 bytes; DATA.BIN's block holds 9 bytes and its end, EMPTY.TXT only its end.
    EXPECT_EQ(list.Output, "Image '" + image + "': 3 pages, reserve 100, 80 bytes\n"
                           "  Offset     Size  Name\n"
                           "      60        7  DATA.BIN\n"
                           "      72        0  EMPTY.TXT\n"
                           "      75        2  INDEX.HTM\n");

    const std::string out = scratch / "out";
    vokatest::ProgramRun extract = Voka(scratch, {image, out, "-X"});
    EXPECT_EQ(extract.ExitCode, 0) << extract.Output;
    const std::string sep(1, testsupport::Separator());
    // Files are written under their stored upper-case names, unescaped, and INDEX.HTM holds "AB"
    // because the text rule ran at packing time.
    EXPECT_EQ(extract.Output, "Writing '" + out + sep + "DATA.BIN' (7 bytes)...\n"
                              "Writing '" + out + sep + "EMPTY.TXT' (0 bytes)...\n"
                              "Writing '" + out + sep + "INDEX.HTM' (2 bytes)...\n"
                              "3 pages written to '" + out + "'.\n");
    EXPECT_EQ(FilesIn(out), (std::vector<std::string>{"DATA.BIN", "EMPTY.TXT", "INDEX.HTM"}));
    EXPECT_EQ(ReadFileBytes(out + sep + "DATA.BIN"), binary);
    EXPECT_EQ(ReadFileBytes(out + sep + "EMPTY.TXT"), "");
    EXPECT_EQ(ReadFileBytes(out + sep + "INDEX.HTM"), "AB");

    // Packing what came out gives the same image again.
    ASSERT_EQ(Voka(scratch, {"/r100", out, scratch / "again.bin"}).ExitCode, 0);
    // Repacking gives identical bytes because the extracted names and data are already in stored
    // form.
    EXPECT_EQ(ReadFileBytes(scratch / "again.bin"), ReadFileBytes(image));
}

TEST(ImageReading, RoundTripsTheSamplePages) {
    testsupport::ScratchDir scratch;
    const std::string pages = testsupport::SourcePath("packaging/sample-pages");
    const std::string image = scratch / "sample.bin";
    // No reserve option is given, and the listing then reports a reserve of 32.
    ASSERT_EQ(Voka(scratch, {pages, image}).ExitCode, 0);

    vokatest::ProgramRun list = Voka(scratch, {"/L", image});
    EXPECT_EQ(list.ExitCode, 0);
    EXPECT_NE(list.Output.find(": 4 pages, reserve 32, "), std::string::npos) << list.Output;

    const std::string out = scratch / "out";
    ASSERT_EQ(Voka(scratch, {"/x", image, out}).ExitCode, 0);
    EXPECT_EQ(FilesIn(out),
              (std::vector<std::string>{"INDEX.HTM", "LOGO.GIF", "NETWORK.HTM", "STATUS.CGI"}));
    const std::string sep(1, testsupport::Separator());
    for (const char* name : {"index.htm", "logo.gif", "network.htm", "status.cgi"}) {
        const std::string source = ReadFileBytes(pages + sep + name);
        ASSERT_FALSE(source.empty()) << name;
        std::string stored = name;
        // Upper-cased to match the name stored in the image.
        for (char& c : stored) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The text rule is judged on the stored name, as the packer does.
        const bool text = stored.find("HTM") != std::string::npos || stored.find("CGI") != std::string::npos;
        EXPECT_EQ(ReadFileBytes(out + sep + stored), Served(source, text)) << name;
        EXPECT_NE(list.Output.find(" " + stored + "\n"), std::string::npos) << list.Output;
    }
}

TEST(ImageReading, WritesTheFirstOfPagesWithOneNameAndWarnsOfTheRest) {
    testsupport::ScratchDir scratch;
    const std::string in = scratch / "in";
    // Both names are cut to AVERYLONGFIL. The entry at offset 15 is only warned about, the first
    // page's data is written, and the run still exits 0.
    vokatest::WritePages(in, {{"averylongfile1.gif", "first"}, {"averylongfile2.gif", "second"}});
    ASSERT_EQ(Voka(scratch, {in, scratch / "pages.bin"}).ExitCode, 0);
    const std::string out = scratch / "out";
    vokatest::ProgramRun run = Voka(scratch, {"/x", scratch / "pages.bin", out});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Output.find("Warning: The page 'AVERYLONGFIL' (table entry at offset 15) repeats "
                              "the name of an earlier page.\n"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(FilesIn(out), std::vector<std::string>{"AVERYLONGFIL"});
    EXPECT_EQ(ReadFileBytes(out + testsupport::Separator() + "AVERYLONGFIL"), "first");
}

struct BadImage {
    const char* title;
    std::string image;
    // 2 for an image that fails its checks, 3 for a page name that cannot become a file; the cases
    // below use only these.
    int exitCode;
    std::string message;  // "{img}" and "{out}" stand for the image file and the folder
};

class ImageReadingBad : public ::testing::TestWithParam<BadImage> {};

// Each is refused with its reason and offset, by /l and by /x, and /x writes nothing at all:
// the folder is not even created.
TEST_P(ImageReadingBad, RefusesWithTheOffsetAndWritesNothing) {
    const BadImage& c = GetParam();
    testsupport::ScratchDir scratch;
    const std::string image = scratch / "bad.bin";
    const std::string out = scratch / "out";
    ASSERT_TRUE(testsupport::WriteFileBytes(image, c.image));
    std::string message = c.message;
    // Replaces every occurrence of each token, not only the first.
    for (auto [token, value] : {std::pair<std::string, std::string>{"{img}", image},
                                std::pair<std::string, std::string>{"{out}", out}}) {
        for (std::size_t at; (at = message.find(token)) != std::string::npos;)
            message.replace(at, token.size(), value);
    }

    vokatest::ProgramRun extract = Voka(scratch, {"/x", image, out});
    EXPECT_EQ(extract.ExitCode, c.exitCode);
    EXPECT_EQ(extract.Output, message);
    EXPECT_FALSE(fs::exists(out));
    // Only the image and the captured output exist afterwards, so nothing was written anywhere in
    // the scratch folder.
    EXPECT_EQ(FilesIn(scratch.Path()), (std::vector<std::string>{"bad.bin", "stdout.txt"}));
    // /l is checked only for the invalid-image cases; the bad-name cases exercise /x alone.
    if (c.exitCode == 2) {
        vokatest::ProgramRun list = Voka(scratch, {"/l", image});
        EXPECT_EQ(list.ExitCode, 2);
        EXPECT_EQ(list.Output, message);
    }
}

// Two entries and the end entry make 45 bytes; with 32 reserved, A.HTM sits at 77, and "alpha"
// with its three end bytes puts B.GIF at 85. Each address exceeds its file offset by 32.
const std::string kGood = Entry(77, "A.HTM       ") + Entry(85, "B.GIF       ") + EndEntry() +
                          "alpha" + BlockEnd() + "beta" + BlockEnd();

std::string WithByte(std::string image, std::size_t at, int value) {
    // Works on a copy, so kGood itself is never changed.
    image[at] = static_cast<char>(value);
    return image;
}

const char kNotAnImage[] = "Fatal Error: '{img}' is not a valid page image:\n";

// A table entry keeps its address low byte at entry offset 1 and high byte at offset 2. Setting
// byte 17 to 0x20 turns B's 85 into 0x2055 = 8277, offset 8245, far past the data at 45 to 59.
// Byte 16 set to 79 gives offset 47, inside A's data. In TwoProblems the flags 0x07 rule out A, so
// B counts as the first page, and both problems are listed under one heading. Every bad name is
// reported before anything is written.
const BadImage kBadImages[] = {
    {"Empty", "", 2, std::string(kNotAnImage) + "  offset 0 (0x0): the image is empty: it has no file table\n"},
    {"TooShort", std::string("\x04\xFF\xFF", 3), 2,
     std::string(kNotAnImage) + "  offset 0 (0x0): the file table runs past the end of the image: "
                                "only 3 of this entry's 15 bytes are there\n"},
    {"NameWithoutItsEnd", kGood.substr(0, 24), 2,
     std::string(kNotAnImage) + "  offset 15 (0xF): the file table runs past the end of the image: "
                                "only 9 of this entry's 15 bytes are there\n"},
    {"TablePastItsEnd", kGood.substr(0, 30), 2,
     std::string(kNotAnImage) + "  offset 30 (0x1E): the file table runs to the end of the image: "
                                "it has no end entry after 2 entries\n"},
    {"OutOfRange", WithByte(kGood, 17, 0x20), 2,
     std::string(kNotAnImage) + "  offset 15 (0xF): page 'B.GIF': its address 8277 points to offset "
                                "8245, outside the image's data (offsets 45 to 59)\n"},
    {"Overlapping", WithByte(kGood, 16, 79), 2,
     std::string(kNotAnImage) + "  offset 15 (0xF): page 'B.GIF': its data at offset 47 overlaps "
                                "the data of 'A.HTM' (offsets 45 to 50)\n"},
    {"PageWithoutItsEnd", kGood.substr(0, 57), 2,
     std::string(kNotAnImage) + "  offset 53 (0x35): page 'B.GIF': its data runs to the end of the "
                                "image without its end marker 0x04\n"},
    {"TwoProblems", WithByte(WithByte(kGood, 0, 0x07), 16, 10), 2,
     std::string(kNotAnImage) +
         "  offset 0 (0x0): the table entry has flags 0x07, neither a page (0x00) nor the end of "
         "the table (0x04)\n"
         "  offset 15 (0xF): page 'B.GIF', the first, has the address 10: its data would lie "
         "before the end of the 45-byte file table\n"},
    {"NameLeavingTheFolder", Entry(30, "../EVIL.HTM ") + EndEntry() + "x" + BlockEnd(), 3,
     "Fatal Error: The page name '../EVIL.HTM' (table entry at offset 0) cannot be a file name in "
     "'{out}'.\n"},
    {"WindowsPathAndDevice",
     Entry(45, "..\\EVIL.HTM ") + Entry(49, "CON.HTM     ") + EndEntry() + "x" + BlockEnd() + "y" +
         BlockEnd(),
     3,
     "Fatal Error: The page name '..\\EVIL.HTM' (table entry at offset 0) cannot be a file name in "
     "'{out}'.\n"
     "Fatal Error: The page name 'CON.HTM' (table entry at offset 15) cannot be a file name in "
     "'{out}'.\n"},
};

// Each instantiated case is named by its title.
INSTANTIATE_TEST_SUITE_P(Images, ImageReadingBad, ::testing::ValuesIn(kBadImages),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(ImageReading, AMissingImageOrNameIsNoImage) {
    testsupport::ScratchDir scratch;
    const std::string missing = scratch / "missing.bin";
    vokatest::ProgramRun run = Voka(scratch, {"/l", missing});
    // A missing image file gets exit code 2, like an invalid one. A missing image argument, or /x
    // without a folder, is exit code 1.
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Output, "Fatal Error: Could not open '" + missing + "' file for reading.\n");
    EXPECT_EQ(Voka(scratch, {"/l"}).ExitCode, 1);
    EXPECT_EQ(Voka(scratch, {"/x", missing}).ExitCode, 1);
}

TEST(ImageReading, AFolderThatCannotBeMadeIsReported) {
    testsupport::ScratchDir scratch;
    ASSERT_TRUE(testsupport::WriteFileBytes(scratch / "pages.bin", kGood));
    // The parent folder "no" does not exist either, and /x does not create it, so the run ends
    // with exit code 3.
    const std::string out = scratch / "no" + testsupport::Separator() + "such";
    vokatest::ProgramRun run = Voka(scratch, {"/x", scratch / "pages.bin", out});
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_EQ(run.Output, "Fatal Error: Could not create folder '" + out + "'.\n");
}

}  // namespace
