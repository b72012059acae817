/*
 * Reads the uninstaller's command line, turns the end state of a run into an exit code, and builds
 * the leftover log text. RunExitCode relies on AnyFailure over the run's failure counters.
 * LeftoverLogText filters an operation log made of PhaseLogLines and EntryLogLine lines down to
 * the failed entries.
 */
#include "UnOutcome.h"

#include "AsciiText.h"
#include "PathText.h"
#include "Utils.h"

using namespace installer;

TUninstallSwitches ParseUninstallSwitches(const std::vector<std::string>& arguments) {
    TUninstallSwitches switches;
    for (const std::string& argument : arguments) {
        // A lone "/" or "-" is not a switch. Its name stays empty, so it is stored as the unknown
        // argument.
        const bool isSwitch = argument.size() > 1 && (argument[0] == '/' || argument[0] == '-');
        const std::string name = isSwitch ? AsciiUpperText(argument.substr(1)) : "";
        // "/S", "/s", "-S" and "-s" all match after upper-casing.
        if (name == "S") {
            switches.silent = true;
        } else if (switches.unknown.empty()) {
            switches.unknown = argument;
        }
    }
    return switches;
}

std::string UnknownSwitchText(const std::string& argument) {
    return "UnInstall does not know the argument \"" + argument +
           "\".\\n\\nUnInstall [/S]\\n/S  uninstall silently: no question, no window, no report";
}

bool AnyFailure(const TUninstallFailures& failures) {
    return failures.files > 0 || failures.directories > 0 || failures.registry > 0 ||
           failures.ini > 0 || failures.associations > 0 || failures.executions > 0;
}

UninstallExit RunExitCode(bool completed, bool aborted, const TUninstallFailures& failures) {
    // Completed takes precedence over aborted. With all counters at zero the result is Removed
    // (0); with any counter above zero it is EntriesLeft (4).
    if (completed)
        return AnyFailure(failures) ? UninstallExit::EntriesLeft : UninstallExit::Removed;
    // If the run did not complete, the result is Aborted (3) when an Exit execution stopped it,
    // and Declined (2) otherwise.
    return aborted ? UninstallExit::Aborted : UninstallExit::Declined;
}

std::string LeftoverLogText(const std::string& productName, const std::string& report,
                            const std::vector<std::string>& operationLog) {
    std::string text = "UnInstall - " + productName + "\r\n\r\n";
    text += ReplaceAll(report, "\\n", "\r\n") + "\r\n";
    // The entries that were handled would drown the few that were not.
    std::string phase;
    for (const std::string& line : operationLog) {
        if (line.empty()) continue;
        if (line[0] == '*') {
            // A phase title is written once, before its first failed entry, and then cleared. A
            // phase with no failures never appears.
            if (!phase.empty()) text += "\r\n" + phase + "\r\n";
            phase.clear();
            text += line + "\r\n";
        } else if (line[0] != '\t') {
            // Entries that were handled start with a tab and are dropped. Any other non-empty line
            // is a phase title.
            phase = line;
        }
    }
    return text;
}

std::string LeftoverLogName(const std::string& exePath) {
    // Example: "C:\App\UnInstall.exe" gives "UnInstall.log".
    return FileNameOf(ChangeFileExt(exePath, ".log"));
}
