#pragma once
// The run object: what the wizard chose for one installation, how far the run got and how the
// setup ended. One object, made by the start-up code and handed to the wizard, the background
// window, the copy bar and the run sequence; none of it lives in a process global. Pure: no
// windows.h.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "CopyNames.h"

namespace setup {

// How a setup ended, and the process's exit code for it: a script that runs a silent setup
// can tell an installed product from a refused, cancelled or failed one.
enum class SetupOutcome {
    Completed = 0,   // the run completed (whatever way the windows are closed afterwards)
    Refused = 1,     // start-up refused: no script, system not allowed, rights missing
    Cancelled = 2,   // the user left setup through the Exit Setup question
    Aborted = 3,     // an execute item asked to abort
    Failed = 4,      // the installation run failed (missing file, directory not created, ...)
    RestartNeeded = 3010,   // the run completed; a restart it needs was not done
};

// A language text by section and key, with the text to use when the language has none.
using LanguageText = std::function<std::string(const std::string& section, const std::string& key,
                                               const std::string& fallback)>;

// What the wizard chose, handed to the run as it starts. Directories without a trailing
// backslash.
struct TRunChoices {
    std::string targetDir;
    std::string commonDir;
    std::string auxDir;
    std::string sourceDir;                 // the package's folder
    std::string setupTypeName;             // "Typical", "Compact", "Custom" or ""
    std::string groupNames;                // "|A|B|", "" for none
    std::vector<bool> selectedGroups;      // one per group of the script; missing: not selected
    std::vector<std::string> tickedAssociations;   // the ticked association records, in order
    long long requiredBytes = 0;           // the selected groups' size, for Windows' cache
    int progressTotal = 0;                 // the files the copy steps through
    std::string programFolder;             // the Start-menu folder of the Shortcut page
    // Start Menu, Desktop, SendTo, StartUp: ticked, and the link's name.
    std::array<bool, 4> optionalLinks{};
    std::array<std::string, 4> linkNames;
    std::string userName;
    std::string userCompany;
    int charset = 0;                       // the language's character set
    LanguageText language;                 // the language's texts; none: the fallbacks
};

// What the run leaves for the start-up code to do once the windows have closed.
struct TAfterSetup {
    std::string launchProgram;   // expanded SET_PROG_EXE_NAME; empty: nothing to launch
    std::string launchWorkDir;   // its working directory; empty: the program's own
    std::string updater;         // the updater to start hidden; empty: none
};

class TRunState {
public:
    TRunChoices choices;

    // --- the stop request: set by a confirmed close; the run stops before its next file or
    // directory record.
    bool StopRequested() const { return stopRequested_; }
    void RequestStop(bool stop) { stopRequested_ = stop; }

    // --- progress
    bool runInProgress = false;    // from the run's start to its end
    bool copyInProgress = false;   // while the groups are copied
    bool runStarted = false;       // a run has started in this process (it runs only once)
    bool runCompleted = false;     // every step ran: the product is installed
    bool restartNeeded = false;    // a file waits for the next restart to take its place

    // --- what the run has learnt
    TCopyNames copyNames;                      // the mentions still to come, by file name
    std::vector<std::string> registerFiles;    // COM servers to register, in copy order
    std::vector<std::string> madeLinkFolders;  // Start-menu folders this run created
    std::string uninstallScriptPath;           // fixed at first use
    std::string originalInfo;                  // the installed original-info file
    bool originalInfoKnown = false;
    TAfterSetup afterSetup;

    // --- how the setup ends: Cancelled until something else says otherwise.
    SetupOutcome outcome = SetupOutcome::Cancelled;

private:
    bool stopRequested_ = false;
};

// State of Setup's windows during one setup, shared by the wizard, the background window,
// the copy bar and the billboard.
struct TSetupSession {
    TRunState run;
    bool exitConfirmed = false;      // leaving setup was agreed: later closes go through
    bool exitDialogOpen = false;     // the Exit Setup dialog is on screen; timers hold still
    bool wizardClosed = false;       // the wizard window has closed
    bool backgroundClosing = false;  // the background window is closing
    bool restartStarted = false;     // Windows was asked to restart the computer
    // Setup.log for lines from outside the wizard (the boxes an unattended run answers): the
    // wizard's log from its header on; until then, and after the wizard, the lines wait.
    std::function<void(const std::string&)> addLogLine;
    std::vector<std::string> waitingLogLines;
};

}  // namespace setup
