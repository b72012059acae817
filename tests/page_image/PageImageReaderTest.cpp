// Reading page images: good ones page by page, and the table of images that are none, each
// reported at the offset where it goes wrong.
#include "PageImageReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pageimage::ImageContents;
using pageimage::ReadPageImage;

// Each int becomes one byte, so values above 0x7F can be written as plain numbers.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// One table entry: flags, little-endian address, the name padded to 12.
std::string Entry(unsigned address, std::string name, int flags = 0x00) {
    // Every entry is 15 bytes: flags, the address low byte then high byte, and 12 name characters.
    // A longer name is cut by resize.
    name.resize(12, ' ');
    return Bytes({flags, static_cast<int>(address & 0xFF), static_cast<int>(address >> 8)}) + name;
}
const std::string kEndEntry = Bytes({0x04, 0xFF, 0xFF}) + "END OF FAT  ";
// The bytes that end each page's data. A page's blockSize counts its stored bytes plus this 0x04.
const std::string kBlockEnd = Bytes({0x04, 0xFF, 0xFF});

// A.HTM "alpha" at 45 and B.GIF "beta" at 53 with reserve 32: the table is 45 bytes.
const std::string kTwoPages = Entry(77, "A.HTM") + Entry(85, "B.GIF") + kEndEntry + "alpha" +
                              kBlockEnd + "beta" + kBlockEnd;

// Trace of the image: two entries make a 30-byte table, so the data starts at 30. The address 62
// gives reserve 62 - 30 = 32. blockSize is "AB" plus the 0x04. The 93 0xFF bytes of padding (35 +
// 93 = 128) are ignored.
TEST(PageImageReader, ReadsAnImageWrittenByHand) {
    // The smallest real image: index.htm holding A, CR, LF, B packed with reserve 32, then the
    // padding a transfer adds to its last block.
    const std::string image = Entry(62, "INDEX.HTM") + kEndEntry + "AB" + kBlockEnd;
    ASSERT_EQ(image.size(), 35u);
    ImageContents contents = ReadPageImage(image + std::string(93, '\xFF'));
    EXPECT_TRUE(contents.Valid());
    EXPECT_EQ(contents.tableSize, 30u);
    EXPECT_EQ(contents.reserve, 32u);
    ASSERT_EQ(contents.pages.size(), 1u);
    const pageimage::ImagePage& page = contents.pages[0];
    EXPECT_EQ(page.name, "INDEX.HTM");
    EXPECT_EQ(std::string(page.storedName.data(), 12), "INDEX.HTM   ");
    EXPECT_EQ(page.entryOffset, 0u);
    EXPECT_EQ(page.dataOffset, 30u);
    EXPECT_EQ(page.blockSize, 3u);
    EXPECT_EQ(page.data, "AB");
}

// Three entries make a 45-byte table. The 11 stored bytes plus 04 FF FF take 14 bytes, so
// EMPTY.TXT sits at 59 plus the reserve. The same bytes must decode for reserves from 0 to 32767.
TEST(PageImageReader, RemovesEscapesWithAnyReserve) {
    const std::string binary = Bytes({0x03, 0x04, 0x05, 0x00, 0xFF, 0x03, 0x03});
    const std::string stored = Bytes({0x03, 0x03, 0x03, 0x04, 0x05, 0x00, 0xFF, 0x03, 0x03, 0x03, 0x03});
    for (unsigned reserve : {0u, 32u, 1000u, 32767u}) {
        const std::string image = Entry(45 + reserve, "DATA.BIN") + Entry(59 + reserve, "EMPTY.TXT") +
                                  kEndEntry + stored + kBlockEnd + kBlockEnd;
        ImageContents contents = ReadPageImage(image);
        EXPECT_TRUE(contents.Valid()) << reserve;
        EXPECT_EQ(contents.reserve, reserve);
        ASSERT_EQ(contents.pages.size(), 2u) << reserve;
        EXPECT_EQ(contents.pages[0].data, binary);
        EXPECT_EQ(contents.pages[0].blockSize, stored.size() + 1);
        EXPECT_EQ(contents.pages[1].name, "EMPTY.TXT");
        EXPECT_EQ(contents.pages[1].dataOffset, 59u);
        EXPECT_EQ(contents.pages[1].data, "");
    }
}

// The pair 03 'D' gives 'D', and 03 04 gives 0x04 instead of ending the page. So the stored 5
// bytes plus the end byte make a blockSize of 6.
TEST(PageImageReader, AnEscapeMakesAnyNextByteData) {
    // VOKA escapes only 0x03 and 0x04, but the module takes the byte after any escape as data.
    const std::string image = Entry(30, "A.BIN") + kEndEntry + Bytes({0x03, 'D', 0x03, 0x04, 'E'}) +
                              kBlockEnd;
    ImageContents contents = ReadPageImage(image);
    ASSERT_TRUE(contents.Valid());
    ASSERT_EQ(contents.pages.size(), 1u);
    EXPECT_EQ(contents.pages[0].data, Bytes({'D', 0x04, 'E'}));
    EXPECT_EQ(contents.pages[0].blockSize, 6u);
}

