// TSDialogForm: the setup log and the execute events.
#include "ExecOp.h"
#include "Global.h"
#include "LogLines.h"
#include "PathText.h"
#include "RegOp.h"
#include "RunRecords.h"
#include "RunTimeDir.h"
#include "SDialog.h"
#include "SScript.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UninstallHeader.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace {

// The date and time in the system's short-date and long-time formats.
std::string NowText() {
    char date[128] = {};
    char time[128] = {};
    // Passing nullptr for the date and for the format makes each call use the current local time
    // and the user's locale pattern; sizeof limits each result to 128 characters, terminator
    // included.
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, sizeof time);
    return std::string(date) + " " + time;
}

}  // namespace

std::string TSDialogForm::SetupLogPath() const { return TargetDir(true) + "Setup.log"; }

void TSDialogForm::AddLogLine(const std::string& text) {
    // Logging does nothing before a script is loaded or when the script asks for no setup log, and
    // lines dropped here are never written later.
    if (!Script || !Script->Flag(ScriptCommand::SET_CREATE_SETUP_LOG)) return;
    // Each save is handed the whole collection of lines, not just the new one.
    AddLogText(logLines_, text);
    // Fails until the run has created the target directory; the first save after that
    // writes everything logged so far.
    logFile_.Save(SetupLogPath(), logLines_);
}

// Needs a loaded script, since Script is used here without the null check that AddLogLine makes.
void TSDialogForm::WriteLogHeader() {
    TLogHeader header;
    header.progName = Script->Text(ScriptCommand::SET_PROG_NAME);
    header.progVersion = Script->Text(ScriptCommand::SET_PROG_VERSION);
    header.dateTime = NowText();
    header.osDescription = OsDescription();
    header.composerBuild = Script->Text(ScriptCommand::SET_COMPOSER_BUILD);
    header.tempDir = TempDir(false);
    header.sourceDir = ExeDir(false);
    // The lines pass through AddLogLine, so the whole header is dropped when the script makes no
    // setup log.
    for (const std::string& line : LogHeaderLines(header)) AddLogLine(line);
}

// Runs the script's execute items for one event character ('2' before the copy, '3' after it in
// the run) and returns true when an item asked to abort or the install was stopped.
bool TSDialogForm::RunExecuteEvent(char event) {
    bool abort = false;
    for (const std::string& item : Script->List(ScriptCommand::SET_PERFORM_EXECUTE_OP)) {
        // The items before an aborting item have all run; only those after it are skipped.
        if (abort) break;
        std::string log;
        RunExecuteItem(*ExecDll, item, event, abort, log);
        if (!log.empty()) AddLogLine(log);
    }
    // A stop during the items counts as an abort even when every item went through.
    if (InstallStopped()) abort = true;
    return abort;
}

// --- UnInstall.txt ---------------------------------------------------------------------------

std::string TSDialogForm::UninstallScriptPath() {
    // The path is worked out on first use and cached, with empty meaning not yet worked out, so a
    // later change of target directory or program stamp does not move it.
    if (uninstallPath_.empty()) {
        uninstallPath_ =
            UninstallScriptPathFor(TargetDir(false), Script->Text(ScriptCommand::SET_PROG_STAMP));
    }
    return uninstallPath_;
}

void TSDialogForm::AddUninstallLine(const std::string& line, bool force) {
    // Without the create-uninstall flag every line is dropped here, forced or not.
    if (!Script->Flag(ScriptCommand::SET_CREATE_UNINSTALL)) return;
    uninstallLines_.Add(UninstallScriptPath(), line, force);
}

// Order matters: header lines, then the header records, which place and register the uninstaller,
// then the service files, a forced empty line, then the operation records.
void TSDialogForm::WriteUninstallHeader() {
    if (!Script->Flag(ScriptCommand::SET_CREATE_UNINSTALL)) return;
    const THeaderValues values = HeaderValuesOf(
        *Script, charset_,
        [this](const std::string& section, const std::string& key, const std::string& fallback) {
            return Lang(section, key, fallback);
        });
    for (const THeaderLine& line : UninstallHeaderLines(values))
        AddUninstallLine(line.text, line.force);
    WriteHeaderRecords();
    CopyServiceFiles();
    AddUninstallLine("", true);
    WriteOperationRecords();
}

void TSDialogForm::WriteHeaderRecords() {
    const std::string progName = Script->Text(ScriptCommand::SET_PROG_NAME);
    // The uninstaller takes the script's path with an .exe extension: "C:\App\X.txt" gives
    // "C:\App\X.exe".
    const std::string uninstaller = ChangeFileExt(UninstallScriptPath(), ".exe");
    // The uninstaller goes in place before the first record and before Windows is told about
    // it: a run that stops in between leaves a script with its uninstaller, and an uninstall
    // entry whose program is missing (that run, or a package without it) could only fail.
    bool uninstallerInPlace = false;
    // Without a program name nothing is copied, so uninstallerInPlace stays false and no uninstall
    // entry is registered.
    if (!progName.empty()) {
        TCopyRequest request;
        request.force = true;
        request.record = false;
        bool delayed = false;
        uninstallerInPlace =
            CopyOneFile(ExeDirForSource() + "\\UnInstall.exe", uninstaller, request, delayed);
    }
    const std::string logPath =
        Script->Flag(ScriptCommand::SET_CREATE_SETUP_LOG) ? SetupLogPath() : std::string();
    for (const std::string& line : HeaderRecordLines(*Script, UninstallScriptPath(), logPath,
                                                     CommonDir(false), AuxiliaryDir(false)))
        AddUninstallLine(line);
    if (!uninstallerInPlace) return;
    TUninstallEntry entry;
    entry.displayName = progName;
    entry.uninstaller = uninstaller;
    entry.version = Script->Text(ScriptCommand::SET_PROG_VERSION);
    entry.publisher = Script->Text(ScriptCommand::SET_COMPANY_NAME);
    entry.displayIcon = ExpandFolderMacros(Script->Text(ScriptCommand::SET_PROG_EXE_NAME));
    entry.installLocation = TargetDir(false);
    entry.aboutUrl = Script->Text(ScriptCommand::SET_COMPANY_URL);
    RecordRegKey(RegisterUninstall(entry));
    // Adding 0.5 before the integer cast rounds the byte count to the nearest whole number: 1234.6
    // gives 1235.
    const double size = RequiredSize(false, SizeUnit::Bytes);
    RecordRegKey(WriteArpCache(progName,
                               ExpandFolderMacros(Script->Text(ScriptCommand::SET_PROG_EXE_NAME)),
                               static_cast<int64_t>(size + 0.5)));
}

void TSDialogForm::CopyServiceFiles() {
    TCopyRequest request;
    // keepSource leaves each service file in the package, and record false keeps the copy from
    // adding its own file records.
    request.keepSource = true;
    request.force = true;
    request.record = false;
    request.service = true;
    bool delayed = false;
    for (const std::string& name : ServiceFileNames(*Script))
        CopyOneFile(SourceFile(name), TargetDir(true) + FileNameOf(name), request, delayed);
}

void TSDialogForm::WriteOperationRecords() {
    const auto expand = [](const std::string& text) { return ExpandPathMacros(text); };
    for (const THeaderLine& line : OperationRecordLines(*Script, TickedAssociations(), expand))
        AddUninstallLine(line.text, line.force);
}
