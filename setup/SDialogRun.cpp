// TSDialogForm: the installation run: directories, the uninstall header, the copy of the
// selected groups with their overwrite rules, and the hand-over to the install operations.
#include "CopyBar.h"
#include "Ctrls.h"
#include "Exec.h"
#include "FileEntry.h"
#include "FileNames.h"
#include "Files.h"
#include "Global.h"
#include "Handles.h"
#include "MsgBox.h"
#include "OverwriteRule.h"
#include "RegIni.h"
#include "RegOp.h"
#include "RunRecords.h"
#include "RunTimeDir.h"
#include "SDialog.h"
#include "SScript.h"
#include "SetupFlags.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UninstallRecords.h"
#include "Utils.h"
#include "VerInfo.h"
#include "Wait.h"

namespace {

// What a directory search and the version resource say about a file.
TFileFacts FactsOf(const std::string& path) {
    TFileFacts facts;
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA(path.c_str(), &found));
    if (!search.Valid()) return facts;
    facts.exists = true;
    facts.hasTime = true;
    facts.time = (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                 found.ftLastWriteTime.dwLowDateTime;
    facts.version = FileVersionText(path, 4);
    return facts;
}

std::string WithPath(const std::string& format, const std::string& path) {
    return ReplaceAll(format, "%s", path);
}

}  // namespace

// --- the run ---------------------------------------------------------------------------------

void TSDialogForm::RunInstallation() {
    // The run processes messages between files; nothing there may start it a second time.
    if (RunInProgress) return;
    ShowCopyBar();
    RunInProgress = true;
    if (!CreateRunDirectories() || InstallStopped()) {
        Outcome = SetupOutcome::Failed;
        CloseSetup();
        RunInProgress = false;
        return;
    }
    AddLogLine("Show Screen: " + Caption());
    UpdateButtons();
    StopCopy = false;
    SetInstallDirs(TargetDir(false), CommonDir(false), AuxiliaryDir(false));
    SetSetupType(SetupTypeName());
    SetGroupNames(SelectedGroupNames());
    AddUninstallLine("SetupType=" + SetupTypeName());
    AddUninstallLine("GroupNames=" + SelectedGroupNames());
    AddLogLine("Execute Before Copy");
    if (RunExecuteEvent('2')) {
        Outcome = SetupOutcome::Aborted;
        CloseSetup();
        RunInProgress = false;
        return;
    }
    AddLogLine("Handle First UnInstall Data");
    WriteUninstallHeader();
    RegisterAndInfo();
    runProgress_->SetRange(0, ProgressTotal());
    runProgress_->SetPosition(0);
    AddUninstallLine("TargetDir=" + TargetDir(false));
    AddUninstallLine("SharedDir=" + CommonDir(false));
    AddUninstallLine("AuxiliaryDir=" + AuxiliaryDir(false));
    bool ok = CopyGroups();
    if (Script->Flag(ScriptCommand::SET_CREATE_UNINSTALL)) {
        // The records name every file placed but the uninstaller, which removes itself.
        const std::string uninstaller = ChangeFileExt(UninstallScriptPath(), ".exe");
        std::vector<std::string> records = UninstallLines();
        records.push_back(RecordLine(RecordKind::RemoveFile, uninstaller));
        SetUninstallEntrySize(Script->Text(ScriptCommand::SET_PROG_NAME),
                              TotalFileKilobytes(RecordedFiles(records)));
    }
    if (StopCopy || InstallStopped()) ok = false;
    // A copy that failed on its own (not stopped by the user) is a failed setup, also when the
    // user then leaves the copy page with Cancel.
    if (!ok && !StopCopy && Outcome == SetupOutcome::Cancelled) Outcome = SetupOutcome::Failed;
    WaitProcessing(100);
    AddLogLine("");
    if (ok) {
        AddLogLine("Execute After Copy");
        if (RunExecuteEvent('3')) {
            Outcome = SetupOutcome::Aborted;
            CloseSetup();
            ok = false;
        }
    }
    if (ok) FinishRun();
    if (!ok) LeaveCopyBar();
    RunInProgress = false;
}

