// SetupCheck.exe's machine: this Windows, asked through the installers' own units.
#include <windows.h>

#include "Files.h"
#include "Global.h"
#include "PlanSystem.h"
#include "Process.h"
#include "RegOp.h"
#include "SysInfo.h"
#include "SysPaths.h"

using namespace installer;
using namespace setup;

TPlanSystem ThisPlanSystem() {
    TPlanSystem system;
    system.folders = ThisSystemFolders();
    for (int kind = 0; kind < 6; ++kind)
        for (int allUsers = 0; allUsers < 2; ++allUsers)
            system.shellFolders[kind][allUsers] = ShellFolderPath(kind, allUsers != 0);
    system.osShortName = OsShortName();
    system.win9x = IsWin9x();
    system.administrator = IsAdministrator();
    system.userLangId = PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale()));
    system.directoryExists = [](const std::string& dir) { return DirectoryExists(dir); };
    system.fileExists = [](const std::string& path) { return FileExists(path); };
    system.description = "this system (" + OsDescription() + ")";
    return system;
}
