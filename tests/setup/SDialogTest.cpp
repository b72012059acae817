// The wizard under Wine: created for real (hidden), prepared from a script written by the test,
// walked with Next and Back, its controls read back, its boxes answered through the scripted
// seam.
#include "SDialog.h"

#include <gtest/gtest.h>

#include "ExitSetup.h"
#include "Files.h"
#include "SLang.h"
#include "SScript.h"
#include "StartupRules.h"
#include "ScriptedInteraction.h"
#include "SysInfo.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::ScratchDir;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

class WizardTest : public ::testing::Test {
protected:
    WizardTest() { LoadBuiltInLanguage(); }

    // A wizard over the script, its package folder being the scratch folder and its target a
    // folder inside it; prepared and shown as the start-up code does.
    TSDialogForm& Open(const std::string& scriptText, bool show = true) {
        // The product name is fixed so that captions and logs can be matched; scriptText follows
        // the header.
        script_.LoadText("SET_PROG_NAME(Korvan Suite)\r\nSET_TARGET_DIR(" + target_ + ")\r\n" +
                         scriptText);
        wizard_ = std::make_unique<TSDialogForm>();
        EXPECT_TRUE(wizard_->CreateWizard());
        // The wizard uses an outside session only when a test sets session_; otherwise it keeps
        // its own.
        if (session_) wizard_->SetSession(*session_);
        wizard_->SetScript(script_);
        // The package folder is the scratch root, so files written as scratch_ / name are found by
        // their bare names.
        wizard_->SetSourceDir(scratch_.Path());
        wizard_->SetPresetChoices(preset_);
        wizard_->PrepareWizard();
        wizard_->SetRunTimeDirs();
        EXPECT_FALSE(wizard_->SetupStartStep());
        // With show false the test can set placement or hiding first and then call FormShow
        // itself.
        if (show) wizard_->FormShow();
        return *wizard_;
    }

    // The index of the sheet in view (1 for TabSheet1); 0 when none.
    int Sheet() const { return wizard_->PageControl1.ActivePageIndex() + 1; }
    std::string Caption() const { return wizard_->Caption(); }
    std::vector<ui::InteractionCall> Boxes() const { return interaction_.CallsOf("MessageBox"); }

    ScratchDir scratch_;
    std::string target_ = scratch_ / "Target";
    ui::ScriptedInteraction interaction_;
    TScript script_;
    TPresetChoices preset_;              // what the command line chose
    TSetupSession* session_ = nullptr;   // the start-up code's session; none: the wizard's own
    std::unique_ptr<TSDialogForm> wizard_;
};

// Twelve page names in wizard order. The sheet numbers they show are not in this order: the
// association page is sheet 12.
const char* const kAllPages =
    "SET_DIALOGS(WelcomeDlg,LicenseDlg,ReadmeDlg,UserInformationDlg,DestinationDlg,"
    "SetupTypeDlg,CustomDlg,AssociateDlg,ShortcutsDlg,ConfirmSetupDlg,CopyFilesDlg,CompleteDlg)\r\n";

// Walks every page before the copy page with Next, checking the sheet, caption and both buttons on
// each.
TEST_F(WizardTest, EveryPageShowsItsSheetCaptionAndButtons) {
    // The script names this licence with a folder elsewhere; the sheet 2 check shows the text is
    // still read from the package folder.
    WriteFileBytes(scratch_ / "License.txt", "The licence text.\r\n");
    TSDialogForm& wizard = Open(std::string(kAllPages) +
                                "SET_LICENSE_FILE_NAME(C:\\Elsewhere\\License.txt)\r\n"
                                "SET_REQUEST_USER_NAME\r\nSET_CREATE_SETUP_LOG\r\n"
                                "SET_GROUP_DATA(Main|2048|1|1|3|The program|1)\r\n"
                                "SET_ADD_ASSOCIATION_ITEM(|Korvan.Settings|Korvan settings|.kvs||||||)\r\n");
    struct Step {
        int sheet;
        const char* caption;
        bool back;
        bool next;
    };
    const Step steps[] = {
        {1, "Welcome", false, true},
        {2, "License Agreement", true, false},   // No is checked at start
        {3, "Readme", true, true},
        {4, "User Information", true, true},
        {5, "Choose Destination Location", true, true},
        {6, "Setup Type", true, true},
        {7, "Select Components", true, true},
        {12, "Set File Association", true, true},
        {8, "Set Program Shortcuts", true, true},
        {9, "Confirm Setup Settings", true, true},
    };
    // A name is entered so the user page lets Next through, and Custom is chosen so the components
    // page is shown.
    wizard.NameEdit.SetText("Ada");
    wizard.CustomRadioButton.SetChecked(true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        EXPECT_EQ(Sheet(), step.sheet);
        EXPECT_EQ(Caption(), step.caption);
        EXPECT_EQ(wizard.BackButton.Enabled(), step.back);
        EXPECT_EQ(wizard.NextButton.Enabled(), step.next);
        // The licence page keeps Next off until Yes is checked.
        if (step.sheet == 2) {
            EXPECT_EQ(wizard.RichEdit11.Text(), "The licence text.\r\n");
            wizard.YesRadioButton.SetChecked(true);
            EXPECT_TRUE(wizard.NextButton.Enabled());
        }
        wizard.NextButtonClick();
    }
    // After ten Nexts the copy page is in view with its timer on. The timer is never fired, so
    // nothing is copied.
    EXPECT_EQ(Sheet(), 10);
    EXPECT_EQ(Caption(), "Copying Files");
    EXPECT_TRUE(wizard.CopyFilesTimer.TimerEnabled());
    std::vector<std::string> shown;
    // rfind at position 0 tests for the prefix. There is one Show Screen line per page shown, ten
    // in all.
    for (const std::string& line : wizard.LogLines())
        if (line.rfind("Show Screen: ", 0) == 0) shown.push_back(line);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "Show Screen: Welcome");
    EXPECT_EQ(shown.back(), "Show Screen: Confirm Setup Settings");
}

