// TRunSequence: the run's steps in their order, its directories, its events and its stops.
#include "RunSequence.h"

#include "FolderMacros.h"
#include "PathText.h"
#include "SScript.h"
#include "UninstallLines.h"
#include "UninstallScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

TRunSequence::TRunSequence(const TScript& script, TRunState& state, TInstallMachine& machine,
                           TRunWindow& window)
    : script_(script), state_(state), machine_(machine), window_(window) {}

bool TRunSequence::Flag(ScriptCommand command) const { return script_.Flag(command); }

const std::string& TRunSequence::Text(ScriptCommand command) const {
    return script_.Text(command);
}

void TRunSequence::Run() {
    // The run processes messages between files and ends on another page; nothing may start it
    // a second time: its operations and shared counts would be done twice.
    if (state_.runStarted) return;
    state_.runStarted = true;
    state_.copyNames.Count(script_.CopyNames());
    window_.ShowRunStarting();
    state_.runInProgress = true;
    bool ok = StartRun();
    if (ok) {
        ok = CopyGroups();
        // Programs and Features shows what the files placed so far take.
        if (Flag(ScriptCommand::SET_CREATE_UNINSTALL)) {
            machine_.SetEstimatedSize(Text(ScriptCommand::SET_PROG_NAME),
                                      ChangeFileExt(UninstallScriptPath(), ".exe"));
        }
        if (Stopped()) ok = false;
        // A copy that failed on its own (not stopped by the user) is a failed setup, also
        // when the user then leaves the copy page with Cancel.
        if (!ok && !state_.StopRequested() && state_.outcome == SetupOutcome::Cancelled)
            state_.outcome = SetupOutcome::Failed;
        window_.ProcessMessages(100);
        window_.AddLogLine("");
    }
    if (ok) {
        window_.AddLogLine("Execute After Copy");
        if (RunExecuteEvent('3')) {
            StopRun(SetupOutcome::Aborted);
            ok = false;
        }
    }
    if (ok) {
        InstallOperations();
        machine_.ReleaseUpdateAtom();
        state_.runCompleted = true;
        state_.outcome = SetupOutcome::Completed;
        window_.RunCompleted();
    } else {
        window_.RunStopped();
    }
    machine_.CloseUninstallRecords();
    state_.runInProgress = false;
}

// The steps before the copy: the earlier records, the directories, the Before Copy event, the
// uninstall header and the registrations. False when the run ends here.
bool TRunSequence::StartRun() {
    const TRunChoices& c = state_.choices;
    // An earlier installation's records that cannot be read would be overwritten by the first
    // line added: the run ends before it changes anything.
    if (Flag(ScriptCommand::SET_CREATE_UNINSTALL) &&
        machine_.OpenUninstallRecords(UninstallScriptPath()) == RecordsOpen::Unreadable) {
        ReportError(TRunError::Kind::RecordsUnreadable, UninstallScriptPath(), "s4");
        return false;
    }
    if (!CreateRunDirectories()) return false;
    if (machine_.InstallStopped()) {
        StopRun(SetupOutcome::Failed);
        return false;
    }
    window_.ShowRunScreen();
    state_.RequestStop(false);
    machine_.SetInstallDirs(c.targetDir, c.commonDir, c.auxDir);
    machine_.SetConditions(c.setupTypeName, c.groupNames);
    AddUninstallLine(HeaderLine(HeaderKey::SetupType, c.setupTypeName));
    AddUninstallLine(HeaderLine(HeaderKey::GroupNames, c.groupNames));
    window_.AddLogLine("Execute Before Copy");
    if (RunExecuteEvent('2')) {
        StopRun(SetupOutcome::Aborted);
        return false;
    }
    window_.AddLogLine("Handle First UnInstall Data");
    WriteUninstallHeader();
    RegisterAndInfo();
    window_.SetProgressTotal(c.progressTotal);
    AddUninstallLine(HeaderLine(HeaderKey::TargetDir, c.targetDir));
    AddUninstallLine(HeaderLine(HeaderKey::SharedDir, c.commonDir));
    AddUninstallLine(HeaderLine(HeaderKey::AuxiliaryDir, c.auxDir));
    return true;
}

bool TRunSequence::CreateRunDirectories() {
    const TRunChoices& c = state_.choices;
    if (!CreateLoggedDirectory("Create Target Directory: ", c.targetDir)) return false;
    if (script_.UsesCommonFolder() &&
        !CreateLoggedDirectory("Create Common Directory: ", c.commonDir)) {
        return false;
    }
    if (script_.UsesAuxFolder() &&
        !CreateLoggedDirectory("Create Auxiliary Directory: ", c.auxDir)) {
        return false;
    }
    return true;
}

bool TRunSequence::CreateLoggedDirectory(const std::string& message, const std::string& dir) {
    window_.AddLogLine(message + dir);
    const bool created = machine_.ForceDirectories(dir);
    window_.AddLogLine("\\\\x ... " + BoolText(created));
    if (!created) ReportError(TRunError::Kind::DirectoryNotCreated, dir, "s2");
    return created;
}

void TRunSequence::StopRun(SetupOutcome outcome) {
    state_.outcome = outcome;
    window_.CloseSetup();
}

void TRunSequence::ReportError(TRunError::Kind kind, const std::string& path,
                               const std::string& key) {
    TRunError error;
    error.kind = kind;
    error.path = path;
    error.caption = Lang("Messages", "Caption", "Error");
    error.text = ReplaceAll(Lang("Messages", key), "%s", path);
    error.charset = state_.choices.charset;
    window_.ShowError(error);
    failed_ = true;
    StopRun(SetupOutcome::Failed);
}

bool TRunSequence::Stopped() {
    return failed_ || state_.StopRequested() || machine_.InstallStopped();
}

std::string TRunSequence::Lang(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
    const LanguageText& language = state_.choices.language;
    return language ? language(section, key, fallback) : fallback;
}

std::string TRunSequence::SourceFile(const std::string& name) const {
    return NormalizeDir(state_.choices.sourceDir, true) + FileNameOf(name);
}

bool TRunSequence::RunExecuteEvent(char event) {
    bool abort = false;
    for (const std::string& item : script_.List(ScriptCommand::SET_PERFORM_EXECUTE_OP)) {
        if (abort) break;
        std::string log;
        machine_.RunExecuteItem(item, event, abort, log);
        if (!log.empty()) window_.AddLogLine(log);
    }
    if (machine_.InstallStopped()) abort = true;
    return abort;
}

const TSystemFolders& TRunSequence::SystemFolders() {
    if (!foldersKnown_) {
        folders_ = machine_.Folders();
        foldersKnown_ = true;
    }
    return folders_;
}

std::string TRunSequence::ExpandFolderMacros(const std::string& text) {
    const TRunChoices& c = state_.choices;
    return setup::ExpandFolderMacros(text,
                                FolderDirsOf(c.targetDir, c.commonDir, c.auxDir, SystemFolders()));
}

std::string TRunSequence::UninstallScriptPath() {
    if (state_.uninstallScriptPath.empty()) {
        state_.uninstallScriptPath = UninstallScriptPathFor(
            state_.choices.targetDir, Text(ScriptCommand::SET_PROG_STAMP));
    }
    return state_.uninstallScriptPath;
}

}  // namespace setup
