/*
 * Checks the lines UninstallHeaderLines builds from a set of values: their text and order, the
 * empty separator lines, the forced empty last line, and what unset values give.
 */
#include "UninstallHeader.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// The S1 text is copied as given, PROG_NAME inside it included. The six labels become LABEL1 to
// LABEL6 in order.
TEST(UninstallHeader, LinesInTheirOrder) {
    THeaderValues values;
    values.composerBuild = "517";
    values.progName = "Korvan";
    values.companyUrl = "http://korvan.example";
    values.charset = 177;
    values.bitmap3dFrame = true;
    values.autoUpdateExe = "Update.exe";
    values.confirmCaption = "Confirm";
    values.confirmText = "Are you sure";
    values.buttonClose = "Close";
    values.s1 = "Removing <b>PROG_NAME</b>";
    values.s2 = "Done";
    for (int i = 0; i < 6; ++i) values.labels[i] = "Phase " + std::to_string(i + 1);

    const std::vector<THeaderLine> lines = UninstallHeaderLines(values);
    const struct {
        const char* text;
        bool force;
    } expected[] = {
        {"Version=1.0", false},
        {"ComposerVersion=517", false},
        {"", false},
        {"PROG_NAME=Korvan", false},
        {"COMPANY_URL=http://korvan.example", false},
        {"CHAR_SET=177", false},
        {"GET_DIALOG_BITMAP_3D_FRAME=1", false},
        {"GET_AUTO_UPDATE_EXE_FILE_NAME=Update.exe", false},
        {"", false},
        {"CONFIRM_CAPTION=Confirm", false},
        {"CONFIRM_TEXT=Are you sure", false},
        {"BUTTON_CLOSE=Close", false},
        {"S1=Removing <b>PROG_NAME</b>", false},
        {"S2=Done", false},
        {"LABEL1=Phase 1", false},
        {"LABEL2=Phase 2", false},
        {"LABEL3=Phase 3", false},
        {"LABEL4=Phase 4", false},
        {"LABEL5=Phase 5", false},
        {"LABEL6=Phase 6", false},
        {"", true},
    };
    // The count is asserted first so the loop below cannot index past either array.
    ASSERT_EQ(lines.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
        EXPECT_EQ(lines[i].force, expected[i].force) << i;
    }
}

// Unset strings give an empty value, and unset numbers and flags give 0.
TEST(UninstallHeader, UnsetValues) {
    const std::vector<THeaderLine> lines = UninstallHeaderLines(THeaderValues{});
    // Asserted first so that reading lines[6] stays in range.
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[1].text, "ComposerVersion=");
    EXPECT_EQ(lines[5].text, "CHAR_SET=0");
    EXPECT_EQ(lines[6].text, "GET_DIALOG_BITMAP_3D_FRAME=0");
}

}  // namespace