// Typical is the starting choice. Next from Setup Type skips to Confirm, and Back from Confirm
// skips the components page too.
TEST_F(WizardTest, TypicalSkipsTheComponentsPageBothWaysAndCustomShowsIt) {
    TSDialogForm& wizard = Open("SET_DIALOGS(SetupTypeDlg,CustomDlg,ConfirmSetupDlg)\r\n");
    wizard.NextButtonClick();
    EXPECT_EQ(Caption(), "Confirm Setup Settings");
    wizard.BackButtonClick();
    EXPECT_EQ(Caption(), "Setup Type");
    wizard.CustomRadioButton.SetChecked(true);
    wizard.NextButtonClick();
    EXPECT_EQ(Caption(), "Select Components");
}

// The skip is tied to CustomDlg as written: in lower case the page is shown even under Typical.
TEST_F(WizardTest, ComponentsPageInLowerCaseIsShownEvenForTypical) {
    TSDialogForm& wizard = Open("SET_DIALOGS(SetupTypeDlg,customdlg,ConfirmSetupDlg)\r\n");
    wizard.NextButtonClick();
    EXPECT_EQ(Caption(), "Select Components");
}

TEST_F(WizardTest, EmptyUserNameIsRefusedWithItsMessage) {
    TSDialogForm& wizard =
        Open("SET_DIALOGS(UserInformationDlg,ConfirmSetupDlg)\r\nSET_REQUEST_USER_NAME\r\n"
             "SET_REQUEST_COMPANY_NAME\r\n");
    // A name made only of blanks counts as empty.
    wizard.NameEdit.SetText("   ");
    wizard.CompanyEdit.SetText("Korvan");
    wizard.NextButtonClick();
    ASSERT_EQ(Boxes().size(), 1u);
    // The box lays the text out with its own margins.
    EXPECT_NE(Boxes()[0].text.find("Please enter User Name!"), std::string::npos);
    EXPECT_EQ(Boxes()[0].caption, "Error");
    EXPECT_EQ(Caption(), "User Information");
    // The page stays and focus goes back to the refused field.
    EXPECT_TRUE(wizard.NameEdit.Focused());

    wizard.NameEdit.SetText("Ada");
    wizard.CompanyEdit.SetText("");
    wizard.NextButtonClick();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[1].text.find("Please enter Company Name!"), std::string::npos);

    wizard.CompanyEdit.SetText("Korvan");
    wizard.NextButtonClick();
    EXPECT_EQ(Caption(), "Confirm Setup Settings");
    // The summary lists the target, an empty menu entry line because no folder was set, and the
    // user fields aligned with tabs.
    EXPECT_EQ(wizard.Memo1.Lines(),
              (std::vector<std::string>{"Target Directory", "   " + target_, "",
                                        "Start/Program Menu Entry:", "   ", "",
                                        "User Information:", "   Name:    \tAda",
                                        "   Company: \tKorvan"}));
    EXPECT_EQ(wizard.StatusPanel.Caption(), "Click NEXT to begin copying files...");
}

// With only the company field asked for, it takes the name field's place.
TEST_F(WizardTest, HiddenNameFieldMovesTheCompanyFieldUp) {
    TSDialogForm& wizard = Open("SET_DIALOGS(UserInformationDlg)\r\nSET_REQUEST_COMPANY_NAME\r\n");
    EXPECT_FALSE(wizard.NameEdit.Visible());
    EXPECT_EQ(wizard.NameEdit.Text(), "");
    EXPECT_TRUE(wizard.CompanyEdit.Visible());
    EXPECT_EQ(wizard.CompanyEdit.Top(), wizard.NameEdit.Top());
}

