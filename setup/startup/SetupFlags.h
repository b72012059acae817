#pragma once
// Process-wide state of Setup shared by the wizard, the background window, the copy bar and
// the billboard, and how the setup ended. Pure: no windows.h.

// The user or the program has agreed to leave setup: later closes go through silently.
extern bool ExitConfirmed;
// The Exit Setup dialog is on screen; timers elsewhere hold still meanwhile.
extern bool ExitDialogOpen;
// The installation run stops before its next file or directory record.
extern bool StopCopy;
// The wizard window has closed (read by the background window).
extern bool WizardClosed;
// The background window is closing: the wizard's close must not close it a second time.
extern bool BackgroundClosing;

// How a setup ended, and the process's exit code for it: a script that runs a silent setup
// can tell an installed product from a refused, cancelled or failed one.
enum class SetupOutcome {
    Completed = 0,   // the wizard finished (its last page, or Next past the last page)
    Refused = 1,     // start-up refused: no script, system not allowed, rights missing
    Cancelled = 2,   // the user left setup through the Exit Setup question
    Aborted = 3,     // an execute item asked to abort
    Failed = 4,      // the installation run failed (missing file, directory not created)
};
// The outcome so far; Cancelled until the wizard finishes or something else ends it.
extern SetupOutcome Outcome;

// Back to the state at process start (for tests that run several wizards).
void ResetSetupFlags();
