// Setup.exe: installs the product that Setup.txt beside it describes. The exit code tells how
// the setup ended (SetupOutcome in RunState.h).
#include <windows.h>

#include "Startup.h"

using namespace installer;
using namespace setup;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunSetup(); }
