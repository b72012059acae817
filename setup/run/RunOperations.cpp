// TRunSequence: the application's registration and the original-info file before the copy;
// registry, INI, environment, associations, open-with, shortcuts, COM registration, user
// information and the script's own uninstall lines after it.
#include "PathText.h"
#include "RunRecords.h"
#include "RunSequence.h"
#include "SScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Returns the field at `index` of a delimited item through DelimItem; the callers below first wrap
// each script argument in commas, so "A,B,C" is read as ",A,B,C,".
std::string Field(const std::string& item, int index) { return DelimItem(item, index); }

}  // namespace

// --- before the copy -------------------------------------------------------------------------

void TRunSequence::RegisterAndInfo() {
    const TRunChoices& c = state_.choices;
    // Only with the register-as-application flag; each key the machine returns goes to
    // RecordRegKey, and the App Paths entry gets the executable name with its folder macros
    // expanded.
    if (Flag(ScriptCommand::SET_REGISTER_AS_APPLICATION)) {
        RecordRegKey(machine_.RegisterApplication(Text(ScriptCommand::SET_COMPANY_NAME),
                                                  Text(ScriptCommand::SET_PROG_NAME),
                                                  Text(ScriptCommand::SET_PROG_VERSION)));
        RecordRegKey(machine_.RegisterAppPath(
            ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME))));
    }
    // The uninstall script path is fixed at its first use, so the "Exe" value is derived from the
    // same path, e.g. "...\UnInstall.txt" becomes "...\UnInstall.exe". The first WriteOriginalInfo
    // call copies the info file, and all five values are skipped when the file is not in the
    // source folder.
    if (!Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME).empty()) {
        const std::string uninstallScript = UninstallScriptPath();
        WriteOriginalInfo("Directories", "TargetDir", c.targetDir);
        WriteOriginalInfo("Directories", "SharedDir", c.commonDir);
        WriteOriginalInfo("Directories", "AuxiliaryDir", c.auxDir);
        WriteOriginalInfo("UnInstall", "Txt", uninstallScript);
        WriteOriginalInfo("UnInstall", "Exe", ChangeFileExt(uninstallScript, ".exe"));
    }
    // The updater is copied only when it exists in the source folder; force bypasses the overwrite
    // mode, and the destination keeps the name as the script gives it, while the source side uses
    // its file name only.
    const std::string& updater = Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    if (!updater.empty() && machine_.FileExists(SourceFile(updater))) {
        TCopyRequest request;
        request.force = true;
        CopyOneFile(SourceFile(updater), NormalizeDir(c.targetDir, true) + updater, request);
    }
}

// Lazy setup: the first call that finds the info file in the source folder copies it into the
// target directory and remembers that path, and later calls only write INI values. While the file
// is missing, each call checks again, writes nothing and returns false.
bool TRunSequence::WriteOriginalInfo(const std::string& section, const std::string& key,
                                     const std::string& value) {
    if (!state_.originalInfoKnown) {
        const std::string& name = Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME);
        if (!name.empty() && machine_.FileExists(SourceFile(name))) {
            state_.originalInfo = NormalizeDir(state_.choices.targetDir, true) + FileNameOf(name);
            state_.originalInfoKnown = true;
            TCopyRequest request;
            request.force = true;
            CopyOneFile(SourceFile(name), state_.originalInfo, request);
        }
    }
    if (state_.originalInfoKnown) machine_.WriteIniString(state_.originalInfo, section, key, value);
    return state_.originalInfoKnown;
}

// --- after the copy --------------------------------------------------------------------------

void TRunSequence::InstallOperations() {
    // Runs only after the copy and the After Copy event; the order fixes the order of the records
    // these steps add to UnInstall.txt.
    const TRunChoices& c = state_.choices;
    RunRegistryOperations();
    RunIniOperations();
    RunEnvironmentOperations();
    RunAssociations();
    RunOpenWith();
    CreateShortcuts();
    // Only COM servers register themselves; the call refuses anything else.
    for (const std::string& file : state_.registerFiles) machine_.RegisterServer(file);
    // The user-information key is recorded like the registration keys, and the script's own
    // uninstall lines follow last with the target directory filled in.
    RecordRegKey(machine_.WriteUserInfo(
        Text(ScriptCommand::SET_COMPANY_NAME), Text(ScriptCommand::SET_PROG_NAME),
        Text(ScriptCommand::SET_PROG_VERSION), c.userName, c.userCompany));
    for (const std::string& line : ScriptUninstallLinesFor(script_, c.targetDir))
        AddUninstallLine(line);
}

void TRunSequence::RunRegistryOperations() {
    for (const std::string& argument : script_.List(ScriptCommand::SET_PERFORM_REGISTRY_OP)) {
        const std::string item = "," + argument + ",";
        // Only the machine call gets the folder macros expanded; the log line is built from the
        // unexpanded item, so it shows the macros as written.
        machine_.RegistryOp(ExpandFolderMacros(item));
        std::string line = "RegistryOp: " + Field(item, 3) + "  " + Field(item, 0);
        if (!Field(item, 1).empty()) line += "\\" + Field(item, 1);
        if (!Field(item, 2).empty()) line += "=" + Field(item, 2);
        window_.AddLogLine(line);
    }
}

void TRunSequence::RunIniOperations() {
    for (const std::string& argument : script_.List(ScriptCommand::SET_PERFORM_INIFILE_OP)) {
        std::string item = "," + argument + ",";
        // Only field 0, the file path, is expanded, and with the machine's path macros, the same
        // way OperationRecordLines builds its INI record, so the record names the file that was
        // written.
        DelimSetItem(item, 0, machine_.ExpandPathMacros(Field(item, 0)));
        machine_.IniFileOp(item);
        window_.AddLogLine("IniFileOp: " + Field(item, 4) + "  " + Field(item, 0) + "  [" +
                           Field(item, 1) + "] " + Field(item, 2) + "=" + Field(item, 3));
    }
}

void TRunSequence::RunEnvironmentOperations() {
    for (const std::string& argument : script_.List(ScriptCommand::SET_PERFORM_ENVIRONMENT_OP)) {
        const std::string item = "," + argument + ",";
        // The operation gets expanded text while the log shows the name and value as written.
        machine_.EnvironmentOp(ExpandFolderMacros(item));
        window_.AddLogLine("EnvironmentOp: " + Field(item, 0) + "=" + Field(item, 1));
    }
}

void TRunSequence::RunAssociations() {
    // Failed associations are skipped without a log line, and the shell is notified once, only
    // when at least one succeeded.
    bool any = false;
    for (const std::string& record : state_.choices.tickedAssociations) {
        if (!machine_.Associate(ExpandFolderMacros(record))) continue;
        window_.AddLogLine("Associate: " + Field(record, 0));
        any = true;
    }
    if (any) machine_.NotifyAssociationChange();
}

void TRunSequence::RunOpenWith() {
    if (!Flag(ScriptCommand::SET_OPEN_WITH)) return;
    const std::string& menuText = Text(ScriptCommand::SET_OPEN_WITH_MENU_TEXT);
    // Logged only when the machine reports success.
    if (machine_.OpenWith(Text(ScriptCommand::SET_OPEN_WITH_NAME), menuText,
                          ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME)),
                          Text(ScriptCommand::SET_OPEN_WITH_EXTENSIONS))) {
        window_.AddLogLine("OpenWith: " + menuText);
    }
}

}  // namespace setup
