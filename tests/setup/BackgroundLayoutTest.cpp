/*
 * Unit tests for the pure layout helpers behind the setup background, with no window created. They
 * cover gradient row colours, parsing font records with their defaults, DPI-scaled point sizes,
 * the indent between two titles, and where a title lands for each side, for narrow screens and
 * with a version suffix. Each test feeds literal values and compares them with results worked out
 * by hand, so a change to a rounding rule or a margin shows up here first.
 */
#include "BackgroundLayout.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// The expected colours follow c1 + (c2 - c1) * y / height for each byte, with halves rounded up.
// For example, blue going from 0 to 255 over 10 rows gives 229.5 at row 9, which becomes 230
// (0xE6), so the last row stops short of c2. A height of 0 must return c1 rather than divide by
// zero.
TEST(GradientRows, ComponentsMoveByRoundedSteps) {
    struct Case {
        ColorValue c1, c2;
        int y, height;
        ColorValue expected;
    } cases[] = {
        {0x000000, 0x0000FF, 0, 10, 0x000000},   // first row: colour 1
        {0x000000, 0x0000FF, 9, 10, 0x0000E6},   // last row: 229.5 rounds up, short of colour 2
        {0x000000, 0x0000FF, 5, 10, 0x000080},   // middle: 127.5 rounds up
        {0x0000C8, 0x000000, 1, 4, 0x000096},    // falling component: 200 - 50
        {0x0000C8, 0x000000, 3, 4, 0x000032},
        {0x102030, 0x302010, 1, 2, 0x202020},    // each component on its own
        {0x123456, 0x123456, 7, 9, 0x123456},    // c1 = c2: one colour
        {0x123456, 0xFFFFFF, 0, 0, 0x123456},    // no rows
    };
    // The colours are streamed in hex and the row in decimal, so a failure names its case.
    // std::dec resets the stream before the row is printed.
    for (const Case& c : cases) {
        EXPECT_EQ(GradientRowColor(c.c1, c.c2, c.y, c.height), c.expected)
            << std::hex << c.c1 << " " << c.c2 << " row " << std::dec << c.y;
    }
}

// A record is pipe-separated: name, size, colour, charset, style. An empty record yields Arial,
// 16, white (16777215), charset 1 and no style.
TEST(FontRecords, FieldsAndTheirDefaults) {
    const FontRecord none = ParseFontRecord("");
    EXPECT_EQ(none.name, "Arial");
    EXPECT_EQ(none.size, 16);
    EXPECT_EQ(none.color, 16777215u);
    EXPECT_EQ(none.charset, 1);
    EXPECT_EQ(none.style, 0);

    // A style of 3 must equal kFontBold | kFontItalic, so style is a bit set holding those two
    // flags.
    const FontRecord full = ParseFontRecord("|Tahoma|24|255|177|3|");
    EXPECT_EQ(full.name, "Tahoma");
    EXPECT_EQ(full.size, 24);
    EXPECT_EQ(full.color, 255u);
    EXPECT_EQ(full.charset, 177);
    EXPECT_EQ(full.style, kFontBold | kFontItalic);

    // Non-numeric size and colour fields fall back to their defaults, while the name is still
    // taken.
    const FontRecord bad = ParseFontRecord("|Verdana|big|red|");
    EXPECT_EQ(bad.name, "Verdana");
    EXPECT_EQ(bad.size, 16);
    EXPECT_EQ(bad.color, 16777215u);

    // ColorSetting reads decimal text and returns the given fallback when the text is not a
    // number.
    EXPECT_EQ(ColorSetting("8388608", 1), 8388608u);
    EXPECT_EQ(ColorSetting("navy", 16711680), 16711680u);
}

TEST(FontRecords, ScalingAndTheIndentOfTheSecondTitle) {
    // The results match size * 96 / dpi truncated: 16 at 120 dpi is 12.8, which becomes 12, and 17
    // at 144 dpi is 11.33, which becomes 11.
    EXPECT_EQ(ScaledPointSize(16, 96), 16);
    EXPECT_EQ(ScaledPointSize(16, 120), 12);
    EXPECT_EQ(ScaledPointSize(17, 144), 11);
    // The indent grows with how much larger the first title's size is than the second's, and turns
    // negative when the second is the larger.
    EXPECT_EQ(TitleIndent(ParseFontRecord("|A|30|"), ParseFontRecord("|A|16|")), 2);
    EXPECT_EQ(TitleIndent(ParseFontRecord("|A|16|"), ParseFontRecord("|A|9|")), 1);
    EXPECT_EQ(TitleIndent(ParseFontRecord("|A|9|"), ParseFontRecord("|A|16|")), -1);
}