// In the exit question mrCancel is Resume and mrOk is Exit, as
// ExitSetupDialogShowsItsTextsAndAnswers shows.
TEST_F(WizardTest, CancelAnsweredWithResumeStaysAndWithExitCloses) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg,LicenseDlg)\r\n");
    wizard.SetVisible(true);
    interaction_.QueueModalResult(ui::mrCancel);
    wizard.CancelButtonClick();
    EXPECT_TRUE(wizard.Visible());
    EXPECT_FALSE(wizard.Session().exitConfirmed);
    EXPECT_FALSE(wizard.Run().StopRequested());

    interaction_.QueueModalResult(ui::mrOk);
    wizard.CancelButtonClick();
    EXPECT_FALSE(wizard.Visible());
    EXPECT_TRUE(wizard.Session().exitConfirmed);
    EXPECT_TRUE(wizard.Session().wizardClosed);
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Cancelled);
    // Each of the two clicks asked once.
    EXPECT_EQ(interaction_.CallsOf("ShowModal").size(), 2u);
}

TEST_F(WizardTest, ExitDuringTheRunWaitsForTheRunToReturn) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\n");
    wizard.SetVisible(true);
    // runInProgress is set directly, so the wizard behaves as if a run were under way.
    wizard.Run().runInProgress = true;
    interaction_.QueueModalResult(ui::mrOk);
    wizard.CancelButtonClick();
    EXPECT_TRUE(wizard.Run().StopRequested());
    EXPECT_TRUE(wizard.Visible());
    // Instead of closing, the wizard switches StopTimer on to poll for the run's end.
    EXPECT_TRUE(wizard.StopTimer.TimerEnabled());
    // A tick while the run is still in progress keeps the window.
    wizard.StopTimerTimer();
    EXPECT_TRUE(wizard.Visible());
    wizard.Run().runInProgress = false;
    // The first tick after the run ends closes the window.
    wizard.StopTimerTimer();
    EXPECT_FALSE(wizard.Visible());
    // The ticks do not ask the question again.
    EXPECT_EQ(interaction_.CallsOf("ShowModal").size(), 1u);
}

TEST_F(WizardTest, CompletePageFinishesWithoutTheQuestionAndHandsOverTheLaunch) {
    TSDialogForm& wizard =
        Open("SET_DIALOGS(CompleteDlg)\r\nSET_PROPOSE_LAUNCH\r\nSET_PROPOSE_LAUNCH_CHECKED\r\n"
             "SET_PROG_EXE_NAME(<Application Folder>\\\\Korvan.exe)\r\n"
             "SET_START_PROGRAM_DORI_WORKDIR(<Application Folder>)\r\n");
    wizard.SetVisible(true);
    EXPECT_EQ(Caption(), "Setup Complete");
    EXPECT_FALSE(wizard.CancelButton.Visible());
    EXPECT_EQ(wizard.NextButton.Caption(), "&Finish");
    EXPECT_FALSE(wizard.BackButton.Enabled());
    EXPECT_TRUE(wizard.LaunchCheckBox.Checked());
    // Arriving on Complete already counts as exit confirmed, so Finish asks nothing.
    EXPECT_TRUE(wizard.Session().exitConfirmed);
    wizard.NextButtonClick();
    EXPECT_FALSE(wizard.Visible());
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Completed);
    EXPECT_EQ(wizard.Run().afterSetup.launchProgram, target_ + "\\Korvan.exe");
    EXPECT_EQ(wizard.Run().afterSetup.launchWorkDir, target_ + "\\");
    EXPECT_TRUE(interaction_.CallsOf("ShowModal").empty());
}

TEST_F(WizardTest, RestartVariantHidesTheLaunchChoiceButKeepsItChecked) {
    TSDialogForm& wizard = Open("SET_DIALOGS(CompleteDlg)\r\nSET_PROPOSE_LAUNCH\r\n"
                                "SET_PROPOSE_LAUNCH_CHECKED\r\nSET_PROPOSE_RESTART\r\n");
    // The script alone sets restartNeeded; no run has taken place.
    EXPECT_TRUE(wizard.Run().restartNeeded);
    EXPECT_TRUE(wizard.GroupBox2.Visible());
    EXPECT_FALSE(wizard.LaunchCheckBox.Visible());
    EXPECT_TRUE(wizard.LaunchCheckBox.Checked());
    EXPECT_TRUE(wizard.RadioButton1.Checked());
    // The restart group takes the launch box's place, and the readme box sits 30 above it.
    EXPECT_EQ(wizard.GroupBox2.Top(), wizard.LaunchCheckBox.Top());
    EXPECT_EQ(wizard.DisplayReadmeCheckBox.Top(), wizard.LaunchCheckBox.Top() - 30);
    EXPECT_NE(wizard.RichEdit5.Text().find("Before you can use the program, you must restart"),
              std::string::npos);
}

// With no pages the outcome stays Cancelled until the first Next ends the wizard as Completed.
TEST_F(WizardTest, EmptyPageListFinishesAtTheFirstNext) {
    TSDialogForm& wizard = Open("");
    wizard.SetVisible(true);
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Cancelled);
    wizard.NextButtonClick();
    EXPECT_FALSE(wizard.Visible());
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Completed);
}

