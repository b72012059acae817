#pragma once
// The checks of Setup's start-up that need no window: allowed systems, the three start-up
// messages and the update files of an update run. Pure: no windows.h.
#include <string>

#include "RunState.h"

namespace setup {

// Allowed when the setting is empty, or when "," + system + "," occurs in "," + setting + ","
// (letter case and blanks count: "XP, 2000" does not allow "2000").
bool SystemAllowed(const std::string& allowedOs, const std::string& osShortName);

// The start-up messages; "\n" is the message boxes' line-break escape.
std::string ScriptMissingText(const std::string& scriptPath);
std::string SystemNotAllowedText(const std::string& progName, const std::string& osShortName);
std::string AdminRightsMissingText();

// The update files named by the "/OriginalInfoFile=" value: its path with the extension
// replaced by ".original" and ".info". Both empty when the value is.
struct TUpdateFiles {
    std::string original;
    std::string info;
};
TUpdateFiles UpdateFilesFor(const std::string& switchValue);

// /LANG names a language that has no file; `path` is where it was looked for.
std::string LanguageMissingText(const std::string& name, const std::string& path);

// The exit code's outcome: a completed run whose restart is still pending (a file waits for
// it, or the script proposes one, and the computer was not restarted) ends with RestartNeeded,
// so that a deployment tool schedules the restart.
SetupOutcome FinalOutcome(SetupOutcome outcome, bool restartPending);

}  // namespace setup
