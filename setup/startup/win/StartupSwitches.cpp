/*
 * Checks and applies the command-line switches before the wizard exists. CheckSwitchValues tests
 * /COMPONENTS against the script's group names, then the /DIR folder, then the /LOG path, and
 * stops at the first problem with a message that ends in the aborted note. ApplySwitches then
 * turns the switches and the update run's directories into script flags and a TWizardStart.
 * LogUnattendedAnswer and WriteWaitingLogLines share session.waitingLogLines: the first fills it
 * while no wizard log exists, the second empties it into the /LOG file at the end.
 */
#include "StartupSwitches.h"

#include <windows.h>

#include <fstream>
#include <iostream>

#include "Files.h"
#include "GroupRows.h"
#include "MsgBoxText.h"
#include "PathText.h"
#include "SScript.h"
#include "StartupRules.h"

namespace setup {

using namespace installer;

namespace {

// "\\n" is the message boxes' line-break escape, not a newline character, so two of them leave a
// blank line before the note.
std::string Aborted(const std::string& text) { return text + "\\n\\nSetup Aborted!"; }

// Why the folder can be neither found nor made, "" when it exists or its nearest existing
// parent is a folder (a file of that name in the way, a drive or share that is not there).
std::string FolderProblem(const std::string& dir) {
    // Each step replaces the path by its parent until one exists; the search stops when the parent
    // is empty, equal to the path (a root), or a bare server name.
    std::string path = NormalizeDir(dir, false);
    for (;;) {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "";
            return "the file \"" + path + "\" stands where a folder is to be.";
        }
        const std::string parent = FileDirOf(path);
        // A network path ends its search at its share: "\\server" alone is no folder.
        const bool server = parent.size() > 2 && parent.compare(0, 2, "\\\\") == 0 &&
                            parent.find('\\', 2) == std::string::npos;
        if (parent.empty() || parent == path || server) break;
        path = parent;
    }
    return "its drive or network share is not there.";
}

// Names are pushed in the script's group order, so index i of a choice's selected rows is group
// row i.
std::vector<std::string> GroupNames(const TScript& script) {
    std::vector<std::string> names;
    for (const TScriptGroup& group : script.Groups())
        names.push_back(ParseGroupRow(group.data).name);
    return names;
}

}  // namespace

std::string CheckSwitchValues(const TSetupSwitches& switches, const TScript& script,
                              std::vector<bool>& groups) {
    // Cleared first, so on a failed /COMPONENTS or with no /COMPONENTS at all the caller gets no
    // rows.
    groups.clear();
    if (switches.hasComponents) {
        const TComponentChoice choice = ChooseComponents(switches.components, GroupNames(script));
        if (!choice.error.empty()) return Aborted(choice.error);
        groups = choice.selected;
    }
    if (!switches.targetDir.empty()) {
        const std::string problem = FolderProblem(switches.targetDir);
        if (!problem.empty()) {
            return Aborted("/DIR=\"" + switches.targetDir + "\" cannot be made: " + problem);
        }
    }
    // The log's folder is not created here; it must already exist, and it is tested before the
    // path itself.
    if (!switches.logFile.empty()) {
        const std::string folder = FileDirOf(switches.logFile);
        if (!DirectoryExists(folder)) {
            return Aborted("/LOG=\"" + switches.logFile + "\": the folder \"" + folder +
                           "\" is not there.");
        }
        if (DirectoryExists(switches.logFile)) {
            return Aborted("/LOG=\"" + switches.logFile + "\" is a folder, not a file.");
        }
    }
    return std::string();
}

TWizardStart ApplySwitches(const TSetupSwitches& switches, const std::vector<bool>& groups,
                           const TPresetDirs& updateDirs, bool backgroundUpdate, TScript& script) {
    // Flags are only switched on, never off, so a script's own silent or log setting stays.
    if (switches.Silent()) script.SetFlag(ScriptCommand::SET_SILENT_SETUP, true);
    if (switches.log) script.SetFlag(ScriptCommand::SET_CREATE_SETUP_LOG, true);
    TWizardStart start;
    start.dirs = updateDirs;
    // The folder asked for wins over an update's: the Destination page starts with it and
    // what is typed there counts.
    if (!switches.targetDir.empty()) start.dirs.target.clear();
    start.choices.targetDir = switches.targetDir;
    // /COMPONENTS forces Custom whatever setup type was asked for.
    start.choices.setupType = switches.hasComponents ? SetupType::Custom : switches.setupType;
    start.choices.groups = groups;
    start.choices.logPath = switches.logFile;
    start.choices.noRestart = switches.noRestart;
    start.hidden = backgroundUpdate;
    start.neverShown = switches.verySilent;
    return start;
}

void LogUnattendedAnswer(TSetupSession& session, const ui::UnattendedAnswer& answer) {
    const std::string line = UnattendedAnswerLine(answer.caption, answer.text, answer.answer);
    std::cout << line << std::endl;
    // Before the wizard sets addLogLine, lines queue in the session for WriteWaitingLogLines.
    if (session.addLogLine) {
        session.addLogLine(line);
    } else {
        session.waitingLogLines.push_back(line);
    }
}

void WriteWaitingLogLines(TSetupSession& session, const std::string& logFile) {
    // Without a log file the waiting lines are kept, not cleared.
    if (logFile.empty() || session.waitingLogLines.empty()) return;
    // Binary mode keeps the explicit CR LF from gaining a second CR; if the file cannot be opened
    // the writes do nothing and the lines are still cleared.
    std::ofstream file(logFile, std::ios::binary | std::ios::app);
    for (const std::string& line : session.waitingLogLines) file << line << "\r\n";
    session.waitingLogLines.clear();
}

}  // namespace setup