// A name with no page ends the wizard when it is reached, so LicenseDlg behind it is never shown.
TEST_F(WizardTest, UnknownPageNameFinishesThere) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg,NoSuchDlg,LicenseDlg)\r\n");
    wizard.SetVisible(true);
    wizard.NextButtonClick();
    EXPECT_FALSE(wizard.Visible());
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Completed);
}

TEST_F(WizardTest, SilentSetupStartsTheRunOnTheCopyPageAndClosesAfterIt) {
    TSDialogForm& wizard = Open(std::string(kAllPages) + "SET_SILENT_SETUP\r\n", false);
    wizard.SetVisible(true);
    // Without FormShow, silent setup already has the copy page in view with its timer on.
    EXPECT_EQ(Sheet(), 10);
    EXPECT_TRUE(wizard.CopyFilesTimer.TimerEnabled());
    // One synchronous tick runs the copy, switches the timer off and creates the target.
    wizard.CopyFilesTimerTimer();
    EXPECT_FALSE(wizard.CopyFilesTimer.TimerEnabled());
    EXPECT_TRUE(DirectoryExists(target_));
    // The close asked for at the end of the run waits for the run to return, and no longer.
    EXPECT_FALSE(wizard.StopTimer.TimerEnabled());
    EXPECT_FALSE(wizard.Visible());
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Completed);
}

TEST_F(WizardTest, HiddenWizardIsPlacedAlmostWhollyOffScreen) {
    // When hidden, whatever SET_DIALOG_LOCATION says, only 5 pixels of the window stay on screen
    // at the top and left; a window 500 wide, for example, gets left -495.
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\nSET_DIALOG_LOCATION(|Top/Left|7|9|)\r\n",
                                false);
    // The placement area is left 100, top 50, right 900, bottom 650.
    RECT area = {100, 50, 900, 650};
    wizard.SetPlacementArea(&area);
    wizard.SetHidden(true);
    wizard.FormShow();
    RECT window;
    GetWindowRect(wizard.Handle(), &window);
    EXPECT_EQ(window.left, 5 - (window.right - window.left));
    EXPECT_EQ(window.top, 5 - (window.bottom - window.top));
}

TEST_F(WizardTest, DialogLocationPlacesTheWindowInItsArea) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\nSET_DIALOG_LOCATION(|Top/Left|7|9|)\r\n",
                                false);
    RECT area = {100, 50, 900, 650};
    wizard.SetPlacementArea(&area);
    wizard.FormShow();
    RECT window;
    GetWindowRect(wizard.Handle(), &window);
    // Top/Left with 7 and 9 offsets the window from the area's corner: 100 + 7 = 107 and 50 + 9 =
    // 59.
    EXPECT_EQ(window.left, 107);
    EXPECT_EQ(window.top, 59);
}

TEST_F(WizardTest, ShortcutPageHidesUnnamedBoxesAndClosesUp) {
    TSDialogForm& wizard = Open("SET_DIALOGS(ShortcutsDlg)\r\nSET_DESKTOP_DORI_NAME(^Korvan)\r\n"
                                "SET_STARTUP_DORI_NAME(Korvan Agent)\r\n");
    // Boxes for places the script gives no name are hidden.
    EXPECT_FALSE(wizard.StartMenuCheckBox.Visible());
    EXPECT_TRUE(wizard.DesktopCheckBox.Visible());
    EXPECT_TRUE(wizard.DesktopCheckBox.Checked());
    EXPECT_FALSE(wizard.SendToCheckBox.Visible());
    EXPECT_TRUE(wizard.StartUpCheckBox.Visible());
    // The visible boxes close up: Desktop takes Start Menu's slot, and Start Up takes the next
    // one, 26 below.
    EXPECT_EQ(wizard.DesktopCheckBox.Top(), wizard.StartMenuCheckBox.Top());
    EXPECT_EQ(wizard.StartUpCheckBox.Top(), wizard.StartMenuCheckBox.Top() + 26);
    // The desktop name is kept without its leading ^, and its box starts checked.
    EXPECT_EQ(wizard.LinkNames()[1], "Korvan");
    EXPECT_EQ(wizard.DesktopCheckBox.Caption(), "Create Shortcut on the Desktop");
}

