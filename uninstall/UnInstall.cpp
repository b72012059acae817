// UnInstall.exe: undoes the installation described by the script beside it, then removes
// itself. "/S" runs it silently; the exit code tells how the run ended (UninstallExit).
#include <windows.h>

#include <commctrl.h>
#include <stdlib.h>

#include <iostream>
#include <memory>

#include "Application.h"
#include "MsgBox.h"
#include "MsgBoxText.h"
#include "PathText.h"
#include "U_DEBUG0.h"
#include "UnMain.h"
#include "UnOutcome.h"
#include "UnScript.h"
#include "UnStartup.h"
#include "UnattendedInteraction.h"

using namespace installer;

namespace {

std::vector<std::string> Arguments() {
    return std::vector<std::string>(__argv + 1, __argv + __argc);
}

int Exit(UninstallExit code) { return static_cast<int>(code); }

// A box of the script's own (an execute item's message, a library that is missing) would wait
// for ever under a deployment tool's account: in a silent run each takes its default answer,
// written to the debug channel.
std::unique_ptr<ui::UnattendedInteraction> UnattendedIfSilent(bool silent) {
    if (!silent) return nullptr;
    return std::make_unique<ui::UnattendedInteraction>([](const ui::UnattendedAnswer& answer) {
        std::cout << UnattendedAnswerLine(answer.caption, answer.text, answer.answer) << std::endl;
    });
}

// The window and its run: shown with its pauses, or for /S hidden and at once. `completed`
// tells whether the run went to its end, so that the uninstaller may remove itself.
UninstallExit RunMainForm(bool silent, bool& completed) {
    const std::unique_ptr<ui::UnattendedInteraction> unattended = UnattendedIfSilent(silent);
    uninstall::UninstallOptions options;
    options.silent = silent;
    // Nobody watches the ticks of a silent run.
    if (silent) options.phasePauseMs = 0;
    uninstall::TMainForm mainForm(options);
    if (!mainForm.CreateMainWindow()) {
        if (!silent)
            MessageBoxA(nullptr, "Cannot create the main window", "UnInstall", MB_OK | MB_ICONSTOP);
        return UninstallExit::NotStarted;
    }
    if (silent) {
        mainForm.RunSilently();
    } else {
        ui::Application::Run(mainForm);
    }
    completed = mainForm.UninstallCompleted;
    return mainForm.ExitCode();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    BindDebugChannel();
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const TUninstallSwitches switches = ParseUninstallSwitches(Arguments());
    if (!switches.unknown.empty()) {
        // A silent caller waits for the exit code; nobody would see a box.
        if (!switches.silent) ErrorBox(UnknownSwitchText(switches.unknown));
        return Exit(UninstallExit::NotStarted);
    }
    const std::string exePath = uninstall::UninstallerPath();
    const std::string exeDir = NormalizeDir(FileDirOf(exePath), false);
    const std::string scriptPath = ScriptPathFor(exePath);
    if (!uninstall::CheckScript(scriptPath, switches.silent)) return Exit(UninstallExit::NoScript);
    std::vector<std::string> script;
    ReadUninstallScript(scriptPath, script);
    const std::string autoUpdateName = HeaderValue(script, HeaderKey::AutoUpdateExeFileName);
    if (!switches.silent && !uninstall::ConfirmUninstall(script))
        return Exit(UninstallExit::Declined);
    uninstall::RemoveAutoUpdateFiles(exeDir, autoUpdateName, true);

    bool completed = false;
    const UninstallExit code = RunMainForm(switches.silent, completed);
    uninstall::RemoveAutoUpdateFiles(exeDir, autoUpdateName, false);
    if (completed) uninstall::SelfDelete(exePath, true);
    return Exit(code);
}
