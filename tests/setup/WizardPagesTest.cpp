/*
 * Checks the page table FindPage searches and how StepNext and StepBack move the script's page
 * index past the components page. Also checks which buttons each page enables and how TDisplayPace
 * paces calls across the wrap of an unsigned clock.
 */
#include "DisplayPace.h"
#include "WizardPages.h"

#include <gtest/gtest.h>

#include "SScript.h"

using namespace setup;

namespace {

// Lookup ignores case but needs the whole name, a trailing blank included, and gives back the
// table's spelling. CopyFilesDlgHide is in the table with sheet 0 and no section or picture key.
TEST(WizardPages, PageLookup) {
    struct Case {
        const char* name;
        const char* found;
        int sheet;
        const char* section;
        const char* pictureKey;
    } cases[] = {
        {"welcomedlg", "WelcomeDlg", 1, "Welcome", "Welcome"},
        {"UserInformationDlg", "UserInformationDlg", 4, "UserInfo", "User Information"},
        {"CUSTOMDLG", "CustomDlg", 7, "Components", "Custom"},
        {"AssociateDlg", "AssociateDlg", 12, "Associate", "Associate"},
        {"ShortcutsDlg", "ShortcutsDlg", 8, "Shortcuts", "Shortcuts"},
        {"CopyFilesDlg", "CopyFilesDlg", 10, "CopyFiles", "Copy Files"},
        {"copyfilesdlghide", "CopyFilesDlgHide", 0, "", ""},
        {"CompleteDlg", "CompleteDlg", 11, "Complete", "Complete"},
    };
    for (const Case& c : cases) {
        const TPageInfo* page = FindPage(c.name);
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_STREQ(page->name, c.found);
        EXPECT_EQ(page->sheet, c.sheet) << c.name;
        EXPECT_STREQ(page->section, c.section) << c.name;
        EXPECT_STREQ(page->pictureKey, c.pictureKey) << c.name;
    }
    for (const char* unknown : {"", "Welcome", "WelcomeDlg ", "NoSuchDlg"}) {
        EXPECT_EQ(FindPage(unknown), nullptr) << unknown;
    }
}

TEST(WizardPages, EverySheetHasOnePage) {
    const char* names[] = {"WelcomeDlg", "LicenseDlg", "ReadmeDlg",
                           "UserInformationDlg", "DestinationDlg", "SetupTypeDlg",
                           "CustomDlg", "AssociateDlg", "ShortcutsDlg",
                           "ConfirmSetupDlg", "CopyFilesDlg", "CompleteDlg"};
    // Indexed by sheet number from 1 to 12, so slot 0 stays unused.
    bool seen[13] = {};
    for (const char* name : names) {
        const TPageInfo* page = FindPage(name);
        ASSERT_NE(page, nullptr) << name;
        ASSERT_GE(page->sheet, 1) << name;
        ASSERT_LE(page->sheet, 12) << name;
        // No two of the twelve pages may share a sheet.
        EXPECT_FALSE(seen[page->sheet]) << name;
        seen[page->sheet] = true;
    }
}

// A step moves one place and passes over one CustomDlg entry unless Custom was chosen. The entry
// is matched case-sensitively after its blanks are trimmed. The index may move to one past the
// last page or to -1, where the current page is empty.
TEST(WizardPages, StepsSkipTheComponentsPageUnlessCustomIsChosen) {
    const std::string usual = "SET_DIALOGS(WelcomeDlg,SetupTypeDlg,CustomDlg,ConfirmSetupDlg)";
    struct Case {
        const char* label;
        std::string script;
        int start;
        bool forward;
        bool customChosen;
        int index;
        std::string page;
    } cases[] = {
        {"NextSkips", usual, 1, true, false, 3, "ConfirmSetupDlg"},
        {"NextStopsForCustom", usual, 1, true, true, 2, "CustomDlg"},
        {"BackSkips", usual, 3, false, false, 1, "SetupTypeDlg"},
        {"BackStopsForCustom", usual, 3, false, true, 2, "CustomDlg"},
        {"PlainNext", usual, 0, true, false, 1, "SetupTypeDlg"},
        {"PlainBack", usual, 1, false, false, 0, "WelcomeDlg"},
        {"LowerCaseNotSkipped", "SET_DIALOGS(WelcomeDlg,customdlg,CompleteDlg)", 0, true, false,
         1, "customdlg"},
        {"BlanksAroundStillSkipped", "SET_DIALOGS(WelcomeDlg, CustomDlg ,CompleteDlg)", 0, true,
         false, 2, "CompleteDlg"},
        {"SkipPastTheEnd", "SET_DIALOGS(WelcomeDlg,CustomDlg)", 0, true, false, 2, ""},
        {"PastTheEnd", "SET_DIALOGS(WelcomeDlg)", 1, true, false, 2, ""},
        {"SkipBeforeTheStart", "SET_DIALOGS(CustomDlg,WelcomeDlg)", 1, false, false, -1, ""},
        {"OnlyOneSkip", "SET_DIALOGS(WelcomeDlg,CustomDlg,CustomDlg)", 0, true, false, 2,
         "CustomDlg"},
        {"NoPages", "", 0, true, false, 1, ""},
    };
    for (const Case& c : cases) {
        TScript script;
        script.LoadText(c.script);
        // Each case starts from its own index, not from the first page.
        script.SetPageIndex(c.start);
        if (c.forward) {
            StepNext(script, c.customChosen);
        } else {
            StepBack(script, c.customChosen);
        }
        EXPECT_EQ(script.PageIndex(), c.index) << c.label;
        EXPECT_EQ(script.CurrentPage(), c.page) << c.label;
    }
}

// From SetupTypeDlg at 1, the next step skips CustomDlg at 2 and lands on CompleteDlg at 3, then
// moves to 4, past the end. The way back skips CustomDlg again.
TEST(WizardPages, WalkThereAndBack) {
    TScript script;
    script.LoadText("SET_DIALOGS(WelcomeDlg,SetupTypeDlg,CustomDlg,CompleteDlg)");
    std::vector<std::string> seen = {script.CurrentPage()};
    for (int i = 0; i < 3; ++i) {
        StepNext(script, false);
        seen.push_back(script.CurrentPage());
    }
    for (int i = 0; i < 3; ++i) {
        StepBack(script, false);
        seen.push_back(script.CurrentPage());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"WelcomeDlg", "SetupTypeDlg", "CompleteDlg", "",
                                              "CompleteDlg", "SetupTypeDlg", "WelcomeDlg"}));
}

