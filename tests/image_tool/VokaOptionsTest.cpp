// The command line: switches in any order, names, the reserve value and the warnings.
#include "VokaOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using voka::OutputFormat;

const char kNegativeReserve[] =
    "Warning: Negative reserve block size found.\n         Using default size\n";
const char kTwoFormats[] =
    "Warning: More than one output file format detected.\n"
    "         Using default format of Binary file.\n";

struct OptionsCase {
    const char* title;
    std::vector<std::string> arguments;
    std::string inputDir;
    std::string outputFile;
    // Expected ReserveSize. The cases treat the digits as a 16-bit signed value: 40000 becomes
    // 40000 - 65536 = -25536, which warns and keeps 32, while 70000 becomes 70000 - 65536 = 4464
    // and -65536 becomes 0, both without a warning; twenty nines also end up negative and warn.
    // Blanks and a sign may come before the digits, reading stops at the first non-digit ("/r12k"
    // gives 12), and "/r" with no digits gives 0.
    int reserve;
    OutputFormat format;
    // UsageRequested starts true and stays true while fewer than two names are given; a lone /b or
    // /c clears it, and a /? placed after both names leaves it false.
    bool usage;
    std::string console;
};

class ParseOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptionsTest, FillsTheRecord) {
    const OptionsCase& c = GetParam();
    // A fresh stream for each case, so the console check sees only this parse's warnings.
    std::ostringstream console;
    voka::Options options = voka::ParseOptions(c.arguments, console);
    EXPECT_EQ(options.InputDir, c.inputDir);
    EXPECT_EQ(options.OutputFile, c.outputFile);
    EXPECT_EQ(options.ReserveSize, c.reserve);
    EXPECT_EQ(options.Format, c.format);
    EXPECT_EQ(options.UsageRequested, c.usage);
    EXPECT_EQ(console.str(), c.console);
}

// Defaults are a reserve of 32 and Binary format. Switches may come before, between or after the
// names, with "/" or "-" and in either case; unknown switches and a third name are dropped without
// a warning. Off Windows, the cases in the #ifndef block expect "/tmp/pages" and "/rootpages" to
// be taken as names, while "/r256" and "/c" still act as switches.
const OptionsCase kCases[] = {
    {"NoArguments", {}, "", "", 32, OutputFormat::Binary, true, ""},
    {"InputOnly", {"pages"}, "pages", "", 32, OutputFormat::Binary, true, ""},
    {"Help", {"/?"}, "", "", 32, OutputFormat::Binary, true, ""},
    {"HelpAfterNamesIgnored", {"pages", "out.bin", "/?"}, "pages", "out.bin", 32,
     OutputFormat::Binary, false, ""},
    {"BinaryAloneClearsUsage", {"/b"}, "", "", 32, OutputFormat::Binary, false, ""},
    {"CAloneClearsUsage", {"-c"}, "", "", 32, OutputFormat::C, false, ""},
    {"SwitchesFirst", {"/c", "pages", "out.c"}, "pages", "out.c", 32, OutputFormat::C, false, ""},
    {"UpperCaseDash", {"pages", "-C", "out.c"}, "pages", "out.c", 32, OutputFormat::C, false, ""},
    {"BothFormats", {"pages", "out.c", "/c", "/b"}, "pages", "out.c", 32, OutputFormat::Binary,
     false, kTwoFormats},
    {"UnknownSwitchIgnored", {"/q", "pages", "-Z", "out.bin"}, "pages", "out.bin", 32,
     OutputFormat::Binary, false, ""},
    {"ThirdNameIgnored", {"pages", "out.bin", "extra"}, "pages", "out.bin", 32,
     OutputFormat::Binary, false, ""},
    {"Reserve256", {"/r256", "pages", "out.bin"}, "pages", "out.bin", 256, OutputFormat::Binary,
     false, ""},
    {"ReserveZero", {"pages", "out.bin", "-R0"}, "pages", "out.bin", 0, OutputFormat::Binary,
     false, ""},
    {"ReserveNoDigits", {"/r", "pages", "out.bin"}, "pages", "out.bin", 0, OutputFormat::Binary,
     false, ""},
    {"ReserveBlanksAndSign", {"/r +77", "pages", "out.bin"}, "pages", "out.bin", 77,
     OutputFormat::Binary, false, ""},
    {"ReserveMaximum", {"/r32767", "pages", "out.bin"}, "pages", "out.bin", 32767,
     OutputFormat::Binary, false, ""},
    {"Reserve40000IsNegative", {"/r40000", "pages", "out.bin"}, "pages", "out.bin", 32,
     OutputFormat::Binary, false, kNegativeReserve},
    {"Reserve70000Wraps", {"/r70000", "pages", "out.bin"}, "pages", "out.bin", 4464,
     OutputFormat::Binary, false, ""},
    {"ReserveMinusOne", {"/r-1", "pages", "out.bin"}, "pages", "out.bin", 32,
     OutputFormat::Binary, false, kNegativeReserve},
    {"ReserveMinus65536IsZero", {"/r-65536", "pages", "out.bin"}, "pages", "out.bin", 0,
     OutputFormat::Binary, false, ""},
    {"ReserveManyDigits", {"/r99999999999999999999", "pages", "out.bin"}, "pages", "out.bin",
     32, OutputFormat::Binary, false, kNegativeReserve},
    {"ReserveStopsAtNonDigit", {"/r12k", "pages", "out.bin"}, "pages", "out.bin", 12,
     OutputFormat::Binary, false, ""},
#ifndef _WIN32
    {"AbsolutePathsAreNames", {"/tmp/pages", "/tmp/out.c", "/c"}, "/tmp/pages", "/tmp/out.c", 32,
     OutputFormat::C, false, ""},
    {"PathLikeReserveIsAName", {"/rootpages", "out.bin"}, "/rootpages", "out.bin", 32,
     OutputFormat::Binary, false, ""},
#endif
};

