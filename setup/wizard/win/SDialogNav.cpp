// TSDialogForm: preparation, the page list and navigation, finishing and closing.
#include "CopyBar.h"
#include "Ctrls.h"
#include "ExitSetup.h"
#include "FolderMacros.h"
#include "Global.h"
#include "MsgBox.h"
#include "ReadMe.h"
#include "SDialog.h"
#include "SLang.h"
#include "SScript.h"
#include "ShortcutBoxes.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UserInteraction.h"
#include "Utils.h"
#include "Wait.h"
#include "WizardPages.h"

namespace setup {

using namespace installer;

// --- preparation -----------------------------------------------------------------------------

void TSDialogForm::PrepareWizard() {
    // Construction order matters here. The machine takes the execution library by reference, and
    // the run sequence takes the machine, so each must exist before the next one is made.
    ExecDll = std::make_unique<TExecDll>(Handle());
    const std::string library = Script->Text(ScriptCommand::SET_EXECUTION_DLL_NAME);
    // Entries are loaded only when the script names a library; otherwise ExecDll is left without
    // any.
    if (!library.empty()) ExecDll->LoadEntries(SourceFile(library), true, true);
    machine_ = std::make_unique<TWindowsMachine>(*ExecDll);
    run_ = std::make_unique<TRunSequence>(*Script, Run(), *machine_, *this);
    // The header is written before the waiting lines are taken over, so those lines follow it in
    // the log.
    WriteLogHeader();
    TakeOverWaitingLogLines();
    FillTexts();
    LoadLicenseAndReadme();
    // A preset target directory wins over the script's setting, whose text first has its path
    // macros expanded.
    TargetDirEdit.SetText(presetDirs_.target.empty()
                              ? machine_->ExpandPathMacros(Script->Text(ScriptCommand::SET_TARGET_DIR))
                              : presetDirs_.target);
    ProgramShortCutEdit.SetText(Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_FOLDER));
    // linkSettings, boxes and linkNames_ are paired by index: 0 is the start menu, 1 the desktop,
    // 2 SendTo and 3 StartUp. The shortcut code elsewhere relies on this order.
    const ScriptCommand linkSettings[4] = {
        ScriptCommand::SET_START_MENU_DORI_NAME, ScriptCommand::SET_DESKTOP_DORI_NAME,
        ScriptCommand::SET_SENDTO_DORI_NAME, ScriptCommand::SET_STARTUP_DORI_NAME};
    ui::CheckBox* boxes[4] = {&StartMenuCheckBox, &DesktopCheckBox, &SendToCheckBox,
                              &StartUpCheckBox};
    for (int i = 0; i < 4; ++i) {
        const TLinkName link = ParseLinkName(Script->Text(linkSettings[i]));
        linkNames_[i] = link.name;
        // A setting can only tick its box here, never clear it, so a box that is already ticked
        // stays ticked.
        if (link.checked) boxes[i]->SetChecked(true);
    }
    // The setup types and the component list are built first. ApplyPresetChoices runs last so that
    // preset choices overwrite the script's defaults and find the component rows already filled.
    LayOutSetupTypes();
    FillComponentList();
    FillAssociationList();
    FillUserFields();
    ApplyPresetChoices();
}

// From its header on, Setup.log takes the lines that come from outside the wizard: those
// that waited for it first.
void TSDialogForm::TakeOverWaitingLogLines() {
    TSetupSession& session = Session();
    // From here on, every line sent through the session goes straight to the form's log.
    session.addLogLine = [this](const std::string& line) { AddLogLine(line); };
    // The waiting lines are replayed in their order and then cleared, so none is written twice.
    for (const std::string& line : session.waitingLogLines) AddLogLine(line);
    session.waitingLogLines.clear();
}

void TSDialogForm::SetRunTimeDirs() {
    // Each of the three run-time directory slots, numbered from 1, takes its own script setting.
    SetRunTimeDirSpec(1, Script->Text(ScriptCommand::SET_RUN_TIME_DIR_1));
    SetRunTimeDirSpec(2, Script->Text(ScriptCommand::SET_RUN_TIME_DIR_2));
    SetRunTimeDirSpec(3, Script->Text(ScriptCommand::SET_RUN_TIME_DIR_3));
}

bool TSDialogForm::SetupStartStep() {
    // The machine gets all three directories, without trailing slashes, before the first execute
    // event runs.
    machine_->SetInstallDirs(TargetDir(false), CommonDir(false), AuxiliaryDir(false));
    AddLogLine("Execute Before Dialogs");
    return RunExecuteEvent('1');
}