TEST_F(WizardTest, SelectionFollowsTheSetupType) {
    TSDialogForm& wizard =
        Open("SET_DIALOGS(SetupTypeDlg,CustomDlg)\r\nSET_SHOW_COMPACT_SETUP\r\n"
             "SET_GROUP_DATA(Program|1024|1|1|10|The program\\nitself|1)\r\n"
             "SET_GROUP_DATA(Samples|x|1|0|5|Sample pages|0)\r\n"
             "SET_GROUP_DATA(Help|512|0|0|n|Help pages|1)\r\n");
    EXPECT_EQ(wizard.SetupTypeName(), "Typical");
    // A mask holds one digit per group, in script order. Typical's 110 matches each group's third
    // field, Compact's 100 the fourth and Custom's 101 the last.
    EXPECT_EQ(wizard.SelectionMask(), "110");
    EXPECT_EQ(wizard.SelectedGroupNames(), "|Program|Samples|");
    // ProgressTotal adds the fifth fields of the Typical groups, 10 + 5 = 15; Help's n is not
    // counted.
    EXPECT_EQ(wizard.ProgressTotal(), 15);
    wizard.CompactRadioButton.SetChecked(true);
    EXPECT_EQ(wizard.SelectionMask(), "100");
    wizard.CustomRadioButton.SetChecked(true);
    EXPECT_EQ(wizard.SelectionMask(), "101");
    // Custom picks Program and Help, whose second fields add to 1024 + 512 = 1536, and 1536 / 1024
    // gives the 1.5.
    EXPECT_DOUBLE_EQ(wizard.RequiredSize(false, SizeUnit::MB), 1.5);
    wizard.RefreshSpaceFigures();
    EXPECT_EQ(wizard.Label24.Caption(), "1.50 MB");
    wizard.NextButtonClick();
    EXPECT_EQ(wizard.ListView1.ItemIndex(), 0);
    // The \n in the group description shows as a CRLF line break.
    EXPECT_EQ(wizard.Memo4.Text(), "The program\r\nitself");
}

// /DIR, /TYPE and /COMPONENTS: the pages start with what the command line chose, and the run
// takes it from them.
TEST_F(WizardTest, PresetChoicesWinOverWhatTheScriptStartsWith) {
    const std::string groups = "SET_DIALOGS(SetupTypeDlg,CustomDlg)\r\nSET_SHOW_COMPACT_SETUP\r\n"
                               "SET_GROUP_DATA(Program|1024|1|1|10|The program|1)\r\n"
                               "SET_GROUP_DATA(Samples|512|1|0|5|Sample pages|0)\r\n"
                               "SET_GROUP_DATA(Help|512|0|0|2|Help pages|1)\r\n";
    struct Case {
        SetupType type;
        std::vector<bool> ticked;
        const char* typeName;
        const char* mask;
        const char* names;
    };
    // None keeps the script's start. A ticked list counts only with Custom, as the last row, which
    // keeps Typical's mask, shows.
    const Case cases[] = {
        {SetupType::None, {}, "Typical", "110", "|Program|Samples|"},
        {SetupType::Compact, {}, "Compact", "100", "|Program|"},
        {SetupType::Custom, {}, "Custom", "101", "|Program|Help|"},
        {SetupType::Custom, {false, true, false}, "Custom", "010", "|Samples|"},
        {SetupType::Typical, {false, false, true}, "Typical", "110", "|Program|Samples|"},
    };
    for (const Case& c : cases) {
        // Reset for each case so one case's choices do not carry into the next; each Open replaces
        // the wizard.
        preset_ = TPresetChoices();
        preset_.setupType = c.type;
        preset_.groups = c.ticked;
        preset_.targetDir = scratch_ / "Any Folder";
        TSDialogForm& wizard = Open(groups);
        const TRunChoices run = wizard.RunChoices();
        EXPECT_EQ(run.setupTypeName, c.typeName) << c.mask;
        EXPECT_EQ(wizard.SelectionMask(), c.mask) << c.typeName;
        EXPECT_EQ(run.groupNames, c.names) << c.mask;
        // The preset folder wins over the script's target_, both in the edit and in the run's
        // choices.
        EXPECT_EQ(wizard.TargetDirEdit.Text(), scratch_ / "Any Folder");
        EXPECT_EQ(run.targetDir, scratch_ / "Any Folder");
    }
}

// /NORESTART: Finish on the restart variant of the Complete page, with "restart now" chosen,
// does not restart; the exit code tells that the restart is still to come.
TEST_F(WizardTest, NoRestartLeavesTheRestartChoiceUndone) {
    preset_.noRestart = true;
    TSDialogForm& wizard = Open("SET_DIALOGS(CompleteDlg)\r\nSET_PROPOSE_RESTART\r\n");
    wizard.SetVisible(true);
    ASSERT_TRUE(wizard.GroupBox2.Visible());
    // Restart now is chosen from the start.
    ASSERT_TRUE(wizard.RadioButton1.Checked());
    wizard.NextButtonClick();
    EXPECT_FALSE(wizard.Visible());
    // Finish left the restart unstarted, but restartNeeded stays set, so FinalOutcome gives
    // RestartNeeded.
    EXPECT_FALSE(wizard.Session().restartStarted);
    EXPECT_TRUE(wizard.Run().restartNeeded);
    EXPECT_EQ(FinalOutcome(wizard.Run().outcome, wizard.Run().restartNeeded),
              SetupOutcome::RestartNeeded);
}

