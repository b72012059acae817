/*
 * Unit tests for the billboard rules with no window. They cover parsing the pipe-separated data
 * record with its defaults, choosing which file is the data, the step machine that loads and
 * displays items on a timer, and sizing of the window, picture and close button. RunBillboard
 * drives BillboardSteps the way the form does, two steps at the show and one per timer tick, and
 * records the time of each display and when the billboard went inactive.
 */
#include "BillboardRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace setup;

namespace {

TEST(BillboardData, FieldsAndDefaults) {
    // An empty record leaves every flag false and every field at its default: location Center,
    // colours 0 and 16711680, font Arial 14 in white with charset 1, interval 1.
    const BillboardData none = ParseBillboardData("");
    EXPECT_FALSE(none.waitForAll || none.framed || none.sizeToPicture || none.gradient ||
                 none.transparent);
    EXPECT_EQ(none.location, "Center");
    EXPECT_EQ(none.color1, 0u);
    EXPECT_EQ(none.color2, 16711680u);
    EXPECT_EQ(none.fontName, "Arial");
    EXPECT_EQ(none.fontSize, 14);
    EXPECT_EQ(none.fontColor, 16777215u);
    EXPECT_EQ(none.charset, 1);
    EXPECT_EQ(none.interval, 1);

    const BillboardData full = ParseBillboardData(
        "|1|1|1|1|1|Top/Left|5|-6|255|65280|Tahoma|20|0|177|1|320|240|4|3|");
    EXPECT_TRUE(full.waitForAll && full.framed && full.sizeToPicture && full.gradient &&
                full.transparent);
    EXPECT_EQ(full.location, "Top/Left");
    EXPECT_EQ(full.offsetX, 5);
    EXPECT_EQ(full.offsetY, -6);
    EXPECT_EQ(full.color1, 255u);
    EXPECT_EQ(full.color2, 65280u);
    EXPECT_EQ(full.fontName, "Tahoma");
    EXPECT_EQ(full.fontSize, 20);
    EXPECT_EQ(full.fontColor, 0u);
    EXPECT_EQ(full.charset, 177);
    EXPECT_EQ(full.fontStyle, 1);
    EXPECT_EQ(full.width, 320);
    EXPECT_EQ(full.height, 240);
    EXPECT_EQ(full.margin, 4);
    EXPECT_EQ(full.interval, 3);

    // Flags are "1" and nothing else; numbers that are not numbers keep their defaults.
    const BillboardData odd = ParseBillboardData("|yes|2|||||x||blue||big|");
    EXPECT_FALSE(odd.waitForAll || odd.framed);
    EXPECT_EQ(odd.location, "Center");
    EXPECT_EQ(odd.offsetX, 0);
    EXPECT_EQ(odd.color2, 16711680u);
    EXPECT_EQ(odd.fontSize, 14);
}

TEST(BillboardData, TheFirstFileIsTheDataWhenNoneIsGiven) {
    // With no data string the first file is taken as the data and dropped from the items. A given
    // data string leaves every file as an item, and an empty list yields no items.
    const BillboardSource taken = BillboardSourceOf("", {"|1||||||||||||||||||2|", "b.bmp"});
    EXPECT_EQ(taken.data, "|1||||||||||||||||||2|");
    EXPECT_EQ(taken.items, std::vector<std::string>{"b.bmp"});
    const BillboardSource given = BillboardSourceOf("|0|", {"a.bmp", "b.txt"});
    EXPECT_EQ(given.data, "|0|");
    EXPECT_EQ(given.items, (std::vector<std::string>{"a.bmp", "b.txt"}));
    EXPECT_TRUE(BillboardSourceOf("", {}).items.empty());

    // Text items are recognised by a final .txt extension regardless of case; a bare txt with no
    // dot does not count.
    EXPECT_TRUE(IsTextItem("News.TXT"));
    EXPECT_FALSE(IsTextItem("News.txt.bmp"));
    EXPECT_FALSE(IsTextItem("txt"));
}

// Seconds at which each item is displayed, and when the billboard goes inactive, for a
// timer of `intervalMs`: two steps at the show, one per tick.
struct Timeline {
    std::vector<double> shown;
    // 1 when the most recent Load was for the item that is then displayed.
    std::vector<int> loadedBeforeShown;
    // Stays -1 until the first step after which the machine reports inactive.
    double inactiveAt = -1;
};

Timeline RunBillboard(int items, int intervalMs) {
    BillboardSteps steps(items);
    Timeline timeline;
    int loaded = -1;
    // Item() is read after Step() returns, so it names the item that this step acted on.
    auto step = [&](double seconds) {
        const BillboardSteps::Action action = steps.Step();
        if (action == BillboardSteps::Action::Load) loaded = steps.Item();
        if (action == BillboardSteps::Action::Display) {
            timeline.shown.push_back(seconds);
            timeline.loadedBeforeShown.push_back(loaded == steps.Item() ? 1 : 0);
        }
        if (!steps.Active() && timeline.inactiveAt < 0) timeline.inactiveAt = seconds;
    };
    step(0);
    step(0);
    // At most 20 ticks, so a machine that never goes inactive still ends the run.
    for (int tick = 1; tick <= 20 && steps.Active(); ++tick) step(tick * intervalMs / 1000.0);
    return timeline;
}

TEST(BillboardSteps, EachItemIsLoadedOneIntervalAheadAndStaysTwo) {
    // One-second ticks: each item takes a load tick and a display tick, so displays fall at 0, 2
    // and 4. The last item also stays two ticks, making the billboard inactive at 6. With no items
    // it is inactive at once.
    const Timeline three = RunBillboard(3, 2 * 500);
    EXPECT_EQ(three.shown, (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(three.loadedBeforeShown, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(three.inactiveAt, 6);

    const Timeline none = RunBillboard(0, 500);
    EXPECT_TRUE(none.shown.empty());
    EXPECT_EQ(none.inactiveAt, 0);
}

TEST(BillboardLayout, SizedToThePictureOrFixed) {
    BillboardData data;
    data.margin = 5;
    data.width = 301;
    data.height = 200;
    data.sizeToPicture = true;
    // Sized to the picture: 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, with the picture at the margin.
    BillboardLayout layout = LayOutBillboard(data, true, 100, 50);
    EXPECT_EQ(layout.clientWidth, 110);
    EXPECT_EQ(layout.clientHeight, 60);
    EXPECT_EQ(layout.pictureLeft, 5);
    EXPECT_EQ(layout.pictureTop, 5);

    // A text item keeps the fixed size even when pictures size the window.
    layout = LayOutBillboard(data, false, 0, 0);
    EXPECT_EQ(layout.clientWidth, 301);
    EXPECT_EQ(layout.clientHeight, 200);

    data.sizeToPicture = false;
    // Otherwise the picture is centred in the fixed 301 by 200 window: (301 - 100) / 2 = 100 and
    // (200 - 50) / 2 = 75. A larger picture gives (301 - 502) / 2 = -100.5, truncated to -100, so
    // it overhangs both sides.
    layout = LayOutBillboard(data, true, 100, 50);
    EXPECT_EQ(layout.pictureLeft, 100);
    EXPECT_EQ(layout.pictureTop, 75);
    layout = LayOutBillboard(data, true, 502, 451);   // larger than the window
    EXPECT_EQ(layout.pictureLeft, -100);
    EXPECT_EQ(layout.pictureTop, -125);

    // The 75 by 25 button sits 8 pixels in from the right and bottom edges: 322 - 75 - 8 = 239 and
    // 241 - 25 - 8 = 208. In a window too small for that, it stays at 0 instead of going negative.
    const ButtonSpot spot = CloseButtonSpot(322, 241, 75, 25);
    EXPECT_EQ(spot.left, 239);
    EXPECT_EQ(spot.top, 208);
    const ButtonSpot tiny = CloseButtonSpot(50, 20, 75, 25);
    EXPECT_EQ(tiny.left, 0);
    EXPECT_EQ(tiny.top, 0);
}

}  // namespace