// --- directories -----------------------------------------------------------------------------

std::string TSDialogForm::TargetDir(bool withSlash) const {
    // A directory of an earlier installation wins over what is typed on the page.
    const std::string dir = presetDirs_.target.empty() ? TargetDirEdit.Text() : presetDirs_.target;
    // withSlash decides whether the result ends in a separator, so TargetDir(true) followed by a
    // file name forms a full path.
    return NormalizeDir(dir, withSlash);
}

std::string TSDialogForm::CommonDir(bool withSlash) const {
    // As with the target, a preset directory wins. Otherwise the script's common directory is
    // expanded again on every call, since no result is kept.
    const std::string dir = presetDirs_.common.empty()
                                ? machine_->ExpandPathMacros(Script->Text(ScriptCommand::SET_COMMON_DIR))
                                : presetDirs_.common;
    return NormalizeDir(dir, withSlash);
}

std::string TSDialogForm::AuxiliaryDir(bool withSlash) const {
    const std::string dir = presetDirs_.auxiliary.empty()
                                ? machine_->ExpandPathMacros(Script->Text(ScriptCommand::SET_AUX_DIR))
                                : presetDirs_.auxiliary;
    return NormalizeDir(dir, withSlash);
}

std::string TSDialogForm::ExpandFolderMacros(const std::string& text) const {
    // The folder table is rebuilt on every call from the current directories, so a change typed
    // into the target box shows up in the next expansion.
    return setup::ExpandFolderMacros(text, FolderDirsOf(TargetDir(false), CommonDir(false),
                                                   AuxiliaryDir(false), ThisSystemFolders()));
}

// --- showing pages ---------------------------------------------------------------------------

bool TSDialogForm::ShowCurrentPage() {
    // Returns false when the script's current page name has no page entry; NextButtonClick takes
    // that as the end of setup.
    const TPageInfo* page = FindPage(Script->CurrentPage());
    if (page) ShowPage(*page);
    return page != nullptr;
}

void TSDialogForm::ShowPage(const TPageInfo& page) {
    const std::string name = page.name;
    // The hidden copy page changes nothing on screen: it only starts the timer whose tick runs the
    // installation.
    if (name == "CopyFilesDlgHide") {
        CopyFilesTimer.SetTimerEnabled(true);
        return;
    }
    // The visible copy page skips ShowCommonSteps, so it writes no "Show Screen" log line and
    // leaves the buttons as they were.
    if (name == "CopyFilesDlg") {
        SetPagePicture(page.pictureKey);
        SetCaption(Lang(page.section, "Caption"));
        // Sheets are numbered from 1, so sheet 1 is TabSheets[0].
        PageControl1.SetActivePage(TabSheets[page.sheet - 1]);
        // The short delay lets the page paint before the run takes the thread.
        CopyFilesTimer.SetTimerEnabled(true);
        return;
    }
    // ShortcutsDlg and CompleteDlg get their own set-up first, then go through the common steps
    // like any other page.
    if (name == "ShortcutsDlg") ShowShortcutPage();
    if (name == "CompleteDlg") {
        SetPagePicture(page.pictureKey);
        ShowCompletePage();
    }
    ShowCommonSteps(page);
    ShowPageContents(page);
    // On the last page Cancel disappears, Next becomes Finish, and the exit is marked confirmed,
    // so the close that follows asks nothing.
    if (name == "CompleteDlg") {
        CancelButton.Hide();
        NextButton.SetCaption(Lang("Buttons", "Finish", "&Finish"));
        Session().exitConfirmed = true;
    }
}

void TSDialogForm::ShowCommonSteps(const TPageInfo& page) {
    SetPagePicture(page.pictureKey);
    const std::string caption = Lang(page.section, "Caption");
    SetCaption(caption);
    AddLogLine("Show Screen: " + caption);
    PageControl1.SetActivePage(TabSheets[page.sheet - 1]);
    // UpdateButtons clears the status panel, so page contents that set it must run after this
    // step, as ShowConfirmPage does.
    UpdateButtons();
}

