#include "Startup.h"

#include <commctrl.h>

#include "Application.h"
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

std::string CheckStartup(const std::string& scriptPath, TScript& script) {
    if (!FileExists(scriptPath)) return ScriptMissingText(scriptPath);
    script.SetErrorSink([](const std::string& message) { ErrorBox(message); });
    script.Load(scriptPath);
    LoadLanguage(script);
    if (!SystemAllowed(script.Text(ScriptCommand::SET_ALLOWED_OS), OsShortName())) {
        return SystemNotAllowedText(script.Text(ScriptCommand::SET_PROG_NAME), OsShortName());
    }
    if (IsWinNT() && script.Flag(ScriptCommand::SET_TEST_ADMIN_RIGHTS) && !IsAdministrator()) {
        return AdminRightsMissingText();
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

SetupOutcome RunWizard(TSetupSession& session, TScript& script, const TUpdateRun& update) {
    TSDialogForm wizard;
    if (!wizard.CreateWizard()) return SetupOutcome::Failed;
    wizard.SetSession(session);
    wizard.SetScript(script);
    wizard.SetPresetDirs(update.dirs);
    wizard.PrepareWizard();
    wizard.SetRunTimeDirs();
    if (wizard.SetupStartStep()) return SetupOutcome::Aborted;
    wizard.SetHidden(update.background);
    ui::Application::Run(wizard);
    return session.run.outcome;
}

SetupOutcome RunBackground(TSetupSession& session, TScript& script, const TUpdateRun& update) {
    TSMainForm background;
    if (!background.CreateBackground()) return SetupOutcome::Failed;
    background.SetSession(session);
    background.SetScript(script);
    background.SetPresetDirs(update.dirs);
    ui::Application::Run(background);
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

int RunSetup() {
    BindDebugChannel();
    LoadBuiltInLanguage();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    TScript script;
    const std::string error = CheckStartup(ScriptFileName(true), script);
    if (!error.empty()) {
        TopErrorBox(nullptr, error);
        return static_cast<int>(SetupOutcome::Refused);
    }
    const TUpdateRun update = ReadUpdateFiles(SwitchValue("/OriginalInfoFile="), script);
    TSetupSession session;
    // A background update runs hidden, without the background window the script may ask for.
    const bool background = script.Flag(ScriptCommand::SET_SETUP_BACKGROUND) && !update.background;
    const SetupOutcome outcome = background ? RunBackground(session, script, update)
                                            : RunWizard(session, script, update);
    RunAfterSetup(session.run.afterSetup);
    return static_cast<int>(outcome);
}

}  // namespace setup
