// TRunSequence: UnInstall.txt's lines, its header with the uninstaller, the service files and
// the records of the script's operations.
#include "PathText.h"
#include "RunRecords.h"
#include "RunSequence.h"
#include "SScript.h"
#include "UninstallHeader.h"
#include "UninstallRecords.h"

namespace setup {

using namespace installer;

void TRunSequence::AddUninstallLine(const std::string& line, bool force) {
    if (Flag(ScriptCommand::SET_CREATE_UNINSTALL)) machine_.AddUninstallLine(line, force);
}

void TRunSequence::RecordRegKey(const std::string& key) {
    if (!key.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveRegKey, key));
}

void TRunSequence::WriteUninstallHeader() {
    if (!Flag(ScriptCommand::SET_CREATE_UNINSTALL)) return;
    const TRunChoices& c = state_.choices;
    const THeaderValues values = HeaderValuesOf(
        script_, c.charset,
        [this](const std::string& section, const std::string& key, const std::string& fallback) {
            return Lang(section, key, fallback);
        });
    for (const THeaderLine& line : UninstallHeaderLines(values))
        AddUninstallLine(line.text, line.force);
    WriteHeaderRecords();
    CopyServiceFiles();
    AddUninstallLine("", true);
    const auto expand = [this](const std::string& text) { return machine_.ExpandPathMacros(text); };
    for (const THeaderLine& line : OperationRecordLines(script_, c.tickedAssociations, expand))
        AddUninstallLine(line.text, line.force);
}

void TRunSequence::WriteHeaderRecords() {
    const TRunChoices& c = state_.choices;
    const std::string& progName = Text(ScriptCommand::SET_PROG_NAME);
    const std::string uninstaller = ChangeFileExt(UninstallScriptPath(), ".exe");
    // The uninstaller goes in place before the first record and before Windows is told about
    // it: a run that stops in between leaves a script with its uninstaller, and an uninstall
    // entry whose program is missing (that run, or a package without it) could only fail.
    bool uninstallerInPlace = false;
    if (!progName.empty()) {
        TCopyRequest request;
        request.force = true;
        request.record = false;
        uninstallerInPlace = CopyOneFile(SourceFile("UnInstall.exe"), uninstaller, request);
    }
    const std::string logPath = Flag(ScriptCommand::SET_CREATE_SETUP_LOG)
                                    ? NormalizeDir(c.targetDir, true) + "Setup.log"
                                    : std::string();
    for (const std::string& line :
         HeaderRecordLines(script_, UninstallScriptPath(), logPath, c.commonDir, c.auxDir))
        AddUninstallLine(line);
    if (!uninstallerInPlace) return;
    TUninstallEntry entry;
    entry.displayName = progName;
    entry.uninstaller = uninstaller;
    entry.version = Text(ScriptCommand::SET_PROG_VERSION);
    entry.publisher = Text(ScriptCommand::SET_COMPANY_NAME);
    entry.displayIcon = ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME));
    entry.installLocation = c.targetDir;
    entry.aboutUrl = Text(ScriptCommand::SET_COMPANY_URL);
    RecordRegKey(machine_.RegisterUninstall(entry));
    RecordRegKey(machine_.WriteArpCache(
        progName, ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME)), c.requiredBytes));
}

void TRunSequence::CopyServiceFiles() {
    TCopyRequest request;
    request.keepSource = true;
    request.force = true;
    request.record = false;
    request.service = true;
    const std::string target = NormalizeDir(state_.choices.targetDir, true);
    for (const std::string& name : ServiceFileNames(script_))
        CopyOneFile(SourceFile(name), target + FileNameOf(name), request);
}

}  // namespace setup