void TSDialogForm::SetPagePicture(const std::string& key) {
    std::string value;
    // Each image entry has the form key = file, with both sides trimmed, and the first matching
    // key wins. For " Welcome = pic.bmp " and key Welcome, the value is pic.bmp.
    for (const std::string& entry : Script->List(ScriptCommand::SET_DIALOG_IMAGE)) {
        if (EqualText(TrimText(TextBefore(entry, "=")), key)) {
            value = TrimText(TextAfter(entry, "="));
            break;
        }
    }
    // A page whose picture value matches the one already shown does not reload it.
    if (value == lastPicture_) return;
    lastPicture_ = value;
    if (value.empty() || !Image1.LoadFromFile(SourceFile(value))) {
        // A file that fails to load is forgotten, so the next page asking for it tries again
        // instead of being stopped by the check above.
        if (!value.empty()) lastPicture_.clear();
        RestoreDefaultPicture();
    }
}

void TSDialogForm::RestoreDefaultPicture() {
    // The fallback is the script's bitmap file if one is named and it loads; otherwise the
    // DIALOGPICTURE resource is used.
    const std::string bitmap = Script->Text(ScriptCommand::SET_DIALOG_BITMAP_FILE_NAME);
    if (bitmap.empty() || !Image1.LoadFromFile(SourceFile(bitmap))) {
        Image1.LoadFromResource("DIALOGPICTURE");
    }
}

void TSDialogForm::UpdateButtons() {
    // WizardButtonStates works out Back and Next from the current page, its index and whether the
    // Yes button is checked.
    const TButtonStates states =
        WizardButtonStates(Script->CurrentPage(), Script->PageIndex(), YesRadioButton.Checked());
    // Once the run has started no page leads back to the copy page: its run happens once.
    BackButton.SetEnabled(states.backEnabled && !Run().runStarted);
    NextButton.SetEnabled(states.nextEnabled);
    BackButton.SetCaption(Lang("Buttons", "Back", "< &Back"));
    NextButton.SetCaption(Lang("Buttons", "Next", "&Next >"));
    CancelButton.SetCaption(Lang("Buttons", "Cancel", "&Cancel"));
    // Every page that is shown starts with an empty status line.
    StatusPanel.SetCaption("");
}

// Ticking Yes recomputes the buttons at once, so Next follows the choice without leaving the page.
void TSDialogForm::YesRadioButtonClick() { UpdateButtons(); }

// --- navigation ------------------------------------------------------------------------------

void TSDialogForm::NextButtonClick() {
    // On the user information page, an empty required field stops the step here, with the error
    // already shown.
    if (!CheckUserInformation()) return;
    // Whether Custom is checked goes to StepNext together with the script, which moves the current
    // page.
    StepNext(*Script, CustomRadioButton.Checked());
    // Past the end of the list, or a name without a page: setup is done.
    if (!ShowCurrentPage()) FinishSetup();
}

void TSDialogForm::EndWithoutCopyPage() {
    const std::string text =
        "The page list (SET_DIALOGS) has no copy page (CopyFilesDlg or CopyFilesDlgHide): a "
        "silent setup has nothing to install.";
    // The message is logged even when no box is shown.
    AddLogLine(text);
    // A background update has no window to show a box in front of.
    if (!hidden_) {
        CaptionErrorBox(Lang("Messages", "Caption", "Error"),
                        text + "\\n\\nSetup will now close.", charset_);
    }
    // The outcome is set before CloseSetup, which marks the exit confirmed so that no exit dialog
    // asks first.
    Run().outcome = SetupOutcome::Failed;
    CloseSetup();
}

void TSDialogForm::BackButtonClick() {
    StepBack(*Script, CustomRadioButton.Checked());
    ShowCurrentPage();
}

// Close goes through FormCloseQuery, where the exit dialog can still refuse.
void TSDialogForm::CancelButtonClick() { Close(); }

void TSDialogForm::CompanyUrlLabelClick() {
    // An empty caption opens nothing.
    if (CompanyUrlLabel.Caption().empty()) return;
    ui::Interaction().ShellOpen(GetDesktopWindow(), "", CompanyUrlLabel.Caption(), "", "",
                                SW_SHOWNORMAL);
}

void TSDialogForm::CopyFilesTimerTimer() {
    // The timer is stopped first so it fires only once. RunInstallation then runs on the window's
    // thread until it returns.
    CopyFilesTimer.SetTimerEnabled(false);
    RunInstallation();
    // A close asked for during the run (a silent setup's own, or Cancel) goes through now that
    // the run has returned, rather than at the stop timer's next tick.
    if (StopTimer.TimerEnabled()) StopTimerTimer();
}

// --- finishing -------------------------------------------------------------------------------

