// The comparisons behind the conditions of execute items.
#include <gtest/gtest.h>

#include "ExecCompare.h"

using namespace installer;

namespace {

// Event names match regardless of case; the six known events map to '1' through '6', and any other
// text, the empty string included, maps to '0'.
TEST(ExecCompare, EventNamesMapToTheirCharacters) {
    EXPECT_EQ(EventChar("Setup Start"), '1');
    EXPECT_EQ(EventChar("before copy"), '2');
    EXPECT_EQ(EventChar("AFTER COPY"), '3');
    EXPECT_EQ(EventChar("Setup End"), '4');
    EXPECT_EQ(EventChar("UnInstall Start"), '5');
    EXPECT_EQ(EventChar("UnInstall End"), '6');
    EXPECT_EQ(EventChar("Setup Middle"), '0');
    EXPECT_EQ(EventChar(""), '0');
}

struct TextCase {
    const char* left;
    const char* relation;
    const char* right;
    bool expected;
};

class CompareTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(CompareTextCases, ComparesCaseSensitivelyCharacterByCharacter) {
    const TextCase& c = GetParam();
    // Text is compared character by character, so "9" > "10" holds because '9' sorts after '1'.
    EXPECT_EQ(CompareText(c.left, c.relation, c.right), c.expected)
        << c.left << " " << c.relation << " " << c.right;
}

// The accepted relations are =, !=, >, <, >= and <=; any other spelling, such as "==", "=>" or an
// empty one, makes the comparison false.
INSTANTIATE_TEST_SUITE_P(
    Relations, CompareTextCases,
    ::testing::Values(TextCase{"abc", "=", "abc", true}, TextCase{"abc", "=", "ABC", false},
                      TextCase{"abc", "!=", "ABC", true}, TextCase{"9", ">", "10", true},
                      TextCase{"9", "<", "10", false}, TextCase{"b", ">=", "b", true},
                      TextCase{"a", "<=", "b", true}, TextCase{"a", "==", "a", false},
                      TextCase{"a", "", "a", false}, TextCase{"a", "=>", "a", false}));

struct RegistryCase {
    const char* stored;
    bool isInteger;
    const char* relation;
    const char* given;
    bool expected;
};

class CompareRegistryCases : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(CompareRegistryCases, PadsIntegerValuesOnly) {
    const RegistryCase& c = GetParam();
    EXPECT_EQ(CompareRegistryText(c.stored, c.isInteger, c.relation, c.given), c.expected)
        << c.stored << " " << c.relation << " " << c.given;
}

// Integer values are padded with leading zeros before comparing, so "9" > "10" fails and "100"
// equals "0100". Text values compare as plain strings, where "9" > "10" holds.
INSTANTIATE_TEST_SUITE_P(
    Values, CompareRegistryCases,
    ::testing::Values(RegistryCase{"9", true, ">", "10", false},
                      RegistryCase{"9", false, ">", "10", true},
                      RegistryCase{"10", true, ">", "9", true},
                      RegistryCase{"100", true, "=", "0100", true},
                      RegistryCase{"5", true, "<=", "5", true},
                      RegistryCase{"Yes", false, "=", "Yes", true}));

struct ScreenCase {
    int width;
    int height;
    const char* relation;
    const char* given;
    bool expected;
};

class CompareScreenCases : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CompareScreenCases, ComparesBothSides) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(CompareScreen(c.width, c.height, c.relation, c.given), c.expected)
        << c.width << "x" << c.height << " " << c.relation << " " << c.given;
}

// Width and height are compared separately. "=" and "!=" look at both sides. ">" needs one side
// larger and neither smaller, so 1024x480 fails and 800x768 passes; "<" works the same way with
// smaller. ">=" and "<=" need both sides to fit. The size must use a lower-case 'x', and unknown
// relations give false.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CompareScreenCases,
    ::testing::Values(ScreenCase{1024, 600, ">", "800x600", true},
                      ScreenCase{800, 768, ">", "800x600", true},
                      ScreenCase{1024, 480, ">", "800x600", false},
                      ScreenCase{800, 600, ">", "800x600", false},
                      ScreenCase{800, 600, "=", "800x600", true},
                      ScreenCase{800, 601, "!=", "800x600", true},
                      ScreenCase{640, 480, "<", "800x600", true},
                      ScreenCase{800, 480, "<", "800x600", true},
                      ScreenCase{640, 700, "<", "800x600", false},
                      ScreenCase{800, 600, ">=", "800x600", true},
                      ScreenCase{1024, 480, ">=", "800x600", false},
                      ScreenCase{800, 600, "<=", "800x600", true},
                      ScreenCase{800, 600, "=", "800X600", false},
                      ScreenCase{800, 600, "~", "800x600", false}));

struct DepthCase {
    int bits;
    const char* relation;
    const char* name;
    bool expected;
};

