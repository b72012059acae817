/*
 * Drives a setup run from process start to exit code. RunSetup prepares the process, parses the
 * command line and, for an unattended run, puts in place an interaction that logs each box it
 * answers by itself. RunSetupWith then refuses on a switch error, shows the help, or runs
 * CheckStartup and CheckSwitchValues, where any message stops the run as Refused. Otherwise the
 * update files and switches fix the wizard's start, and the background window or the wizard runs
 * its message loop. The TSetupSession is shared by all steps: the outcome, restart state and
 * programs to start are read from session.run once the loop returns.
 */
#include "Startup.h"

#include <commctrl.h>
#include <stdlib.h>

#include <memory>

#include "Application.h"
#include "DllSearch.h"
#include "Files.h"
#include "Global.h"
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
#include "UserInteraction.h"

namespace setup {

using namespace installer;

namespace {

std::vector<std::string> Arguments() {
    // __argv[0] is the program's own path, so only the switches reach the parser.
    return std::vector<std::string>(__argv + 1, __argv + __argc);
}

// The box has no owner window, since no form exists yet when a start is refused.
SetupOutcome Refuse(const std::string& text) {
    TopErrorBox(nullptr, text);
    return SetupOutcome::Refused;
}

// Takes the same presets as RunWizard; a failed creation returns Failed before the session is
// handed over.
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
    // The sink is set before Load so that errors raised while loading already reach a box.
    script.SetErrorSink([](const std::string& message) { ErrorBox(message); });
    script.Load(scriptPath);
    if (language.empty()) {
        LoadLanguage(script);
    } else if (!LoadLanguageNamed(language, ExeDir(false))) {
        // The path in the message comes from the same ExeDir(false) the load used.
        return LanguageMissingText(language, LanguageFileOf(language, ExeDir(false)));
    }
    if (!SystemAllowed(script.Text(ScriptCommand::SET_ALLOWED_OS), OsShortName())) {
        return SystemNotAllowedText(script.Text(ScriptCommand::SET_PROG_NAME), OsShortName());
    }
    // Only the NT family is checked, and only when the script asks for the test.
    if (IsWinNT() && script.Flag(ScriptCommand::SET_TEST_ADMIN_RIGHTS) && !IsAdministrator()) {
        return AdminRightsMissingText();
    }
    return std::string();
}

TUpdateRun ReadUpdateFiles(const std::string& switchValue, TScript& script) {
    TUpdateRun update;
    const TUpdateFiles files = UpdateFilesFor(switchValue);
    if (files.original.empty()) return update;
    // The two files are read independently: an update can preset directories without running in
    // the background, and the reverse.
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

// SetupStartStep runs after the dirs are set but before any loop; a true answer aborts with no
// window ever run.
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

// The current directory is changed for the whole process before each start, and the program is
// started before the updater.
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

SetupOutcome RunSetupWith(const TSetupSwitches& switches, TSetupSession& session) {
    // A switch error wins over everything, even /help.
    if (!switches.error.empty()) return Refuse(switches.error);
    // The help counts as a completed run.
    if (switches.help) {
        TopMessageBox(nullptr, "Setup", SetupSwitchesText(), MB_OK | MB_ICONINFORMATION);
        return SetupOutcome::Completed;
    }
    TScript script;
    std::vector<bool> groups;
    std::string error = CheckStartup(ScriptFileName(true), script, switches.language);
    // The switch values are checked only once the script is loaded, because /COMPONENTS is matched
    // against its groups.
    if (error.empty()) error = CheckSwitchValues(switches, script, groups);
    if (!error.empty()) return Refuse(error);

    // Read only after the checks pass, so a refused start never opens the update files.
    const TUpdateRun update = ReadUpdateFiles(switches.originalInfoFile, script);
    const TWizardStart start =
        ApplySwitches(switches, groups, update.dirs, update.background, script);
    // A background update and /VERYSILENT run hidden, without the background window the script
    // may ask for.
    const bool background = script.Flag(ScriptCommand::SET_SETUP_BACKGROUND) &&
                            !start.hidden && !start.neverShown;
    const SetupOutcome outcome = background ? RunBackground(session, script, start)
                                            : RunWizard(session, script, start);
    // Called whatever the outcome; the fields in afterSetup alone decide what starts.
    RunAfterSetup(session.run.afterSetup);
    // Example: a completed run whose script sets SET_PROPOSE_RESTART, with no restart started,
    // gives pending = true, so FinalOutcome returns RestartNeeded.
    const bool restartWanted =
        session.run.restartNeeded ||
        (session.run.runCompleted && script.Flag(ScriptCommand::SET_PROPOSE_RESTART));
    return FinalOutcome(outcome, restartWanted && !session.restartStarted);
}

int RunSetup() {
    // Comes first so that the libraries loaded by the later steps fall under the limit.
    LimitDllSearchToSystem();
    BindDebugChannel();
    LoadBuiltInLanguage();
    // The common control classes must be registered before any form is created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const TSetupSwitches switches = ParseSetupSwitches(Arguments());
    TSetupSession session;
    // Nobody is there to answer a box: each takes its default answer, written to the log.
    std::unique_ptr<ui::UnattendedInteraction> unattended;
    // Declared after the session, so the interaction and its lambda, which holds the session by
    // reference, are destroyed first.
    if (switches.Unattended()) {
        unattended = std::make_unique<ui::UnattendedInteraction>(
            [&session](const ui::UnattendedAnswer& answer) {
                LogUnattendedAnswer(session, answer);
            });
    }
    const SetupOutcome outcome = RunSetupWith(switches, session);
    // Runs after the whole flow, refused starts included.
    WriteWaitingLogLines(session, switches.logFile);
    // The exit code is the outcome enum's integer value.
    return static_cast<int>(outcome);
}

}  // namespace setup