void TSDialogForm::FinishSetup() {
    NextButton.SetEnabled(false);
    WaitProcessing(10);
    AddLogLine("Execute After Dialogs");
    // A true result from the '4' event ends setup at once, with no readme, restart or launch.
    if (RunExecuteEvent('4')) {
        // The product of a completed run stays installed: the exit code says so.
        if (!Run().runCompleted) Run().outcome = SetupOutcome::Aborted;
        CloseSetup();
        return;
    }
    // The readme is shown only when the script names a second readme file and its box is ticked.
    if (!Script->Text(ScriptCommand::SET_README_FILE_NAME_2).empty() &&
        DisplayReadmeCheckBox.Checked()) {
        ShowReadme();
    }
    // RadioButton1, which ShowCompletePage ticks when a restart is needed, asks for the reboot.
    // The launch branch is taken only when no reboot is chosen.
    if (Run().restartNeeded && RadioButton1.Checked()) {
        // With /NORESTART the exit code tells the caller that the restart is still to come.
        if (!presetChoices_.noRestart) Session().restartStarted = RebootWindows();
    } else if (LaunchCheckBox.Checked()) {
        // The program and its working directory are only stored, with folder macros expanded, for
        // use after setup; nothing is started here.
        Run().afterSetup.launchProgram =
            ExpandFolderMacros(Script->Text(ScriptCommand::SET_PROG_EXE_NAME));
        Run().afterSetup.launchWorkDir =
            ExpandFolderMacros(Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_WORKDIR));
    }
    // Every path that reaches this line, whatever was chosen above, reports a completed setup.
    Run().outcome = SetupOutcome::Completed;
    CloseSetup();
}

void TSDialogForm::ShowReadme() {
    TReadmeForm viewer;
    // If the viewer cannot be created, the readme is skipped without a message.
    if (!viewer.CreateViewer(Handle(), Lang("Readme", "Caption", "Readme"))) return;
    LoadTextFile(viewer.RichEdit1, SourceFile(Script->Text(ScriptCommand::SET_README_FILE_NAME_2)),
                 charset_);
    viewer.RichEdit1.SetBackground(GetSysColor(COLOR_WINDOW));
    ui::Interaction().ShowModal("Readme", [&viewer] { return viewer.ShowModal(); });
}

// --- closing ---------------------------------------------------------------------------------

void TSDialogForm::FormCloseQuery(bool& canClose) {
    TRunState& run = Run();
    // The stop flag is logged both before and after, so the change this query makes shows in the
    // log.
    AddLogLine("Entering: FormCloseQuery - GetStopCopy=" + BoolText(run.StopRequested()));
    canClose = ConfirmExit();
    // The run's stop request is set from the answer to the exit question.
    run.RequestStop(canClose);
    // Trace for Cancel pressed during the copy: the exit is confirmed, a stop is requested, the
    // close is refused and StopTimer starts. Once the run returns, StopTimerTimer calls Close
    // again. This query then passes without a dialog, because the exit is already confirmed.
    if (canClose && run.runInProgress) {
        // The run returns before its next record; the window closes once it has.
        StopTimer.SetTimerEnabled(true);
        canClose = false;
    }
    AddLogLine("Exiting: FormCloseQuery - GetStopCopy=" + BoolText(run.StopRequested()));
}

bool TSDialogForm::ConfirmExit() {
    TSetupSession& session = Session();
    // A confirmed exit, whether from the dialog or from CloseSetup, is not asked about again.
    if (session.exitConfirmed) return true;
    TExitSetupForm dialog;
    // A dialog that cannot be created refuses the exit.
    if (!dialog.CreateExitDialog(Handle())) return false;
    // exitDialogOpen is true only while the dialog is modal.
    session.exitDialogOpen = true;
    const int result =
        ui::Interaction().ShowModal("ExitSetup", [&dialog] { return dialog.ShowModal(); });
    session.exitDialogOpen = false;
    // Any result other than OK counts as a refusal, so the next close attempt shows the dialog
    // again.
    session.exitConfirmed = result == ui::mrOk;
    return session.exitConfirmed;
}

void TSDialogForm::StopTimerTimer() {
    // While the run is still going, the timer keeps ticking and checks again at its next tick.
    if (Run().runInProgress) return;
    StopTimer.SetTimerEnabled(false);
    Close();
}

void TSDialogForm::CloseSetup() {
    // Marking the exit confirmed first keeps FormCloseQuery from showing the exit dialog.
    Session().exitConfirmed = true;
    Close();
}

void TSDialogForm::FormClose() {
    copyBar_.reset();
    Session().wizardClosed = true;
    // The background window is closed from here only when it is not already closing, so its own
    // close does not come back round.
    if (background_ && !Session().backgroundClosing) background_->Close();
}

}  // namespace setup