// A table holding only the end entry is 15 bytes and valid, with no pages.
TEST(PageImageReader, AnEmptyTableIsAnImageWithoutPages) {
    ImageContents contents = ReadPageImage(kEndEntry);
    EXPECT_TRUE(contents.Valid());
    EXPECT_TRUE(contents.pages.empty());
    EXPECT_EQ(contents.tableSize, 15u);
}

// Four entries make 60 bytes, so FIRST at 60 gives reserve 0. "one" and its end marker reach 66,
// the two gap bytes reach 68 (SECOND), and "two" with its marker reaches 74 (THIRD). Pages keep
// the table's order.
TEST(PageImageReader, AcceptsLaterBlocksInAnyOrderAndGapsBetweenThem) {
    // The module follows the addresses: after the first page (whose data follows the table,
    // which is how the reserve is known) the table's order need not be the data's.
    const std::string image = Entry(60, "FIRST") + Entry(74, "THIRD") + Entry(68, "SECOND") +
                              kEndEntry + "one" + kBlockEnd + "xx" + "two" + kBlockEnd + "three" +
                              kBlockEnd;
    ImageContents contents = ReadPageImage(image);
    EXPECT_TRUE(contents.Valid());
    EXPECT_EQ(contents.reserve, 0u);
    ASSERT_EQ(contents.pages.size(), 3u);
    EXPECT_EQ(contents.pages[0].data, "one");
    EXPECT_EQ(contents.pages[1].name, "THIRD");
    EXPECT_EQ(contents.pages[1].data, "three");
    EXPECT_EQ(contents.pages[2].name, "SECOND");
    EXPECT_EQ(contents.pages[2].data, "two");
}

// One malformed image, together with the first problem the reader must report for it and how much
// it may still read.
struct BadImage {
    const char* title;
    std::string image;
    std::size_t offset;      // of the first problem
    const char* words;       // in its text
    std::size_t problems;
    std::size_t readable;    // pages still read
};

class PageImageReaderBad : public ::testing::TestWithParam<BadImage> {};

// Beyond the first problem, every further problem must come at the same or a later offset than the
// one before.
TEST_P(PageImageReaderBad, NamesTheOffset) {
    const BadImage& c = GetParam();
    ImageContents contents = ReadPageImage(c.image);
    ASSERT_FALSE(contents.Valid());
    EXPECT_EQ(contents.problems.size(), c.problems);
    EXPECT_EQ(contents.problems[0].offset, c.offset);
    EXPECT_NE(contents.problems[0].text.find(c.words), std::string::npos) << contents.problems[0].text;
    EXPECT_EQ(contents.pages.size(), c.readable);
    for (std::size_t i = 1; i < contents.problems.size(); ++i)
        EXPECT_LE(contents.problems[i - 1].offset, contents.problems[i].offset);
}

// Takes the image by value, so the shared constants stay intact.
std::string WithByte(std::string image, std::size_t at, int value) {
    image[at] = static_cast<char>(value);
    return image;
}

// Traces with reserve 32: byte 1 is A.HTM's address low byte, and bytes 16 and 17 are B.GIF's
// address. 0x7F at 17 gives 0x7F*256 + 85 = 32597, that is offset 32565. 40 gives offset 8, 79
// gives 47 inside A.HTM's 45 to 50, and 77 gives 45 again. One hundred 'x' bytes make six bad-flag
// entries plus one further problem.
const BadImage kBadImages[] = {
    {"Empty", "", 0, "empty", 1, 0},
    {"TooShort", "\x04\xFF\xFF" "END", 0, "runs past the end of the image", 1, 0},
    {"NameWithoutItsEnd", kTwoPages.substr(0, 20), 15, "only 5 of this entry's 15 bytes", 1, 0},
    {"TablePastItsEnd", Entry(47, "A") + Entry(50, "B"), 30, "no end entry after 2 entries", 1, 0},
    {"NoTableAtAll", std::string(100, 'x'), 0, "flags 0x78", 7, 0},
    {"UnknownFlags", WithByte(kTwoPages, 15, 0x01), 15, "flags 0x01", 1, 1},
    {"FirstAddressBeforeTheTable", WithByte(kTwoPages, 1, 20), 0,
     "page 'A.HTM', the first, has the address 20: its data would lie before the end of the "
     "45-byte file table", 1, 0},
    {"AddressPastTheEnd", WithByte(kTwoPages, 17, 0x7F), 15,
     "page 'B.GIF': its address 32597 points to offset 32565, outside the image's data (offsets "
     "45 to 59)", 1, 1},
    {"AddressIntoTheTable", WithByte(kTwoPages, 16, 40), 15,
     "its address 40 points to offset 8, outside the image's data", 1, 1},
    {"NoDataAfterTheTable", Entry(62, "A.HTM") + kEndEntry, 0,
     "points to offset 30, but the image holds nothing after its file table", 1, 0},
    {"OverlappingEntries", WithByte(kTwoPages, 16, 79), 15, "overlaps the data of 'A.HTM' (offsets 45 to 50)", 1, 1},
    {"SameAddressTwice", WithByte(kTwoPages, 16, 77), 15, "its data at offset 45 overlaps", 1, 1},
    {"PageWithoutItsEnd", kTwoPages.substr(0, kTwoPages.size() - 3), 53,
     "page 'B.GIF': its data runs to the end of the image without its end marker 0x04", 1, 1},
    {"EscapeAtTheVeryEnd", kTwoPages.substr(0, 53) + "b\x03", 54, "ends in an escape byte", 1, 1},
    {"NameShownPrintably", Entry(30, "A\x1b[2J") + kEndEntry + "zz", 30, "page 'A<1B>[2J'", 1, 0},
};