// Back is off at index 0 or below and on CopyFilesDlg, its Hide variant and CompleteDlg. Next is
// off on LicenseDlg until the licence is accepted, and on the copy pages. Page names match in any
// case, and an empty page name enables both buttons.
TEST(WizardPages, ButtonStates) {
    struct Case {
        const char* page;
        int index;
        bool licenseAccepted;
        bool back;
        bool next;
    } cases[] = {
        {"WelcomeDlg", 0, false, false, true},
        {"DestinationDlg", 3, false, true, true},
        {"LicenseDlg", 1, false, true, false},
        {"licensedlg", 1, false, true, false},
        {"LicenseDlg", 1, true, true, true},
        {"LicenseDlg", 0, true, false, true},
        {"CopyFilesDlg", 5, true, false, false},
        {"COPYFILESDLGHIDE", 5, true, false, false},
        {"CompleteDlg", 6, false, false, true},
        {"completedlg", 6, false, false, true},
        {"", 9, false, true, true},
        {"ReadmeDlg", -1, false, false, true},
    };
    for (const Case& c : cases) {
        const TButtonStates states = WizardButtonStates(c.page, c.index, c.licenseAccepted);
        EXPECT_EQ(states.backEnabled, c.back) << c.page << " " << c.index;
        EXPECT_EQ(states.nextEnabled, c.next) << c.page << " " << c.index;
    }
}

// Due is true on the first call, then once the time since the last true answer reaches the
// interval. The difference is taken unsigned, so from 0xFFFFFFF0 to 84 counts 16 + 84 = 100 and is
// due, while 83 gives 99. Reset makes the next call due.
TEST(DisplayPace, OncePerIntervalAcrossTheClocksWrap) {
    TDisplayPace pace(100);
    const struct {
        unsigned now;
        bool due;
    } steps[] = {{5000, true}, {5000, false}, {5099, false}, {5100, true}, {5150, false},
                 {0xFFFFFFF0u, true}, {0xFFFFFFFFu, false}, {83, false}, {84, true}};
    for (const auto& step : steps) EXPECT_EQ(pace.Due(step.now), step.due) << step.now;
    pace.Reset();
    EXPECT_TRUE(pace.Due(85));
}

}  // namespace
