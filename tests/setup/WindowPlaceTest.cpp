/*
 * Checks where a window is put from a location name, a margin, an area and the window's size, with
 * results held in the int range. Also checks how a dialog location setting splits into a name and
 * two offsets.
 */
#include "WindowPlace.h"

#include <gtest/gtest.h>

#include <climits>

using namespace setup;

namespace {

// The last two area figures are the free width and height. Center gives 100 + 400/2 = 300 and 50 +
// 300/2 = 200, and Right gives 100 + 400 - 10 = 490. Hide puts the window all but 5 of its size
// off, 5 - 200 = -195. Names match in any case, and unknown ones give Center.
TEST(WindowPlace, EveryLocationInTheArea) {
    const PlaceArea area{100, 50, 400, 300};
    struct Case {
        const char* location;
        int left;
        int top;
    } cases[] = {
        {"Center", 300, 200},        {"Top/Left", 110, 60},      {"Top/Right", 490, 60},
        {"Bottom/Left", 110, 340},   {"Bottom/Right", 490, 340}, {"Top/Center", 300, 60},
        {"Bottom/Center", 300, 340}, {"Left/Center", 110, 200},  {"Right/Center", 490, 200},
        {"Hide", -195, -95},         {"bOTTOM/rIGHT", 490, 340}, {"hide", -195, -95},
        {"Nowhere", 300, 200},       {"", 300, 200},             {"Top", 300, 200},
    };
    for (const Case& c : cases) {
        const WindowSpot spot = PlaceWindow(c.location, 10, area, 200, 100);
        EXPECT_EQ(spot.left, c.left) << c.location;
        EXPECT_EQ(spot.top, c.top) << c.location;
    }
}

// Integer division truncates, so -7/2 gives -3.
TEST(WindowPlace, HalvesTruncateTowardZero) {
    struct Case {
        int freeWidth;
        int freeHeight;
        int left;
        int top;
    } cases[] = {{7, 5, 3, 2}, {-7, -5, -3, -2}, {1, -1, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const WindowSpot spot = PlaceWindow("Center", 0, PlaceArea{0, 0, c.freeWidth, c.freeHeight},
                                            10, 10);
        EXPECT_EQ(spot.left, c.left) << c.freeWidth;
        EXPECT_EQ(spot.top, c.top) << c.freeHeight;
    }
}

TEST(WindowPlace, ExtremeFiguresStayInRange) {
    // INT_MAX + 1 - INT_MIN would overflow int, so the result is held at INT_MAX; so is 5 -
    // INT_MIN for the hidden top.
    const WindowSpot far = PlaceWindow("Bottom/Right", INT_MIN, PlaceArea{INT_MAX, INT_MAX, 1, 1},
                                       0, 0);
    EXPECT_EQ(far.left, INT_MAX);
    EXPECT_EQ(far.top, INT_MAX);
    const WindowSpot hidden = PlaceWindow("Hide", 0, PlaceArea{}, INT_MAX, INT_MIN);
    EXPECT_EQ(hidden.left, 5 - INT_MAX);
    EXPECT_EQ(hidden.top, INT_MAX);
}

// The first character is the separator. Offsets that are not whole numbers in the int range read
// as 0, with blanks around a number allowed. With no separator after 10, neither offset is read.
TEST(WindowPlace, DialogLocationSetting) {
    struct Case {
        const char* setting;
        const char* name;
        int x;
        int y;
    } cases[] = {
        {"|Top/Left|10|20|", "Top/Left", 10, 20},
        {",Bottom/Right,-3,4,", "Bottom/Right", -3, 4},
        {"|Hide|", "Hide", 0, 0},
        {"|Center|x|7|", "Center", 0, 7},
        {"|Center| 8 |1.5|", "Center", 8, 0},
        {"|Center|99999999999|2|", "Center", 0, 2},
        {"|Top/Left|10", "Top/Left", 0, 0},
        {"", "", 0, 0},
    };
    for (const Case& c : cases) {
        const DialogLocation location = ParseDialogLocation(c.setting);
        EXPECT_EQ(location.name, c.name) << c.setting;
        EXPECT_EQ(location.offsetX, c.x) << c.setting;
        EXPECT_EQ(location.offsetY, c.y) << c.setting;
    }
}

}  // namespace