// The lambda names each generated test after its case's title, so titles must be unique and valid
// as gtest names.
INSTANTIATE_TEST_SUITE_P(CommandLines, ParseOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Only "l" and "x" gained a meaning: every other letter is still ignored, in either case and
// after "/" or "-", and the command line still packs.
TEST(ParseOptions, EveryOtherLetterIsStillIgnored) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Skips the five letters that have a meaning: b and c choose the format, r sets the
        // reserve, l and x pick the reading tasks.
        if (std::string("bclrx").find(letter) != std::string::npos) continue;
        for (std::string lead : {"/", "-"}) {
            // The second value is the upper-case form, e.g. 'q' - 'a' + 'A' gives 'Q'.
            for (char shown : {letter, static_cast<char>(letter - 'a' + 'A')}) {
                const std::string flag = lead + shown;
                std::ostringstream console;
                // The switch comes first, so ignoring it must still leave "pages" and "out.bin" as
                // the first and second names.
                voka::Options options = voka::ParseOptions({flag, "pages", "out.bin"}, console);
                // The task must stay Pack: an ignored letter must not start a reading task.
                EXPECT_EQ(options.Job, voka::Task::Pack) << flag;
                EXPECT_EQ(options.InputDir, "pages") << flag;
                EXPECT_EQ(options.OutputFile, "out.bin") << flag;
                EXPECT_FALSE(options.UsageRequested) << flag;
                EXPECT_EQ(console.str(), "") << flag;
            }
        }
    }
}

// One command line for the list or extract task, with the task, names, usage flag and console text
// ParseOptions must produce.
struct ReadingCase {
    const char* title;
    std::vector<std::string> arguments;
    voka::Task job;
    std::string imageFile;
    std::string extractDir;
    bool usage;
    std::string console;
};

class ReadingOptionsTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOptionsTest, FillsTheRecord) {
    const ReadingCase& c = GetParam();
    std::ostringstream console;
    voka::Options options = voka::ParseOptions(c.arguments, console);
    EXPECT_EQ(options.Job, c.job);
    EXPECT_EQ(options.ImageFile, c.imageFile);
    EXPECT_EQ(options.ExtractDir, c.extractDir);
    EXPECT_EQ(options.UsageRequested, c.usage);
    // Reading tasks put their names into ImageFile and ExtractDir, so the packing fields must stay
    // empty.
    EXPECT_EQ(options.InputDir, "");
    EXPECT_EQ(options.OutputFile, "");
    EXPECT_EQ(console.str(), c.console);
}

// Written when both /l and /x are given; listing wins whatever their order.
const char kTwoTasks[] =
    "Warning: More than one task detected (/l and /x).\n         Listing only.\n";

// With /l the first name is the image and any further name is dropped. With /x the first name is
// the image and the second is the folder, and usage stays requested until both are present. Once a
// reading task is chosen, format switches and /? are ignored, and /c with /b gives no format
// warning.
const ReadingCase kReadingCases[] = {
    {"List", {"/l", "img.bin"}, voka::Task::List, "img.bin", "", false, ""},
    {"ListDashUpperCase", {"img.bin", "-L"}, voka::Task::List, "img.bin", "", false, ""},
    {"ListIgnoresASecondName", {"/l", "img.bin", "pages"}, voka::Task::List, "img.bin", "", false,
     ""},
    {"ListWithoutImage", {"/l"}, voka::Task::List, "", "", true, ""},
    {"Extract", {"/x", "img.bin", "pages"}, voka::Task::Extract, "img.bin", "pages", false, ""},
    {"ExtractSwitchLast", {"img.bin", "pages", "-X"}, voka::Task::Extract, "img.bin", "pages",
     false, ""},
    {"ExtractWithoutFolder", {"/x", "img.bin"}, voka::Task::Extract, "img.bin", "", true, ""},
    {"ExtractWithoutNames", {"-x"}, voka::Task::Extract, "", "", true, ""},
    {"FormatSwitchesIgnoredWhenReading", {"/x", "/c", "/b", "img.bin", "pages"},
     voka::Task::Extract, "img.bin", "pages", false, ""},
    {"HelpIgnoredWhenReading", {"/l", "img.bin", "/?"}, voka::Task::List, "img.bin", "", false,
     ""},
    {"BothTasksList", {"/x", "/l", "img.bin", "pages"}, voka::Task::List, "img.bin", "", false,
     kTwoTasks},
#ifndef _WIN32
    {"AbsolutePathsAreNames", {"/l", "/tmp/img.bin"}, voka::Task::List, "/tmp/img.bin", "", false,
     ""},
    {"AbsoluteFolder", {"-x", "/tmp/img.bin", "/tmp/pages"}, voka::Task::Extract, "/tmp/img.bin",
     "/tmp/pages", false, ""},
#endif
};

INSTANTIATE_TEST_SUITE_P(CommandLines, ReadingOptionsTest, ::testing::ValuesIn(kReadingCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Names longer than 256 characters are cut to 256, in both the packing and the reading fields.
TEST(ParseOptions, CutsNamesAt256Characters) {
    std::ostringstream console;
    std::string longName(300, 'd');
    // The second name differs only by an 'x' at position 301, so after cutting both fields hold
    // the same 256 'd' characters.
    voka::Options options = voka::ParseOptions({longName, longName + "x"}, console);
    EXPECT_EQ(options.InputDir, std::string(256, 'd'));
    EXPECT_EQ(options.OutputFile, std::string(256, 'd'));

    // The same stream is reused here; its content is not checked.
    options = voka::ParseOptions({"/x", longName, longName + "x"}, console);
    EXPECT_EQ(options.ImageFile, std::string(256, 'd'));
    EXPECT_EQ(options.ExtractDir, std::string(256, 'd'));
}

}  // namespace
