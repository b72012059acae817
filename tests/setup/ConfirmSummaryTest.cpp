/*
 * ConfirmSummaryLines turns a TConfirmChoices into the confirmation page's lines. Each choice gets
 * a heading and then its value indented by three blanks, with an empty line between blocks. The
 * first case fills every field, and the second shows which blocks drop out as the user fields
 * change on one reused object.
 */
#include "ConfirmSummary.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

using Lines = std::vector<std::string>;

// With all four shortcuts ticked, each one takes the link name at its own index, in the order
// Start Menu, Desktop, SendTo, StartUp. The user block comes last, with tab-separated lines and no
// empty line after it.
TEST(ConfirmSummary, EveryChoiceShown) {
    TConfirmChoices choices;
    choices.targetDir = "C:\\Program Files\\Korvan";
    choices.programFolder = "Korvan";
    choices.shortcutChecked = {true, true, true, true};
    choices.linkNames = {"Korvan", "Korvan Desk", "Korvan Send", "Korvan Start"};
    choices.hasUserInformationPage = true;
    choices.userName = "Ann";
    choices.company = "Acme";
    EXPECT_EQ(ConfirmSummaryLines(choices),
              (Lines{"Target Directory", "   C:\\Program Files\\Korvan", "",
                     "Start/Program Menu Entry:", "   Korvan", "", "Start Menu Shortcut:",
                     "   Korvan", "", "Desktop Shortcut:", "   Korvan Desk", "",
                     "SendTo Shortcut:", "   Korvan Send", "", "StartUp Shortcut:",
                     "   Korvan Start", "", "User Information:", "   Name:    \tAnn",
                     "   Company: \tAcme"}));
}

TEST(ConfirmSummary, UncheckedAndEmptyChoicesLeftOut) {
    TConfirmChoices choices;
    choices.targetDir = "D:\\K";
    choices.programFolder = "";
    choices.shortcutChecked = {false, true, false, false};
    choices.linkNames = {"Menu", "Desk", "Send", "Start"};
    // An empty program folder still shows its block with a bare indent, while unticked shortcuts
    // vanish entirely. Only index 1 is ticked, so only "Desktop Shortcut:" with "Desk" appears.
    const Lines head = {"Target Directory", "   D:\\K", "", "Start/Program Menu Entry:", "   ",
                        "", "Desktop Shortcut:", "   Desk"};
    EXPECT_EQ(ConfirmSummaryLines(choices), head);

    // With the user page on, a separating empty line and the heading always appear, but only
    // non-empty name or company lines follow.
    choices.hasUserInformationPage = true;
    choices.company = "Acme";
    Lines withCompany = head;
    withCompany.insert(withCompany.end(), {"", "User Information:", "   Company: \tAcme"});
    EXPECT_EQ(ConfirmSummaryLines(choices), withCompany);

    choices.company = "";
    choices.userName = "Ann";
    Lines withName = head;
    withName.insert(withName.end(), {"", "User Information:", "   Name:    \tAnn"});
    EXPECT_EQ(ConfirmSummaryLines(choices), withName);

    choices.userName = "";
    Lines neither = head;
    neither.insert(neither.end(), {"", "User Information:"});
    EXPECT_EQ(ConfirmSummaryLines(choices), neither);
}

}  // namespace
