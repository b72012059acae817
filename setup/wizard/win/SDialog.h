#pragma once
// TSDialogForm: the setup wizard. It shows the pages the script names in SET_DIALOGS with their
// language texts and pictures, moves through them with Back and Next, starts the installation
// run from the copy page, and ends setup from the last page. Every way out before the last page
// goes through the one Exit Setup question.
//
// The window owns the state of a setup; the script it is given is not owned. The rules that
// need no window live in the pure units it calls (WizardPages, GroupRows, SpaceFigures, ...).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Button.h"
#include "Edit.h"
#include "ExecDll.h"
#include "Form.h"
#include "GroupRows.h"
#include "Image.h"
#include "Label.h"
#include "LineFile.h"
#include "DisplayPace.h"
#include "ListView.h"
#include "PageControl.h"
#include "Panel.h"
#include "ProgressBar.h"
#include "RichEdit.h"
#include "RunSequence.h"
#include "RunState.h"
#include "RunWindow.h"
#include "Timer.h"
#include "WindowPlace.h"
#include "WindowsMachine.h"

namespace setup {

class TScript;
class TCopyBarForm;
struct TPageInfo;

// Directories preset by an update run (the ".original" file); empty when not given.
struct TPresetDirs {
    std::string target;
    std::string common;
    std::string auxiliary;
};

// What Setup's command line chooses for the pages and the end of setup; the defaults leave
// everything as the script has it.
struct TPresetChoices {
    std::string targetDir;                   // /DIR: the Destination page's folder
    SetupType setupType = SetupType::None;   // /TYPE (Custom for /COMPONENTS); None: the script's
    std::vector<bool> groups;                // /COMPONENTS: the rows ticked; empty: as they start
    std::string logPath;                     // /LOG="file": Setup.log's place; "": the target's
    bool noRestart = false;                  // /NORESTART: the restart choice is not acted on
};

class TSDialogForm : public ui::Form, public TRunWindow {
public:
    TSDialogForm();
    ~TSDialogForm() override;

    // Creates the window (hidden) with its controls, then runs FormCreate. False when Windows
    // refused to create it.
    bool CreateWizard();

    // --- set up by the start-up code or the background window, in this order
    // The state shared with the other windows of setup; by default the wizard's own. Not
    // owned: it must outlive the wizard.
    void SetSession(TSetupSession& session) { session_ = &session; }
    void SetScript(TScript& script) { Script = &script; }
    void SetPresetDirs(const TPresetDirs& dirs) { presetDirs_ = dirs; }
    // Applied to the pages by PrepareWizard, after the script's own values.
    void SetPresetChoices(const TPresetChoices& choices) { presetChoices_ = choices; }
    // The folder the package's files are taken from; by default the program's own.
    void SetSourceDir(const std::string& dir) { sourceDir_ = dir; }
    void PrepareWizard();
    void SetRunTimeDirs();
    // Hands the directories to the path macros and runs the Setup Start event; true when an
    // execute item asked to abort.
    bool SetupStartStep();
    // A background update: the window is placed off screen.
    void SetHidden(bool hidden) { hidden_ = hidden; }
    bool Hidden() const { return hidden_; }
    // The area the wizard is placed in when a background window holds it; none: the work area.
    void SetPlacementArea(const RECT* area);
    // The background window that holds the wizard; the wizard's closing closes it too.
    void SetBackground(ui::Form* background) { background_ = background; }
    // A file of the package by its file-name part.
    std::string SourceFile(const std::string& name) const;

    // --- directories, with or without one trailing backslash
    std::string TargetDir(bool withSlash) const;
    std::string CommonDir(bool withSlash) const;
    std::string AuxiliaryDir(bool withSlash) const;
    std::string ProgramFolder() const { return ProgramShortCutEdit.Text(); }
    // The six folder macros expanded with the wizard's directories.
    std::string ExpandFolderMacros(const std::string& text) const;
    // The folder the package's files are taken from, without trailing backslash.
    std::string SourceDir() const;
    // Start Menu, Desktop, SendTo and StartUp link names without their "^" mark.
    const std::array<std::string, 4>& LinkNames() const { return linkNames_; }