// Lines logged before the wizard had a log (the boxes an unattended start-up answered) follow
// its header; later ones go straight in, and none once the wizard is gone.
TEST_F(WizardTest, WaitingLogLinesFollowTheHeader) {
    TSetupSession session;
    session_ = &session;
    // A line logged before any wizard existed.
    session.waitingLogLines = {"Answered unattended: [Error] early -> OK"};
    preset_.logPath = scratch_ / "elsewhere.log";
    Open("SET_DIALOGS(WelcomeDlg)\r\nSET_CREATE_SETUP_LOG\r\n");
    // The wizard installs addLogLine on the session it was given.
    ASSERT_TRUE(static_cast<bool>(session.addLogLine));
    session.addLogLine("Answered unattended: [Attention] later -> OK");
    const std::vector<std::string> log = testsupport::ReadCrLfLines(scratch_ / "elsewhere.log");
    ASSERT_GE(log.size(), 12u);
    EXPECT_EQ(log[0], "Setup Log of: Korvan Suite");
    // The waiting line follows the header at index 10, and the waiting list is emptied.
    EXPECT_EQ(log[10], "Answered unattended: [Error] early -> OK");
    EXPECT_EQ(log.back(), "Answered unattended: [Attention] later -> OK");
    EXPECT_TRUE(session.waitingLogLines.empty());
    // With logPath set, nothing goes to the target.
    EXPECT_FALSE(FileExists(target_ + "\\Setup.log"));
    wizard_.reset();
    // Destroying the wizard clears the hook, so later lines reach no destroyed wizard.
    EXPECT_FALSE(static_cast<bool>(session.addLogLine));
}

TEST_F(WizardTest, EveryGroupIsInstalledWithoutTypeAndComponentsPages) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\n"
                                "SET_GROUP_DATA(Program|1024|0|0|10|The program|0)\r\n");
    EXPECT_EQ(wizard.SetupTypeName(), "Custom");
    EXPECT_TRUE(wizard.ListView1.Checked(0));
    EXPECT_EQ(wizard.SelectionMask(), "1");
}

TEST_F(WizardTest, AssociationRowsShowExtensionAndDescriptionAndStartTicked) {
    const std::string record = "|Korvan.Settings|Korvan settings|.kvs||<Application Folder>x||||";
    TSDialogForm& wizard = Open("SET_DIALOGS(AssociateDlg)\r\nSET_ADD_ASSOCIATION_ITEM(" + record + ")\r\n");
    ASSERT_EQ(wizard.ListView2.ItemCount(), 1);
    EXPECT_EQ(wizard.ListView2.Cell(0, 0), "  .kvs");
    EXPECT_EQ(wizard.ListView2.Cell(0, 1), "Korvan settings");
    EXPECT_EQ(wizard.ListView2.Cell(0, 2), record);
    EXPECT_TRUE(wizard.ListView2.Checked(0));
    EXPECT_NE(wizard.RichEdit6.Text().find("Korvan Suite"), std::string::npos);
}

TEST_F(WizardTest, SetupLogHoldsTheHeaderAndEveryLineOnceTheTargetExists) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg,LicenseDlg)\r\nSET_CREATE_SETUP_LOG\r\n"
                                "SET_PROG_VERSION(1.2)\r\n");
    // Before the target folder exists, there is nothing there to read.
    EXPECT_EQ(ReadFileBytes(target_ + "\\Setup.log"), "");
    CreateDirectoryA(target_.c_str(), nullptr);
    // Once the folder exists, the next line writes out the header and every waiting line ahead of
    // itself.
    wizard.AddLogLine("Create Target Directory: " + target_);
    // A line starting with two backslashes and x is joined to the line before without that prefix,
    // which gives "Create Target Directory: target ... TRUE" on one line.
    wizard.AddLogLine("\\\\x ... TRUE");
    const std::string log = ReadFileBytes(target_ + "\\Setup.log");
    // The header holds the product name, the SET_PROG_VERSION value, a blank line and then the
    // Date line.
    EXPECT_EQ(log.rfind("Setup Log of: Korvan Suite\r\nVersion: 1.2\r\n\r\nDate: ", 0), 0u);
    EXPECT_NE(log.find("\r\nExecute Before Dialogs\r\nShow Screen: Welcome\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\nCreate Target Directory: " + target_ + " ... TRUE\r\n"),
              std::string::npos);
}

// The header is logged before the directory page has a target: with none, the lines wait in
// memory instead of going to "\Setup.log", the root of whatever drive is current.
TEST_F(WizardTest, WithoutATargetDirectoryTheLogWaitsInMemory) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\nSET_CREATE_SETUP_LOG\r\n");
    // An empty target gives an empty log path, so lines are held instead of written to the root of
    // the current drive.
    wizard.TargetDirEdit.SetText("");
    EXPECT_EQ(wizard.SetupLogPath(), "");
    wizard.AddLogLine("Without a target");
    wizard.TargetDirEdit.SetText(target_);
    CreateDirectoryA(target_.c_str(), nullptr);
    // Once a target exists, the held line is written before the new one.
    wizard.AddLogLine("With a target");
    const std::string log = ReadFileBytes(target_ + "\\Setup.log");
    EXPECT_EQ(log.rfind("Setup Log of: Korvan Suite\r\n", 0), 0u);
    EXPECT_NE(log.find("\r\nWithout a target\r\nWith a target\r\n"), std::string::npos);
}

