#pragma once
// The checks of Setup's start-up that need no window: allowed systems, the three start-up
// messages and the update files of an update run. Pure: no windows.h.
#include <string>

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

}  // namespace setup