    // --- selection of the component groups
    SetupType CheckedSetupType() const;
    std::string SetupTypeName() const { return setup::SetupTypeName(CheckedSetupType()); }
    std::vector<bool> SelectedGroups() const;
    std::string SelectionMask() const;
    std::string SelectedGroupNames() const;
    double RequiredSize(bool allRows, SizeUnit unit) const;
    int ProgressTotal() const;

    // --- navigation and closing
    // Shows the page at the current position; false when no page has that name.
    bool ShowCurrentPage();
    void UpdateButtons();
    void NextButtonClick();
    void BackButtonClick();
    void CancelButtonClick();
    void FinishSetup();
    void FormCloseQuery(bool& canClose);
    bool ConfirmExit();
    void CloseSetup() override;
    void FormClose();
    void StopTimerTimer();
    void CopyFilesTimerTimer();

    // --- page events
    void FormShow();
    void CompanyUrlLabelClick();
    void BrowseButtonClick();
    void TargetDirEditChange();
    void SpaceReqTimerTimer();
    void RefreshSpaceFigures();
    void YesRadioButtonClick();
    void ListView1Change();
    // The check of the user page made by Next; false keeps the page.
    bool CheckUserInformation();

    // --- records: the setup log and the execute events
    std::string SetupLogPath() const;
    void AddLogLine(const std::string& text) override;
    void WriteLogHeader();
    // Runs the execute items of one event ('1' Setup Start ... '4' Setup End); true when one
    // asked to abort or the run-time directories asked to stop.
    bool RunExecuteEvent(char event);
    const std::vector<std::string>& LogLines() const { return logLines_; }
    // The lines of UnInstall.txt as the run wrote them.
    const std::vector<std::string>& UninstallLines() const { return machine_->UninstallLines(); }

    // --- the installation run, started from the copy page
    void RunInstallation();
    // What the pages chose, as the run takes it.
    TRunChoices RunChoices() const;
    // The copy bar that stands in for the wizard during a run with billboards; null without.
    TCopyBarForm* CopyBar() const { return copyBar_.get(); }

    // --- what the run asks of the wizard
    void ShowRunStarting() override;
    void ShowRunScreen() override;
    void SetProgressTotal(int total) override;
    void StepProgress() override;
    void ShowCopiedFile(const std::string& destination) override;
    void ProcessMessages(int milliseconds) override;
    void ShowError(const TRunError& error) override;
    void RunCompleted() override;
    void RunStopped() override;

    // --- state
    TSetupSession& Session() const { return *session_; }
    TRunState& Run() const { return session_->run; }
    TScript* Script = nullptr;
    std::unique_ptr<installer::TExecDll> ExecDll;

