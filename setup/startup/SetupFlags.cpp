/*
 * Defines the shared flags with their start values; ResetSetupFlags writes the same values back,
 * so both lists must stay equal.
 */
#include "SetupFlags.h"

bool ExitConfirmed = false;
bool ExitDialogOpen = false;
bool StopCopy = false;
bool WizardClosed = false;
bool BackgroundClosing = false;
SetupOutcome Outcome = SetupOutcome::Cancelled;

void ResetSetupFlags() {
    ExitConfirmed = false;
    ExitDialogOpen = false;
    StopCopy = false;
    WizardClosed = false;
    BackgroundClosing = false;
    Outcome = SetupOutcome::Cancelled;
}
