// TSDialogForm: the installation run as the wizard shows it: the choices it hands to the run
// sequence, the copy bar, the progress and file labels, the run's messages and what follows
// its end.
#include "CopyBar.h"
#include "Ctrls.h"
#include "MsgBox.h"
#include "PathText.h"
#include "SDialog.h"
#include "SScript.h"
#include "SysPaths.h"
#include "Wait.h"

namespace setup {

using namespace installer;

// --- the run ---------------------------------------------------------------------------------

void TSDialogForm::RunInstallation() {
    // The run processes messages between files; nothing there may start it a second time.
    if (Run().runStarted) return;
    Run().choices = RunChoices();
    run_->Run();
}

TRunChoices TSDialogForm::RunChoices() const {
    TRunChoices c;
    c.targetDir = TargetDir(false);
    c.commonDir = CommonDir(false);
    c.auxDir = AuxiliaryDir(false);
    c.sourceDir = SourceDir();
    c.setupTypeName = SetupTypeName();
    c.groupNames = SelectedGroupNames();
    c.selectedGroups = SelectedGroups();
    c.tickedAssociations = TickedAssociations();
    c.requiredBytes = static_cast<long long>(RequiredSize(false, SizeUnit::Bytes) + 0.5);
    c.progressTotal = ProgressTotal();
    c.programFolder = ProgramFolder();
    const ui::CheckBox* boxes[4] = {&StartMenuCheckBox, &DesktopCheckBox, &SendToCheckBox,
                                    &StartUpCheckBox};
    for (size_t i = 0; i < 4; ++i) c.optionalLinks[i] = boxes[i]->Checked();
    c.linkNames = linkNames_;
    c.userName = NameEdit.Text();
    c.userCompany = CompanyEdit.Text();
    c.charset = charset_;
    c.language = [this](const std::string& section, const std::string& key,
                        const std::string& fallback) { return Lang(section, key, fallback); };
    return c;
}

std::vector<std::string> TSDialogForm::TickedAssociations() const {
    std::vector<std::string> records;
    for (int row = 0; row < ListView2.ItemCount(); ++row) {
        if (ListView2.Checked(row)) records.push_back(ListView2.Cell(row, 2));
    }
    return records;
}

// --- what the run asks of the wizard ---------------------------------------------------------

void TSDialogForm::ShowRunStarting() {
    if (Script->Flag(ScriptCommand::SET_SILENT_SETUP) ||
        !Script->Flag(ScriptCommand::SET_ADD_BILLBOARD) || copyBar_) {
        return;
    }
    Hide();
    WaitProcessing(200);
    TCopyBarForm::Wizard wizard;
    wizard.copyInProgress = [this] { return Run().copyInProgress; };
    wizard.confirmExit = [this] { return ConfirmExit(); };
    wizard.exitDialogOpen = [this] { return Session().exitDialogOpen; };
    wizard.stopCopy = [this] { Run().RequestStop(true); };
    wizard.sourceFile = [this](const std::string& name) { return SourceFile(name); };
    copyBar_ = std::make_unique<TCopyBarForm>();
    if (!copyBar_->CreateCopyBar(Handle(), *Script, wizard)) {
        // Without its bar the run shows its progress on the copy page.
        copyBar_.reset();
        Show();
        return;
    }
    runProgress_ = &copyBar_->ProgressBar1;
    copyBar_->Show();
}

void TSDialogForm::ShowRunScreen() {
    AddLogLine("Show Screen: " + Caption());
    UpdateButtons();
}

void TSDialogForm::SetProgressTotal(int total) {
    runProgress_->SetRange(0, total);
    runProgress_->SetPosition(0);
    progressSteps_ = 0;
}

void TSDialogForm::StepProgress() { ++progressSteps_; }

// The window's messages get through every few milliseconds (a Cancel may come), and the
// labels and the bar follow at a slower pace: repainting them, or even asking for messages,
// for each of many small files would take longer than copying the files.
void TSDialogForm::ShowCopiedFile(const std::string& destination) {
    lastCopiedFile_ = destination;
    const unsigned now = GetTickCount();
    if (progressPace_.Due(now)) ShowProgress();
    if (messagePace_.Due(now)) installer::ProcessMessages();
}

void TSDialogForm::ShowProgress() {
    runProgress_->SetPosition(progressSteps_);
    if (lastCopiedFile_.empty()) return;
    Label5.SetCaption(FileNameOf(lastCopiedFile_));
    // The files come folder by folder: the folder's label is measured and set when it changes.
    const std::string folder = FileDirOf(lastCopiedFile_);
    if (folder != shownFolder_) {
        SetCompactPath(Label7, folder);
        shownFolder_ = folder;
    }
}

void TSDialogForm::ProcessMessages(int milliseconds) { WaitProcessing(milliseconds); }

void TSDialogForm::ShowError(const TRunError& error) {
    CaptionErrorBox(error.caption, error.text, error.charset);
}

void TSDialogForm::RunCompleted() {
    ShowProgress();
    if (Script->Flag(ScriptCommand::SET_SILENT_SETUP)) {
        CloseSetup();
        return;
    }
    if (copyBar_) {
        copyBar_->FinishCopyBar();
        if (copyBar_->CopyBarCancelled()) {
            Close();
            return;
        }
    }
    Show();
    NextButtonClick();
}

// A run that did not complete leaves the copy bar: the wizard comes back on its copy page
// (Cancel is the way out), or closes when the bar's Cancel was confirmed. Without this the
// user would be left with a bar whose Cancel no longer does anything.
void TSDialogForm::RunStopped() {
    ShowProgress();
    if (!copyBar_ || !copyBar_->Visible()) return;
    copyBar_->FinishCopyBar();
    if (copyBar_->CopyBarCancelled()) {
        Close();
    } else if (!Session().exitConfirmed) {
        Show();
    }
}

}  // namespace setup
