#pragma once
// What UnInstall.exe is asked on its command line, how it tells its caller the way the run
// ended (the exit code a deployment tool waits for), and the log it leaves when entries stay
// behind. Pure: no windows.h.
#include <string>
#include <vector>

#include "UnScript.h"

// The switches of UnInstall.exe. Letter case is ignored; "/" or "-" starts a switch.
struct TUninstallSwitches {
    bool silent = false;   // /S: no question, no window, no closing report
    std::string unknown;   // the first argument that is none of the above; "" when there is none
};
TUninstallSwitches ParseUninstallSwitches(const std::vector<std::string>& arguments);

// The text that names an argument the uninstaller does not know, with its switches.
std::string UnknownSwitchText(const std::string& argument);

// The exit codes, one for each way a run can end.
enum class UninstallExit {
    Removed = 0,      // the run completed and every entry of the script was handled
    NoScript = 1,     // no uninstall script beside the uninstaller: nothing changed
    Declined = 2,     // the user said No (or closed the window before the run): nothing changed
    Aborted = 3,      // an "Exit" execution stopped the run
    EntriesLeft = 4,  // the run completed but left entries behind; the leftover log names them
    NotStarted = 5,   // an unknown switch, or no window could be made: nothing changed
};

// How a run of the window ended: completed (with or without failures), aborted by an "Exit"
// execution, or neither (the window closed before its run started).
UninstallExit RunExitCode(bool completed, bool aborted, const TUninstallFailures& failures);

// Whether any entry failed.
bool AnyFailure(const TUninstallFailures& failures);

// The leftover log: a title line with the product name, the closing report (its "\n" escapes
// as line breaks), then the failed entries of the run's operation log (they begin with "*"),
// each group under the title of its phase. Lines end in CR LF.
std::string LeftoverLogText(const std::string& productName, const std::string& report,
                            const std::vector<std::string>& operationLog);

// The leftover log's file name: the uninstaller's own name with ".log" ("UnInstall.log").
std::string LeftoverLogName(const std::string& exePath);
