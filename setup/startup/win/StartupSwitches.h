#pragma once
// What Setup's switches do at start-up, before the wizard exists: their values checked against
// the script and this machine, the script's settings and the wizard's start they set, and the
// log of the boxes an unattended run answers by itself.
#include <string>
#include <vector>

#include "RunState.h"
#include "SDialog.h"
#include "SetupSwitches.h"
#include "UnattendedInteraction.h"

namespace setup {

class TScript;

// The switches' values against the script and this machine, before anything is changed:
// the groups /COMPONENTS names, the folder /DIR names (it exists or can be made: its nearest
// existing parent is a folder), the folder of the /LOG file. The message, "" when setup may
// go on; `groups` receives the rows /COMPONENTS ticks.
std::string CheckSwitchValues(const TSetupSwitches& switches, const TScript& script,
                              std::vector<bool>& groups);

// How the wizard starts: the directories of an update run, what the switches chose, and how
// hidden it stays.
struct TWizardStart {
    TPresetDirs dirs;
    TPresetChoices choices;
    bool hidden = false;       // placed off screen (a background update)
    bool neverShown = false;   // /VERYSILENT: its window is never made visible at all
};

// What the switches change before the wizard is created: the script's silent and log
// settings, and the wizard's start from the update run's directories and the switches'
// choices. `groups` are the rows CheckSwitchValues found.
TWizardStart ApplySwitches(const TSetupSwitches& switches, const std::vector<bool>& groups,
                           const TPresetDirs& updateDirs, bool backgroundUpdate, TScript& script);

// The Setup.log line of a question an unattended run answered, also on the debug channel:
// into the wizard's log once it has one, else among the session's waiting lines.
void LogUnattendedAnswer(TSetupSession& session, const ui::UnattendedAnswer& answer);

// Lines no wizard took (a refused start, a box after the wizard closed) are appended to the
// /LOG file, which the caller asked for by name; without one they stay on the debug channel
// only.
void WriteWaitingLogLines(TSetupSession& session, const std::string& logFile);

}  // namespace setup