TEST_F(WizardTest, ReadmeIsShownAtFinishWhenChosen) {
    WriteFileBytes(scratch_ / "ReadMe.txt", "Read me first.\r\n");
    TSDialogForm& wizard = Open("SET_DIALOGS(CompleteDlg)\r\nSET_PROPOSE_README\r\n"
                                "SET_PROPOSE_README_CHECKED\r\nSET_README_FILE_NAME_2(ReadMe.txt)\r\n");
    wizard.SetVisible(true);
    // Answers the readme window that Finish opens.
    interaction_.QueueModalResult(ui::mrOk);
    wizard.NextButtonClick();
    const auto modal = interaction_.CallsOf("ShowModal");
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0].caption, "Readme");
}

TEST_F(WizardTest, BrowseStartsAtTheNearestExistingFolder) {
    TSDialogForm& wizard = Open("SET_DIALOGS(DestinationDlg)\r\n");
    // a\b\c does not exist under scratch, so the browse starts at the nearest existing folder, the
    // scratch root. The queued folder is the answer and fills the edit.
    wizard.TargetDirEdit.SetText(scratch_ / "a\\b\\c");
    interaction_.QueueFolder("C:\\Chosen");
    wizard.BrowseButtonClick();
    const auto calls = interaction_.CallsOf("BrowseForFolder");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, "Select Destination Directory");
    EXPECT_EQ(calls[0].detail, scratch_.Path());
    EXPECT_EQ(wizard.TargetDirEdit.Text(), "C:\\Chosen");
}

