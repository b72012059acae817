#pragma once
// Setup's main flow from process start to process end: the command line's switches, the
// start-up checks, the update files of an update run, the wizard and its message loop, and the
// programs started after the windows have closed.
#include <string>
#include <vector>

#include "RunState.h"
#include "SDialog.h"
#include "SetupSwitches.h"
#include "StartupSwitches.h"

namespace setup {

class TScript;

// The checks in their order (script present, script and language read, allowed systems,
// administrator rights); the message to show, "" when setup may go on. `language` is the
// language file /LANG names; "" lets the script choose.
std::string CheckStartup(const std::string& scriptPath, TScript& script,
                         const std::string& language = "");

// What the update files of "/OriginalInfoFile=" say; a background update switches the
// script's SET_SILENT_SETUP on. Missing files give an ordinary run.
struct TUpdateRun {
    TPresetDirs dirs;
    bool background = false;
};
TUpdateRun ReadUpdateFiles(const std::string& switchValue, TScript& script);

// Creates and prepares the wizard and runs the message loop until it closes. The outcome;
// what is to be started now is left in the session's run.
SetupOutcome RunWizard(TSetupSession& session, TScript& script, const TWizardStart& start);

// The program to launch (through the shell, from its working directory) and the updater
// (started hidden from its own directory); failures are ignored.
void RunAfterSetup(const TAfterSetup& after);

// The whole flow for these switches, once the interaction is in place; the outcome.
SetupOutcome RunSetupWith(const TSetupSwitches& switches, TSetupSession& session);

// The whole flow; returns the process's exit code.
int RunSetup();

}  // namespace setup
