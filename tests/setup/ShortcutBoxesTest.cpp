/*
 * Tests two helpers for the shortcut checkboxes. ParseLinkName treats a leading caret as "checked"
 * and strips it. CloseUpShortcutBoxes hides boxes whose names are empty and moves the visible ones
 * up to the first tops in order.
 */
#include "ShortcutBoxes.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// Only a caret at the very first position counts, and only one is removed: "^^x" gives a checked
// "^x", while " ^x" and "a^b" stay unchecked.
TEST(ShortcutBoxes, LinkNames) {
    struct Case {
        const char* setting;
        const char* name;
        bool checked;
    } cases[] = {
        {"^Korvan", "Korvan", true}, {"Korvan", "Korvan", false}, {"", "", false},
        {"^", "", true},             {"^^x", "^x", true},         {"a^b", "a^b", false},
        {" ^x", " ^x", false},
    };
    for (const Case& c : cases) {
        const TLinkName link = ParseLinkName(c.setting);
        EXPECT_EQ(link.name, c.name) << c.setting;
        EXPECT_EQ(link.checked, c.checked) << c.setting;
    }
}

// With names "", B, "", D, the visible B takes the first top, 10, and D the second, 40. Hidden
// boxes keep their own tops.
TEST(ShortcutBoxes, VisibleBoxesCloseUp) {
    const std::array<int, 4> tops = {10, 40, 70, 100};
    using Slots = std::array<TBoxSlot, 4>;
    struct Case {
        std::array<std::string, 4> names;
        Slots slots;
    } cases[] = {
        {{"A", "B", "C", "D"}, Slots{{{true, 10}, {true, 40}, {true, 70}, {true, 100}}}},
        {{"", "B", "", "D"}, Slots{{{false, 10}, {true, 10}, {false, 70}, {true, 40}}}},
        {{"A", "", "", "D"}, Slots{{{true, 10}, {false, 40}, {false, 70}, {true, 40}}}},
        {{"", "", "", "D"}, Slots{{{false, 10}, {false, 40}, {false, 70}, {true, 10}}}},
        {{"", "", "", ""}, Slots{{{false, 10}, {false, 40}, {false, 70}, {false, 100}}}},
    };
    for (const Case& c : cases) {
        const Slots slots = CloseUpShortcutBoxes(c.names, tops);
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].visible, c.slots[i].visible)
                << c.names[0] << c.names[1] << c.names[2] << c.names[3] << " box " << i;
            EXPECT_EQ(slots[i].top, c.slots[i].top)
                << c.names[0] << c.names[1] << c.names[2] << c.names[3] << " box " << i;
        }
    }
}

}  // namespace
