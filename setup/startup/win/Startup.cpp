#include "Startup.h"

#include <commctrl.h>
#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "Application.h"
#include "Files.h"
#include "Global.h"
#include "GroupRows.h"
#include "MsgBox.h"
#include "PathText.h"
#include "Process.h"
#include "RegIni.h"
#include "SLang.h"
#include "SMain.h"
#include "SScript.h"
#include "StartupRules.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "U_DEBUG0.h"
#include "UnattendedInteraction.h"
#include "UserInteraction.h"

namespace setup {

using namespace installer;

namespace {

std::vector<std::string> Arguments() {
    return std::vector<std::string>(__argv + 1, __argv + __argc);
}

std::string Aborted(const std::string& text) { return text + "\\n\\nSetup Aborted!"; }

// Why the folder can be neither found nor made, "" when it exists or its nearest existing
// parent is a folder (a file of that name in the way, a drive or share that is not there).
std::string FolderProblem(const std::string& dir) {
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

std::vector<std::string> GroupNames(const TScript& script) {
    std::vector<std::string> names;
    for (const TScriptGroup& group : script.Groups()) names.push_back(ParseGroupRow(group.data).name);
    return names;
}

// Lines no wizard took (a refused start, a box after the wizard closed) go to the /LOG file,
// which the caller asked for by name.
void AppendWaitingLines(TSetupSession& session, const std::string& logFile) {
    if (logFile.empty() || session.waitingLogLines.empty()) return;
    std::ofstream file(logFile, std::ios::binary | std::ios::app);
    for (const std::string& line : session.waitingLogLines) file << line << "\r\n";
    session.waitingLogLines.clear();
}

SetupOutcome Refuse(const std::string& text) {
    TopErrorBox(nullptr, text);
    return SetupOutcome::Refused;
}

SetupOutcome RunBackground(TSetupSession& session, TScript& script, const TWizardStart& start) {
    TSMainForm background;
    if (!background.CreateBackground()) return SetupOutcome::Failed;
    background.SetSession(session);
    background.SetScript(script);
    background.SetPresetDirs(start.dirs);
    background.SetPresetChoices(start.choices);
    ui::Application::Run(background);
    return session.run.outcome;
}

}  // namespace

std::string CheckStartup(const std::string& scriptPath, TScript& script,
                         const std::string& language) {
    if (!FileExists(scriptPath)) return ScriptMissingText(scriptPath);
    script.SetErrorSink([](const std::string& message) { ErrorBox(message); });
    script.Load(scriptPath);
    if (language.empty()) {
        LoadLanguage(script);
    } else if (!LoadLanguageNamed(language, ExeDir(false))) {
        return LanguageMissingText(language, LanguageFileOf(language, ExeDir(false)));
    }
    if (!SystemAllowed(script.Text(ScriptCommand::SET_ALLOWED_OS), OsShortName())) {
        return SystemNotAllowedText(script.Text(ScriptCommand::SET_PROG_NAME), OsShortName());
    }
    if (IsWinNT() && script.Flag(ScriptCommand::SET_TEST_ADMIN_RIGHTS) && !IsAdministrator()) {
        return AdminRightsMissingText();
    }
    return std::string();
}

std::string CheckSwitchValues(const TSetupSwitches& switches, const TScript& script,
                              std::vector<bool>& groups) {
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

TUpdateRun ReadUpdateFiles(const std::string& switchValue, TScript& script) {
    TUpdateRun update;
    const TUpdateFiles files = UpdateFilesFor(switchValue);
    if (files.original.empty()) return update;
    if (FileExists(files.original)) {
        update.dirs.target = IniReadString(files.original, "Directories", "TargetDir", "");
        update.dirs.common = IniReadString(files.original, "Directories", "SharedDir", "");
        update.dirs.auxiliary = IniReadString(files.original, "Directories", "AuxiliaryDir", "");
    }
    if (FileExists(files.info) &&
        IniReadString(files.info, "NewSetup", "BackgroundUpdate", "0") == "1") {
        update.background = true;
        script.SetFlag(ScriptCommand::SET_SILENT_SETUP, true);
    }
    return update;
}

TWizardStart ApplySwitches(const TSetupSwitches& switches, const std::vector<bool>& groups,
                           const TUpdateRun& update, TScript& script) {
    if (switches.Silent()) script.SetFlag(ScriptCommand::SET_SILENT_SETUP, true);
    if (switches.log) script.SetFlag(ScriptCommand::SET_CREATE_SETUP_LOG, true);
    TWizardStart start;
    start.dirs = update.dirs;
    // The folder asked for wins over an update's: the Destination page starts with it and
    // what is typed there counts.
    if (!switches.targetDir.empty()) start.dirs.target.clear();
    start.choices.targetDir = switches.targetDir;
    start.choices.setupType = switches.hasComponents ? SetupType::Custom : switches.setupType;
    start.choices.groups = groups;
    start.choices.logPath = switches.logFile;
    start.choices.noRestart = switches.noRestart;
    start.hidden = update.background;
    start.neverShown = switches.verySilent;
    return start;
}

SetupOutcome RunWizard(TSetupSession& session, TScript& script, const TWizardStart& start) {
    TSDialogForm wizard;
    if (!wizard.CreateWizard()) return SetupOutcome::Failed;
    wizard.SetSession(session);
    wizard.SetScript(script);
    wizard.SetPresetDirs(start.dirs);
    wizard.SetPresetChoices(start.choices);
    wizard.PrepareWizard();
    wizard.SetRunTimeDirs();
    if (wizard.SetupStartStep()) return SetupOutcome::Aborted;
    wizard.SetHidden(start.hidden || start.neverShown);
    if (start.neverShown) {
        ui::Application::RunHidden(wizard);
    } else {
        ui::Application::Run(wizard);
    }
    return session.run.outcome;
}

void RunAfterSetup(const TAfterSetup& after) {
    if (!after.launchProgram.empty()) {
        const std::string dir =
            after.launchWorkDir.empty() ? FileDirOf(after.launchProgram) : after.launchWorkDir;
        SetCurrentDirectoryA(dir.c_str());
        ui::Interaction().ShellOpen(nullptr, "", after.launchProgram, "", "", SW_SHOWNORMAL);
    }
    if (!after.updater.empty()) {
        SetCurrentDirectoryA(FileDirOf(after.updater).c_str());
        StartProgram(after.updater, SW_HIDE);
    }
}

void LogUnattendedAnswer(TSetupSession& session, const ui::UnattendedAnswer& answer) {
    const std::string line = UnattendedAnswerLine(answer.caption, answer.text, answer.answer);
    std::cout << line << std::endl;
    if (session.addLogLine) {
        session.addLogLine(line);
    } else {
        session.waitingLogLines.push_back(line);
    }
}

SetupOutcome RunSetupWith(const TSetupSwitches& switches, TSetupSession& session) {
    if (!switches.error.empty()) return Refuse(switches.error);
    if (switches.help) {
        TopMessageBox(nullptr, "Setup", SetupSwitchesText(), MB_OK | MB_ICONINFORMATION);
        return SetupOutcome::Completed;
    }
    TScript script;
    std::vector<bool> groups;
    std::string error = CheckStartup(ScriptFileName(true), script, switches.language);
    if (error.empty()) error = CheckSwitchValues(switches, script, groups);
    if (!error.empty()) return Refuse(error);

    const TUpdateRun update = ReadUpdateFiles(switches.originalInfoFile, script);
    const TWizardStart start = ApplySwitches(switches, groups, update, script);
    // A background update and /VERYSILENT run hidden, without the background window the script
    // may ask for.
    const bool background = script.Flag(ScriptCommand::SET_SETUP_BACKGROUND) &&
                            !start.hidden && !start.neverShown;
    const SetupOutcome outcome = background ? RunBackground(session, script, start)
                                            : RunWizard(session, script, start);
    RunAfterSetup(session.run.afterSetup);
    const bool restartWanted =
        session.run.restartNeeded ||
        (session.run.runCompleted && script.Flag(ScriptCommand::SET_PROPOSE_RESTART));
    return FinalOutcome(outcome, restartWanted && !session.restartStarted);
}

int RunSetup() {
    BindDebugChannel();
    LoadBuiltInLanguage();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const TSetupSwitches switches = ParseSetupSwitches(Arguments());
    TSetupSession session;
    // Nobody is there to answer a box: each takes its default answer, written to the log.
    std::unique_ptr<ui::UnattendedInteraction> unattended;
    if (switches.Unattended()) {
        unattended = std::make_unique<ui::UnattendedInteraction>(
            [&session](const ui::UnattendedAnswer& answer) {
                LogUnattendedAnswer(session, answer);
            });
    }
    const SetupOutcome outcome = RunSetupWith(switches, session);
    AppendWaitingLines(session, switches.logFile);
    return static_cast<int>(outcome);
}

}  // namespace setup