    // --- controls
    ui::Panel Panel1;
    ui::Image Image1;
    ui::PageControl PageControl1;
    std::array<ui::TabSheet, 12> TabSheets;   // TabSheet1 ... TabSheet12
    ui::Panel TopStripPanel, LeftStripPanel, RightStripPanel, StatusPanel;
    ui::Bevel Bevel1;
    ui::Label Label21;
    ui::Label CompanyUrlLabel;
    ui::Button BackButton, NextButton, CancelButton;
    ui::Timer StopTimer{100, false};
    ui::Timer CopyFilesTimer{10, false};
    ui::Timer SpaceReqTimer{1000, false};
    // Welcome
    ui::RichEdit RichEdit1;
    // License
    ui::Label Label1, Label3;
    ui::RichEdit RichEdit11;
    ui::RadioButton YesRadioButton, NoRadioButton;
    // Readme
    ui::Label Label10;
    ui::RichEdit RichEdit12;
    // User information
    ui::RichEdit RichEdit9;
    ui::Label Label11, Label12;
    ui::Edit NameEdit, CompanyEdit;
    // Destination
    ui::RichEdit RichEdit2;
    ui::GroupBox GroupBox1;
    ui::Edit TargetDirEdit;
    ui::Button BrowseButton;
    ui::Label Label22, Label23, Label24, Label25;
    // Setup type
    ui::RichEdit RichEdit7;
    ui::RadioButton TypicalRadioButton, CompactRadioButton, CustomRadioButton;
    ui::Label Label17, Label18, Label19;
    // Components
    ui::RichEdit RichEdit8;
    ui::Label Label16, Label20;
    ui::ListView ListView1;
    ui::Memo Memo4;
    // Associations
    ui::RichEdit RichEdit6;
    ui::Label Label14;
    ui::ListView ListView2;
    // Shortcuts
    ui::RichEdit RichEdit3;
    ui::Label Label9;
    ui::Edit ProgramShortCutEdit;
    ui::CheckBox StartMenuCheckBox, DesktopCheckBox, SendToCheckBox, StartUpCheckBox;
    // Confirm
    ui::RichEdit RichEdit4;
    ui::Memo Memo1;
    // Copy
    ui::Label Label4, Label5, Label6, Label7;
    ui::ProgressBar ProgressBar1;
    // Complete
    ui::RichEdit RichEdit5;
    ui::CheckBox DisplayReadmeCheckBox, LaunchCheckBox;
    ui::GroupBox GroupBox2;
    ui::RadioButton RadioButton1, RadioButton2;
    ui::RichEdit RichEdit10;

private:
    // Layout (SDialog.cpp)
    void CreateControls();
    void CreatePages();
    void CreateWelcomeLicenseReadme();
    void CreateUserDestination();
    void CreateTypeComponents();
    void CreateAssociateShortcuts();
    void CreateConfirmCopyComplete();
    void LayMaskingPanels();
    void FormCreate();
    // Places the window where the script asks, once, before it is first shown.
    void PlaceOnce();
    void SetDialogLocation();
    // Pages (SDialogPages.cpp)
    void FillTexts();
    void FillShortcutTexts();
    void ApplyRightToLeft();
    void LayOutSetupTypes();
    void FillComponentList();
    void FillAssociationList();
    void FillUserFields();
    void ApplyPresetChoices();
    void LoadLicenseAndReadme();
    void ShowPageContents(const TPageInfo& page);
    void ShowUserPage();
    void ShowCustomPage();
    void ShowShortcutPage();
    void ShowConfirmPage();
    void ShowCompletePage();
    void SetRichText(ui::RichEdit& box, const std::string& text);
    std::string Lang(const std::string& section, const std::string& key,
                     const std::string& fallback = "") const;
    // Navigation (SDialogNav.cpp)
    void ShowPage(const TPageInfo& page);
    void EndWithoutCopyPage();
    void ShowCommonSteps(const TPageInfo& page);
    void SetPagePicture(const std::string& key);
    void RestoreDefaultPicture();
    void ShowReadme();
    void TakeOverWaitingLogLines();
    std::vector<bool> TickedGroups() const;
    // Run (SDialogRun.cpp)
    std::vector<std::string> TickedAssociations() const;
    void ShowProgress();

    std::vector<TGroupRow> groupRows_;
    std::vector<std::string> logLines_;
    TLineFile logFile_;
    TSetupSession ownSession_;
    TSetupSession* session_ = &ownSession_;
    std::unique_ptr<TWindowsMachine> machine_;
    std::unique_ptr<TRunSequence> run_;
    std::unique_ptr<TCopyBarForm> copyBar_;
    ui::ProgressBar* runProgress_ = &ProgressBar1;   // the bar the run drives
    ui::Form* background_ = nullptr;
    TPresetDirs presetDirs_;
    TPresetChoices presetChoices_;
    std::string sourceDir_;
    std::array<std::string, 4> linkNames_;
    std::string lastPicture_;
    std::string shownFolder_;   // the folder the copy page's label shows
    std::string lastCopiedFile_;   // the run's latest file, shown at the display's pace
    int progressSteps_ = 0;        // the files stepped through, shown at the display's pace
    TDisplayPace progressPace_{100};
    TDisplayPace messagePace_{10};
    bool hidden_ = false;
    bool firstShow_ = true;
    bool placed_ = false;
    bool shortcutPagePending_ = true;
    bool hasPlacementArea_ = false;
    RECT placementArea_{};
    int charset_ = 0;
};

}  // namespace setup