// With a 1024-wide screen the margin is 20. So Left gives 20 + indent 3 = 23 and Right gives 800 -
// 20 - 100 = 680. Side names match regardless of case, and an unknown or empty side puts x at 0. A
// first title sits at top 10; at the bottom it sits at 600 - 20 - 10 = 570.
TEST(TitlePlacing, SidesTopAndBottom) {
    const TitleMeasure measure{100, 20, 16};
    struct Case {
        const char* side;
        bool atBottom;
        int x;
        int top;
    } cases[] = {
        {"Left", false, 23, 10},   {"Right", false, 680, 10}, {"Center", false, 337, 10},
        {"cENTER", false, 337, 10}, {"left", true, 23, 570},  {"Middle", false, 0, 10},
        {"", true, 0, 570},
    };
    for (const Case& c : cases) {
        const TitlePlace place = PlaceTitle(measure, {c.side, c.atBottom, 3, 800, 600, 1024}, 0);
        EXPECT_EQ(place.x, c.x) << c.side;
        EXPECT_EQ(place.top, c.top) << c.side;
        // nextY is the running y below this title, top 10 plus height 20, whatever the side or
        // whether the title sits at the bottom.
        EXPECT_EQ(place.nextY, 30) << c.side;
    }
}

// A running y of 32 from the title above is used as the top directly, and nextY adds the height of
// 20.
TEST(TitlePlacing, TheGapFollowsTheTitleAbove) {
    const TitleMeasure measure{100, 20, 16};
    const TitlePlace second = PlaceTitle(measure, {"Left", false, 0, 800, 600, 1024}, 32);
    EXPECT_EQ(second.top, 32);
    EXPECT_EQ(second.nextY, 52);
}

TEST(TitlePlacing, NarrowScreensBringTitlesCloser) {
    const TitleMeasure measure{100, 20, 16};
    const TitlePlace left = PlaceTitle(measure, {"Left", false, 3, 800, 600, 999}, 30);
    // Below 1000 pixels of screen width the margin drops to 16; the right side below gives 800 -
    // 16 - 100 = 684.
    EXPECT_EQ(left.x, 19);       // margin 16 + indent
    EXPECT_EQ(left.top, 24);     // four fifths of the gap
    EXPECT_EQ(left.nextY, 50);   // the running y keeps the whole gap
    const TitlePlace right = PlaceTitle(measure, {"Right", false, 0, 800, 600, 999}, 0);
    EXPECT_EQ(right.x, 684);
    // With no title above, the default gap of 10 is also scaled by four fifths, giving 8; at the
    // bottom that gives 600 - 20 - 8 = 572.
    EXPECT_EQ(right.top, 8);
    const TitlePlace bottom = PlaceTitle(measure, {"Center", true, 0, 800, 600, 999}, 0);
    EXPECT_EQ(bottom.x, 342);
    EXPECT_EQ(bottom.top, 572);
}

TEST(TitlePlacing, TheVersionSuffixSharesTheBaseline) {
    // A / 2 at least a2: the suffix moves one pixel up.
    TitleMeasure measure{100, 20, 16, true, 40, 8};
    TitlePlace place = PlaceTitle(measure, {"Right", false, 0, 800, 600, 1024}, 0);
    // 800 - 20 - 100 - 40: the text width and the suffix width of 40 are both subtracted from the
    // right margin.
    EXPECT_EQ(place.x, 640);   // text and suffix together end at the margin
    // The suffix starts where the 100-pixel text ends: 640 + 100.
    EXPECT_EQ(place.suffixX, 740);
    EXPECT_EQ(place.suffixTop, 10 + 16 - 7);
    // With an ascent of 9, half the title's 16 (that is 8) is below it, so no adjustment applies
    // and the top is the baseline 26 minus 9.
    measure.suffixAscent = 9;
    place = PlaceTitle(measure, {"Right", false, 0, 800, 600, 1024}, 0);
    EXPECT_EQ(place.suffixTop, 10 + 16 - 9);
}

}  // namespace