TEST_F(WizardTest, RightToLeftLanguageTurnsTheTextsAndMovesTheControls) {
    WriteFileBytes(scratch_ / "Hebrew.lng",
                   "[General]\r\nLangID=13\r\nCharset=177\r\n[UserInfo]\r\ns11=Shem:\r\n");
    // Hebrew letters of code page 1255 outnumber the Latin ones: the licence reads right to left.
    WriteFileBytes(scratch_ / "License.txt", "\xE0\xE1\xE2\xE3 \xE4\xE5 ok\r\n");
    TScript language;
    // Selects the language file by name from the scratch folder.
    language.LoadText("SET_LANG_FLAG(2)\r\nSET_LANG_NAMES(|Hebrew|)\r\n");
    LoadLanguageFrom(language, scratch_.Path());
    // Its destructor reloads the default language when the test ends, even after a failed ASSERT.
    struct Restore {
        ~Restore() { LoadLanguageFrom(TScript(), "C:\\"); }
    } restore;
    ASSERT_EQ(LangCharset(), 177);
    TSDialogForm& wizard = Open("SET_DIALOGS(UserInformationDlg,DestinationDlg)\r\n"
                                "SET_REQUEST_USER_NAME\r\nSET_LICENSE_FILE_NAME(License.txt)\r\n");
    EXPECT_TRUE(wizard.RichEdit9.RightToLeft());
    EXPECT_TRUE(wizard.RichEdit11.RightToLeft());
    EXPECT_EQ(wizard.Label11.Caption(), "Shem:");
    // The right-to-left reading style goes to the label but not to the Next button.
    EXPECT_NE(GetWindowLongPtrA(wizard.Label11.Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING, 0);
    EXPECT_EQ(GetWindowLongPtrA(wizard.NextButton.Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING, 0);
    // The label is right-aligned: its right edge falls at 8 plus the rich edit's width.
    EXPECT_EQ(wizard.Label11.Left(), 8 + wizard.RichEdit9.Width() - wizard.Label11.Width());
    // The figures change sides: the texts on the right, the numbers on the left. The language
    // file has no text for them, so the page's own default shows.
    EXPECT_EQ(wizard.Label24.Caption(), "Space required in drive:");
    EXPECT_EQ(wizard.Label22.Caption(), "0.000 MB");
}

// A Hebrew rich-text readme carries its letters as escapes: the direction follows the letters
// the reader sees, not the bytes of the markup.
TEST_F(WizardTest, RightToLeftRichTextIsToldByItsLoadedLetters) {
    WriteFileBytes(scratch_ / "Hebrew.lng", "[General]\r\nLangID=13\r\nCharset=177\r\n");
    WriteFileBytes(scratch_ / "ReadMe.rtf",
                   "{\\rtf1\\ansi\\ansicpg1255{\\fonttbl{\\f0\\fcharset177 Arial;}}\\f0 "
                   "\\'e0\\'e1\\'e2\\'e3 \\'e4\\'e5\\'e6 ok}");
    // A plain licence beside it stays left to right.
    WriteFileBytes(scratch_ / "License.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Plain terms}");
    TScript language;
    language.LoadText("SET_LANG_FLAG(2)\r\nSET_LANG_NAMES(|Hebrew|)\r\n");
    LoadLanguageFrom(language, scratch_.Path());
    struct Restore {
        ~Restore() { LoadLanguageFrom(TScript(), "C:\\"); }
    } restore;
    ASSERT_EQ(LangCharset(), 177);
    TSDialogForm& wizard = Open("SET_DIALOGS(ReadmeDlg,LicenseDlg)\r\n"
                                "SET_README_FILE_NAME(ReadMe.rtf)\r\n"
                                "SET_LICENSE_FILE_NAME(License.rtf)\r\n");
    EXPECT_TRUE(wizard.RichEdit12.RightToLeft());
    // The text is still loaded, so the direction was decided after loading.
    EXPECT_NE(wizard.RichEdit12.Text().find("ok"), std::string::npos);   // still loaded
    EXPECT_FALSE(wizard.RichEdit11.RightToLeft());
}

// The window must not appear in the middle of the screen and then jump to its place.
TEST_F(WizardTest, TheWizardIsInItsPlaceWhenItFirstAppears) {
    TSDialogForm& wizard = Open("SET_DIALOGS(WelcomeDlg)\r\nSET_DIALOG_LOCATION(|Top/Left|7|9|)\r\n",
                                false);
    RECT area = {100, 50, 900, 650};
    wizard.SetPlacementArea(&area);
    // These are statics because the hook procedure cannot capture locals.
    static HWND watched = nullptr;
    static RECT shownAt = {};
    watched = wizard.Handle();
    // -1 marks that no show was seen, which fails the checks below.
    shownAt = RECT{-1, -1, -1, -1};
    struct Hook {
        static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
            const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
            // Records the rectangle at the moment the window is told to show, before any later
            // move.
            if (code == HC_ACTION && call->hwnd == watched && call->message == WM_SHOWWINDOW &&
                call->wParam) {
                GetWindowRect(watched, &shownAt);
            }
            return CallNextHookEx(nullptr, code, wParam, lParam);
        }
    };
    // Hooks only this thread's window procedure calls, and is removed right after Show.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, &Hook::Watch, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    wizard.Show();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(shownAt.left, 107);
    EXPECT_EQ(shownAt.top, 59);
}

TEST_F(WizardTest, TheCompanyLinkIsThereOnlyWithAnAddress) {
    TSDialogForm& linked = Open("SET_DIALOGS(WelcomeDlg)\r\nSET_COMPANY_URL(http://www.korvan.com)\r\n");
    linked.SetVisible(true);
    EXPECT_TRUE(linked.CompanyUrlLabel.Visible());
    EXPECT_EQ(linked.CompanyUrlLabel.Hint(), "http://www.korvan.com");
    linked.CompanyUrlLabelClick();
    ASSERT_EQ(interaction_.CallsOf("ShellOpen").size(), 1u);

    TSDialogForm& plain = Open("SET_DIALOGS(WelcomeDlg)\r\n");
    plain.SetVisible(true);
    EXPECT_FALSE(plain.CompanyUrlLabel.Visible());
    // Clicking without an address opens nothing: the ShellOpen count stays at one.
    plain.CompanyUrlLabelClick();
    EXPECT_EQ(interaction_.CallsOf("ShellOpen").size(), 1u);   // no empty target for the shell
}

TEST_F(WizardTest, ExitSetupDialogShowsItsTextsAndAnswers) {
    TExitSetupForm dialog;
    // Created with no owner window; the texts come from the built-in language the fixture loads.
    ASSERT_TRUE(dialog.CreateExitDialog(nullptr));
    EXPECT_EQ(dialog.Caption(), "Exit Setup");
    EXPECT_EQ(dialog.ClientWidth(), 395);
    EXPECT_EQ(dialog.ClientHeight(), 178);
    EXPECT_EQ(dialog.Memo1.Text().rfind("Setup is not complete. If you quit the Setup program now", 0),
              0u);
    EXPECT_NE(dialog.Memo1.Text().find("\r\n\r\nYou may run the Setup program"), std::string::npos);
    EXPECT_EQ(dialog.Resume.Caption(), "&Resume");
    EXPECT_EQ(dialog.Exit.Caption(), "E&xit Setup");
    // Exit gives mrOk and Resume gives mrCancel, the same answers the other tests queue.
    dialog.ExitClick();
    EXPECT_EQ(dialog.ModalResult(), ui::mrOk);
    dialog.ResumeClick();
    EXPECT_EQ(dialog.ModalResult(), ui::mrCancel);
}

TEST_F(WizardTest, AvailableSpaceOfAnUnknownDriveReadsZero) {
    TSDialogForm& wizard = Open("SET_DIALOGS(DestinationDlg)\r\n");
    // A share path gives zero for both figures.
    wizard.TargetDirEdit.SetText("\\\\server\\share\\App");
    wizard.RefreshSpaceFigures();
    EXPECT_EQ(wizard.Label24.Caption(), "0.000 MB");
    EXPECT_EQ(wizard.Label25.Caption(), "0.000 MB");
    wizard.TargetDirEdit.SetText("");
    wizard.RefreshSpaceFigures();
    // With an empty target, Label25 shows 0.0 without a unit.
    EXPECT_EQ(wizard.Label25.Caption(), "0.0");
}

}  // namespace