void TSDialogForm::ShowCopyBar() {
    if (Script->Flag(ScriptCommand::SET_SILENT_SETUP) ||
        !Script->Flag(ScriptCommand::SET_ADD_BILLBOARD) || copyBar_) {
        return;
    }
    Hide();
    WaitProcessing(200);
    TCopyBarForm::Wizard wizard;
    wizard.copyInProgress = [this] { return CopyInProgress; };
    wizard.confirmExit = [this] { return ConfirmExit(); };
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

// A run that did not complete leaves the copy bar: the wizard comes back on its copy page
// (Cancel is the way out), or closes when the bar's Cancel was confirmed. Without this the
// user would be left with a bar whose Cancel no longer does anything.
void TSDialogForm::LeaveCopyBar() {
    if (!copyBar_ || !copyBar_->Visible()) return;
    copyBar_->FinishCopyBar();
    if (copyBar_->CopyBarCancelled()) {
        Close();
    } else if (!ExitConfirmed) {
        Show();
    }
}

void TSDialogForm::FinishRun() {
    InstallOperations();
    // A running updater waits for this atom to learn that the installation is over.
    if (ATOM atom = GlobalFindAtomA("AutoUpdateAtomTokenByTarsel")) GlobalDeleteAtom(atom);
    if (Script->Flag(ScriptCommand::SET_SILENT_SETUP)) {
        Outcome = SetupOutcome::Completed;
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

bool TSDialogForm::CreateRunDirectories() {
    if (!CreateLoggedDirectory("Create Target Directory: ", TargetDir(false))) return false;
    if (Script->UsesCommonFolder() &&
        !CreateLoggedDirectory("Create Common Directory: ", CommonDir(false))) {
        return false;
    }
    if (Script->UsesAuxFolder() &&
        !CreateLoggedDirectory("Create Auxiliary Directory: ", AuxiliaryDir(false))) {
        return false;
    }
    return true;
}

bool TSDialogForm::CreateLoggedDirectory(const std::string& message, const std::string& dir) {
    AddLogLine(message + dir);
    const bool created = ForceDirectories(dir);
    AddLogLine("\\\\x ... " + BoolText(created));
    if (!created) ReportDirectoryFailure(dir);
    return created;
}

void TSDialogForm::ReportDirectoryFailure(const std::string& dir) {
    CaptionErrorBox(Lang("Messages", "Caption", "Error"), WithPath(Lang("Messages", "s2"), dir),
                    charset_);
    Outcome = SetupOutcome::Failed;
    CloseSetup();
}

// --- the groups ------------------------------------------------------------------------------

bool TSDialogForm::CopyGroups() {
    CopyInProgress = true;
    bool ok = true;
    const std::string mask = SelectionMask();
    const std::vector<TScriptGroup>& groups = Script->Groups();
    const int globalMode = Script->Number(ScriptCommand::SET_GLOBAL_OVERWRITE_FLAG);
    const std::string source = ExeDirForSource();
    for (size_t p = 0; p < mask.size() && p < groups.size() && !StopCopy; ++p) {
        if (mask[p] != '1') continue;
        for (const std::string& text : groups[p].files) {
            if (!ok || StopCopy || InstallStopped()) break;
            ok = InstallDirectoryRecord(source, ParseDirRecord(text, globalMode)) >= 0;
        }
    }
    CopyInProgress = false;
    return ok;
}

int TSDialogForm::InstallDirectoryRecord(const std::string& source, const TDirRecord& record) {
    if (record.subdir.empty()) return 0;
    const std::string target = NormalizeDir(ExpandFolderMacros(record.subdir), false);
    if (!ForceDirectories(target)) {
        ReportDirectoryFailure(target);
        return 0;
    }
    if (!IsProtectedDirectory(target)) AddUninstallLine(DirectoryRecordLine(record.mark, target));
    bool permanent = false;
    const int result = CopyDirectoryFiles(source, target, record, permanent);
    if (permanent) AddUninstallLine(RecordLine(RecordKind::AvoidErrRemoveDir, target));
    AddUninstallLine("", true);
    return result;
}

int TSDialogForm::CopyDirectoryFiles(const std::string& source, const std::string& target,
                                     const TDirRecord& record, bool& permanent) {
    if (CreatesDirectoryOnly(record)) return 0;
    AddLogLine("");
    AddLogLine("Start Copy Directory");
    AddLogLine("  (" + target + ")");
    int count = -1;
    bool previousOk = true;
    const std::string list = "|" + record.files + "|";
    const int fields = DelimCount(list);
    for (int i = 0; i < fields && previousOk && !StopCopy && !InstallStopped(); ++i) {
        runProgress_->StepIt();
        const TFileEntry entry = ParseFileEntry(DelimItem(list, i));
        if (IsKeptFile(entry.flags)) permanent = true;
        bool delayed = false;
        TCopyRequest request;
        request.flags = entry.flags;
        request.mode = record.mode;
        previousOk = CopyOneFile(source + "\\" + entry.name, target + "\\" + entry.name, request,
                                 delayed);
        if (previousOk) count = count < 0 ? 1 : count + 1;
    }
    return count;
}

bool TSDialogForm::IsProtectedDirectory(const std::string& dir) const {
    return ::IsProtectedDirectory(
        dir, {WindowsDir(false), SystemDir(false), TempDir(false),
              NormalizeDir(System16Dir(), false), NormalizeDir(FontsDir(), false),
              NormalizeDir(ProgramFilesDir(), false), NormalizeDir(CommonFilesDir(), false)});
}

std::string TSDialogForm::ExeDirForSource() const {
    return NormalizeDir(sourceDir_.empty() ? ExeDir(false) : sourceDir_, false);
}

// --- one file --------------------------------------------------------------------------------

bool TSDialogForm::CopyOneFile(const std::string& source, const std::string& destinationPath,
                               const TCopyRequest& request, bool& delayed) {
    delayed = false;
    // A file that a later entry installs again must stay in the package until then.
    const bool keepSource = request.keepSource || Script->TakeCopyName(source);
    const std::string destination = InstalledFileName(destinationPath);
    ShowCopiedFile(destination);
    AddLogLine("  Copy File: " + destination);
    if (!FileExists(source)) {
        AddLogLine("\\\\x ... File not Found!");
        CaptionErrorBox(Lang("Messages", "Caption", "Error"), WithPath(Lang("Messages", "s1"), source),
                        charset_);
        Outcome = SetupOutcome::Failed;
        CloseSetup();
        return false;
    }
    if (IsSharedFile(request.flags)) AddSharedDll(destination);
    // The facts cost a directory search and a read of the version resource per file; most
    // modes never look at them, and every mode copies over a destination that is missing.
    if (!request.force && OverwriteModeTestsFiles(request.mode)) {
        const TFileFacts existing = FactsOf(destination);
        if (existing.exists && !ShouldCopy(request.mode, FactsOf(source), existing)) return true;
    }
    for (const std::string& line :
         FileRecordLines(request.flags, destination, request.record, request.service))
        AddUninstallLine(line);
    CreateFileFolders(FileDirOf(destination), request.record);
    // Clears a read-only mark that would refuse the copy. Nothing to clear when nothing is
    // there, and under Wine the look costs far less than the call.
    if (GetFileAttributesA(destination.c_str()) != INVALID_FILE_ATTRIBUTES)
        SetAttributes(destination, FILE_ATTRIBUTE_NORMAL);
    const bool placed = PutFileInPlace(source, destination, keepSource);
    if (placed) {
        AddLogLine("\\\\x ... OK");
        const unsigned attributes = FileAttributesOf(request.flags);
        if (attributes) SetAttributes(destination, attributes);
    }
    if (IsRegisterFile(request.flags)) registerFiles_.push_back(destination);
    if (placed) return true;
    return PlaceBesideForRestart(source, destination, delayed);
}

void TSDialogForm::CreateFileFolders(const std::string& folder, bool record) {
    // A name with a sub-path ("pages\index.htm") lands in a folder below the record's
    // directory; each folder made for it is recorded, so the uninstaller removes it when empty.
    if (folder.empty() || DirectoryExists(folder)) return;
    CreateFileFolders(FileDirOf(folder), record);
    if (MakeFolder(folder) && record) {
        AddUninstallLine(RecordLine(RecordKind::RemoveDir, folder));
    }
}

bool TSDialogForm::PutFileInPlace(const std::string& source, const std::string& destination,
                                  bool keepSource) const {
    const bool sameDrive = source.size() >= 3 && destination.size() >= 3 &&
                           EqualText(source.substr(0, 3), destination.substr(0, 3));
    if (!keepSource && !Script->Flag(ScriptCommand::SET_USE_COPY) && sameDrive && IsWinNT()) {
        return MoveOneFileEx(source, destination,
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED |
                                 MOVEFILE_WRITE_THROUGH);
    }
    return ::CopyOneFile(source, destination);
}

bool TSDialogForm::PlaceBesideForRestart(const std::string& source, const std::string& destination,
                                         bool& delayed) {
    // The destination is in use: a side copy takes its place at the next restart.
    const std::string side = FileDirOf(destination) + "\\X" + FileNameOf(destination);
    if (!::CopyOneFile(source, side)) {
        AddLogLine("\\\\x ... FAILED");
        return false;
    }
    SetAttributes(side, FILE_ATTRIBUTE_NORMAL);
    AddLogLine("\\\\x ... OK Delayed");
    delayed = true;
    RestartNeeded = true;
    if (IsWinNT()) {
        MoveOneFileEx(side, destination, MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        IniWriteString(WindowsDir(true) + "WININIT.INI", "Rename", ShortPathOf(destination),
                       ShortPathOf(side));
    }
    return true;
}

std::string TSDialogForm::ShortPathOf(const std::string& path) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    return length > 0 && length < sizeof shortPath ? std::string(shortPath, length) : path;
}

void TSDialogForm::ShowCopiedFile(const std::string& destination) {
    Label5.SetCaption(FileNameOf(destination));
    // The files come folder by folder: the folder's label is measured and set when it changes.
    const std::string folder = FileDirOf(destination);
    if (folder != shownFolder_) {
        SetCompactPath(Label7, folder);
        shownFolder_ = folder;
    }
    ProcessMessages();
}