// Each case is named after its title in the test output.
INSTANTIATE_TEST_SUITE_P(Images, PageImageReaderBad, ::testing::ValuesIn(kBadImages),
                         [](const auto& info) { return std::string(info.param.title); });

// With a limit of 3, the first three problems are described and a fourth line counts the other 18.
// With a limit equal to the count, no summary line is added.
TEST(PageImageReader, DescribesProblemsWithTheirOffsetAndCutsLongLists) {
    ImageContents contents = ReadPageImage(std::string(300, 'x'));
    ASSERT_EQ(contents.problems.size(), 21u);  // 20 entries with bad flags, then no end
    EXPECT_EQ(pageimage::DescribeProblem(contents.problems[1]),
              "offset 15 (0xF): the table entry has flags 0x78, neither a page (0x00) nor the "
              "end of the table (0x04)");
    std::vector<std::string> lines = pageimage::DescribeProblems(contents, 3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "... and 18 more problems");
    EXPECT_EQ(pageimage::DescribeProblems(contents, 21).size(), 21u);
}

// Five entries make 75 bytes, so the reserve is 0, and each 1-byte page ends with 04 FF, putting
// the blocks at 75, 78, 81 and 84. The request is upper-cased and compared over 12 space-padded
// characters. So "INDEX.HTM " matches, a duplicate name finds the first entry, and the stored
// lower-case name never matches.
TEST(PageImageReader, FindsPagesAsTheModuleDoes) {
    const std::string image = Entry(75, "INDEX.HTM") + Entry(78, "AVERYLONGFIL") +
                              Entry(81, "lower.htm") + Entry(84, "INDEX.HTM") + kEndEntry +
                              "1" + kBlockEnd.substr(0, 2) + "2" + kBlockEnd.substr(0, 2) + "3" +
                              kBlockEnd.substr(0, 2) + "4" + kBlockEnd;
    ImageContents contents = ReadPageImage(image);
    ASSERT_TRUE(contents.Valid()) << pageimage::DescribeProblem(contents.problems[0]);
    const struct {
        const char* request;
        const char* data;  // null: not found
    } cases[] = {
        {"INDEX.HTM", "1"},  {"index.htm", "1"},  {"Index.Htm", "1"},  // the first of two
        {"averylongfilename.htm", "2"},  {"AVERYLONGFILxyz", "2"},   // 12 characters compared
        {"lower.htm", nullptr},  // stored in lower case: a request is upper-cased, never matches
        {"INDEX", nullptr},      {"INDEX.HTM ", "1"},  {"", nullptr},
    };
    for (const auto& c : cases) {
        const pageimage::ImagePage* page = pageimage::FindPage(contents, c.request);
        if (!c.data) {
            EXPECT_EQ(page, nullptr) << c.request;
        } else {
            ASSERT_NE(page, nullptr) << c.request;
            EXPECT_EQ(page->data, c.data) << c.request;
        }
    }
}

// Path separators, drive colons, control and wildcard characters, a trailing dot or space, and
// device names are refused. Device names count even with an extension or with a space before the
// dot. COM0 and LPT10 lie outside the refused device numbers.
TEST(PageImageReader, TellsSafeFileNamesFromUnsafeOnes) {
    for (const char* safe : {"INDEX.HTM", "A", "..X", "X..Y", "CONSOLE.TXT", "COM0", "LPT10", "A B"})
        EXPECT_TRUE(pageimage::IsSafeFileName(safe)) << safe;
    for (const std::string& unsafe : std::vector<std::string>{
             "", ".", "..", "../ETC", "A/B", "A\\B", "C:X", "..\\X", std::string("A\0B", 3),
             "A\tB", "A*", "A?", "A\"", "A<", "A>", "A|", "X.", "X ", "...", "CON", "con.htm",
             "NUL.TXT", "COM1", "LPT9.GIF", "AUX .X", "CONIN$"})
        EXPECT_FALSE(pageimage::IsSafeFileName(unsafe)) << unsafe;
}

}  // namespace
