/*
 * Turns script settings and run choices into the text of UnInstall.txt records, without touching
 * the machine, so that the run and the package checker can produce the same lines. Each function
 * returns its lines in the order the caller must add them: header records, operation blocks closed
 * by forced empty lines, per-directory and per-file removal records, and the script's own
 * uninstall lines. The run-time directory header lines and the default setup type are derived from
 * the same script.
 */
#include "RunRecords.h"

#include "FileNames.h"
#include "PathText.h"
#include "SScript.h"
#include "UninstallRecords.h"
#include "UninstallScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

std::vector<std::string> HeaderRecordLines(const TScript& script, const std::string& scriptPath,
                                           const std::string& logPath,
                                           const std::string& commonDir,
                                           const std::string& auxDir) {
    // The uninstall script's own removal always comes first, and the three RunTimeDir lines are
    // written even when their settings are empty.
    std::vector<std::string> lines = {RecordLine(RecordKind::RemoveFile, scriptPath)};
    if (!logPath.empty()) lines.push_back(RecordLine(RecordKind::RemoveFile, logPath));
    if (script.UsesCommonFolder()) lines.push_back(RecordLine(RecordKind::RemoveDir, commonDir));
    if (script.UsesAuxFolder()) lines.push_back(RecordLine(RecordKind::RemoveDir, auxDir));
    lines.push_back(HeaderLine(HeaderKey::RunTimeDir1, script.Text(ScriptCommand::SET_RUN_TIME_DIR_1)));
    lines.push_back(HeaderLine(HeaderKey::RunTimeDir2, script.Text(ScriptCommand::SET_RUN_TIME_DIR_2)));
    lines.push_back(HeaderLine(HeaderKey::RunTimeDir3, script.Text(ScriptCommand::SET_RUN_TIME_DIR_3)));
    return lines;
}

std::vector<std::string> ServiceFileNames(const TScript& script) {
    std::vector<std::string> names;
    const std::string library = script.Text(ScriptCommand::SET_EXECUTION_DLL_NAME);
    if (!library.empty()) names.push_back(library);
    const std::string delivery = script.Text(ScriptCommand::SET_DELIVERY_FILES);
    // A "|"-delimited list with at least one entry.
    if (delivery > "|") {
        for (int i = 0; i < DelimCount(delivery); ++i) names.push_back(DelimItem(delivery, i));
    }
    return names;
}

std::vector<THeaderLine> OperationRecordLines(
    const TScript& script, const std::vector<std::string>& tickedAssociations,
    const std::function<std::string(const std::string&)>& expandPathMacros) {
    std::vector<THeaderLine> lines;
    // Closes each block with a forced empty line, so an empty list still leaves its separator and
    // the blocks keep their positions.
    const THeaderLine blockEnd{"", true};
    for (const std::string& argument : script.List(ScriptCommand::SET_PERFORM_REGISTRY_OP))
        lines.push_back({RecordLine(RecordKind::RegistryOp, "," + argument + ",")});
    lines.push_back(blockEnd);
    for (const std::string& argument : script.List(ScriptCommand::SET_PERFORM_INIFILE_OP)) {
        std::string record = "," + argument + ",";
        DelimSetItem(record, 0, expandPathMacros(DelimItem(record, 0)));
        lines.push_back({RecordLine(RecordKind::IniFileOp, record)});
    }
    lines.push_back(blockEnd);
    for (const std::string& argument : script.List(ScriptCommand::SET_PERFORM_ENVIRONMENT_OP))
        lines.push_back({RecordLine(RecordKind::EnvironmentOp, "," + argument + ",")});
    lines.push_back(blockEnd);
    for (const std::string& record : tickedAssociations)
        lines.push_back({RecordLine(RecordKind::AssociationItem, record)});
    lines.push_back(blockEnd);
    // For example name "MyApp" and extensions "txt" give "|MyApp|txt|". Open-with, the execution
    // library and the execute items share one block, closed by the last empty line.
    if (script.Flag(ScriptCommand::SET_OPEN_WITH)) {
        lines.push_back({RecordLine(RecordKind::OpenWithItem,
                                    "|" + script.Text(ScriptCommand::SET_OPEN_WITH_NAME) + "|" +
                                        script.Text(ScriptCommand::SET_OPEN_WITH_EXTENSIONS) +
                                        "|")});
    }
    const std::string library = script.Text(ScriptCommand::SET_EXECUTION_DLL_NAME);
    if (!library.empty())
        lines.push_back({RecordLine(RecordKind::ExecutionDll, FileNameOf(library))});
    for (const std::string& argument : script.List(ScriptCommand::SET_PERFORM_EXECUTE_OP))
        lines.push_back({RecordLine(RecordKind::ExecuteOp, argument)});
    lines.push_back(blockEnd);
    return lines;
}

std::string DirectoryRecordLine(char mark, const std::string& dir) {
    // Any mark other than '#' or '*', a space included, gives a plain REMOVE_DIR.
    const RecordKind kind = mark == '#'   ? RecordKind::DontRemoveDir
                            : mark == '*' ? RecordKind::ForceRemoveDir
                                          : RecordKind::RemoveDir;
    return RecordLine(kind, dir);
}

std::vector<std::string> FileRecordLines(unsigned flags, const std::string& destination,
                                         bool record, bool service) {
    std::vector<std::string> lines;
    // The keep bit suppresses all three removal records, but a service file is recorded
    // regardless; a read-only shared file gives three lines, read-only first and REMOVE_FILE last.
    if (record && !IsKeptFile(flags)) {
        if (IsReadOnlyFile(flags))
            lines.push_back(RecordLine(RecordKind::RemoveReadOnlyFile, destination));
        if (IsSharedFile(flags))
            lines.push_back(RecordLine(RecordKind::RemoveSharedFile, destination));
        lines.push_back(RecordLine(RecordKind::RemoveFile, destination));
    }
    if (service) lines.push_back(RecordLine(RecordKind::RemoveServiceFile, destination));
    return lines;
}

std::vector<std::string> SkippedFileRecordLines(unsigned flags, const std::string& destination,
                                                bool record) {
    if (!record || IsKeptFile(flags) || !IsSharedFile(flags)) return {};
    return {RecordLine(RecordKind::RemoveSharedFile, destination)};
}

std::vector<std::string> ScriptUninstallLinesFor(const TScript& script,
                                                 const std::string& targetDir) {
    std::vector<std::string> lines;
    for (const std::string& line : script.UninstallLines()) {
        std::string expanded = line;
        // 12 is the length of "<TARGET_DIR>"; only the first occurrence is replaced, so in
        // "<TARGET_DIR>\a;<TARGET_DIR>\b" the second one stays as written.
        const size_t at = expanded.find("<TARGET_DIR>");
        if (at != std::string::npos) expanded.replace(at, 12, targetDir);
        lines.push_back(std::move(expanded));
    }
    return lines;
}

SetupType DefaultSetupType(const TScript& script) {
    // Typical only when the script has a "SetupType" page.
    return script.HasPage("SetupType") ? SetupType::Typical : SetupType::Custom;
}

}  // namespace setup