class CompareColorDepthCases : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CompareColorDepthCases, ComparesBitsOfTheNamedDepth) {
    const DepthCase& c = GetParam();
    EXPECT_EQ(CompareColorDepth(c.bits, c.relation, c.name), c.expected)
        << c.bits << " " << c.relation << " " << c.name;
}

// Names map to bit counts: "256 (8 bit)" to 8, "32K (15 bit)" to 15, "64K (16 bit)" to 16, "16M
// (24 bit)" to 24 and "True Color (32 bit)" to 32. The bits are then compared as numbers, so 15 >=
// 16 fails.
INSTANTIATE_TEST_SUITE_P(
    Depths, CompareColorDepthCases,
    ::testing::Values(DepthCase{24, ">=", "64K (16 bit)", true},
                      DepthCase{32, ">=", "64K (16 bit)", true},
                      DepthCase{15, ">=", "64K (16 bit)", false},
                      DepthCase{8, "=", "256 (8 bit)", true},
                      DepthCase{15, "=", "32K (15 bit)", true},
                      DepthCase{24, "=", "16M (24 bit)", true},
                      DepthCase{32, "=", "True Color (32 bit)", true},
                      // Unknown names, lower-case ones included, count as 32 bits.
                      DepthCase{32, "=", "64k (16 bit)", true},
                      DepthCase{16, "<", "anything", true}));

struct SetupTypeCase {
    const char* stored;
    const char* relation;
    const char* given;
    bool expected;
};

class CompareSetupTypeCases : public ::testing::TestWithParam<SetupTypeCase> {};

TEST_P(CompareSetupTypeCases, ComparesTypeCodes) {
    const SetupTypeCase& c = GetParam();
    EXPECT_EQ(CompareSetupType(c.stored, c.relation, c.given), c.expected)
        << c.stored << " " << c.relation << " " << c.given;
}

// Type names match regardless of case; Compact and Custom both rank above Typical, and an unknown
// name still equals itself written in another case.
INSTANTIATE_TEST_SUITE_P(
    Types, CompareSetupTypeCases,
    ::testing::Values(SetupTypeCase{"Compact", ">", "Typical", true},
                      SetupTypeCase{"Custom", ">", "Typical", true},
                      SetupTypeCase{"Typical", ">", "Typical", false},
                      SetupTypeCase{"typical", "=", "TYPICAL", true},
                      SetupTypeCase{"Custom", "!=", "custom", false},
                      SetupTypeCase{"Other", "=", "other", true}));

TEST(ExecCompare, NumbersAndNonNumbers) {
    // NumberOf needs the whole text to be a number, so "12MB" and the empty string both give 0.
    EXPECT_EQ(NumberOf("512"), 512);
    EXPECT_EQ(NumberOf("-3"), -3);
    EXPECT_EQ(NumberOf("12MB"), 0);
    EXPECT_EQ(NumberOf(""), 0);
    EXPECT_TRUE(CompareNumber(2048, ">=", 512));
    EXPECT_FALSE(CompareNumber(256, ">=", 512));
    // "<>" is not an accepted relation, so the result is false even though 1 and 2 differ.
    EXPECT_FALSE(CompareNumber(1, "<>", 2));
}

TEST(ExecCompare, OperatingSystemListIsExactAndCaseSensitive) {
    // The list is split at commas only and blanks are kept, so " 98" does not match "98". Names
    // match case-sensitively and in full, so "9" is not found in "95".
    EXPECT_TRUE(OsInList("98", "95,98,ME"));
    EXPECT_FALSE(OsInList("98", "95, 98"));
    EXPECT_TRUE(OsInList("XP", "XP"));
    EXPECT_FALSE(OsInList("XP", "xp,2000"));
    EXPECT_FALSE(OsInList("9", "95,98"));
}

TEST(ExecCompare, GroupSelectedNeedsTheWholeName) {
    // Groups sit between '|' marks and must match a whole entry case-sensitively; an empty list
    // selects nothing.
    EXPECT_TRUE(GroupSelected("|Program|Help Files|", "Help Files"));
    EXPECT_FALSE(GroupSelected("|Program|Help Files|", "Help"));
    EXPECT_FALSE(GroupSelected("|Program|", "program"));
    EXPECT_FALSE(GroupSelected("", "Program"));
}

TEST(ExecCompare, AppendEscapesNeedTwoBackslashes) {
    // In these C++ literals "\\\\n" is two backslashes and an n, which becomes CR LF, and "\\\\t"
    // becomes a tab; a single backslash before n is left as it is.
    EXPECT_EQ(ExpandAppendEscapes("a\\\\nb"), "a\r\nb");
    EXPECT_EQ(ExpandAppendEscapes("a\\\\tb"), "a\tb");
    EXPECT_EQ(ExpandAppendEscapes("a\\nb"), "a\\nb");
}

}  // namespace
