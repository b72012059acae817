#pragma once
// The machine a plan is made for: this Windows (SetupCheck.exe asks it), or, in the Linux
// build, a Windows of today with its usual folders, which the plan names as assumed.
#include "InstallPlan.h"

// Windows build: the folders, shell folders, version, rights and language of this system, and
// its files. Linux build: the assumed machine.
TPlanSystem ThisPlanSystem();
