#pragma once
// Setup.exe's command line: the switches a deployment tool starts it with, read into what they
// ask for, and the texts that name a wrong one. Letter case is ignored and "/" or "-" starts a
// switch. Pure: no windows.h.
#include <string>
#include <vector>

#include "GroupRows.h"

namespace setup {

struct TSetupSwitches {
    bool silent = false;             // /SILENT: no pages, the copy page with its progress only
    bool verySilent = false;         // /VERYSILENT: no window at all
    bool suppressMsgBoxes = false;   // /SUPPRESSMSGBOXES: every box takes its default answer
    bool noRestart = false;          // /NORESTART: the computer is never restarted
    bool help = false;               // /?: the box that lists the switches
    bool log = false;                // /LOG or /LOG="file": Setup.log is written
    std::string logFile;             // /LOG="file": the log's place; "" for the target folder
    std::string targetDir;           // /DIR="folder", no trailing backslash; "" when not given
    std::string language;            // /LANG=name; "" for the script's choice
    SetupType setupType = SetupType::None;   // /TYPE=name; None when not given
    bool hasComponents = false;              // /COMPONENTS was given
    std::vector<std::string> components;     // its group names, trimmed, as written
    std::string originalInfoFile;    // /OriginalInfoFile=path of an update run; "" for none
    std::string error;               // why the command line is refused; "" when it is not

    // Boxes are answered without being shown: /SUPPRESSMSGBOXES, and /VERYSILENT (nobody could
    // see them).
    bool Unattended() const { return suppressMsgBoxes || verySilent; }
    // No pages: /SILENT or /VERYSILENT.
    bool Silent() const { return silent || verySilent; }
};

// Reads the arguments after the program's name, as the C run-time splits them (quotes
// removed). The first wrong one sets `error`, and the others are still read; empty arguments
// are skipped.
TSetupSwitches ParseSetupSwitches(const std::vector<std::string>& arguments);

// The switches, one a line with what each does, and the exit codes ("\n" escapes): the text
// of the /? box and the tail of every message about a wrong switch.
std::string SetupSwitchesText();

// Why `path` cannot be a folder or file named on the command line, "" when it can: it must be
// a full path (a drive letter with ":\", or "\\server\share\"), without the characters Windows
// refuses in names. `folder` also refuses a drive's or share's root, which is no installation
// folder (an uninstall that removes its folder with its contents would empty the drive).
std::string CommandLinePathProblem(const std::string& path, bool folder);

// The groups /COMPONENTS names, matched ignoring case and the blanks around them against the
// script's group names (field 0 of each SET_GROUP_DATA): one entry per group, in the script's
// order. `error` names a group the script does not have, with the ones it has.
struct TComponentChoice {
    std::vector<bool> selected;
    std::string error;
};
TComponentChoice ChooseComponents(const std::vector<std::string>& requested,
                                  const std::vector<std::string>& groupNames);

}  // namespace setup
