#pragma once
// The plan of a silent installation of a package with the default choices: what Setup's run
// would create, copy, register and link, and the exact UnInstall.txt it would write. The plan
// runs Setup's own run sequence on a planned machine (PlannedMachine.h); what only the machine
// can say (its folders, its shell folders, whether a file outside the installation exists)
// comes from TPlanSystem. The plan assumes a fresh target: nothing of the product is installed
// there yet. Pure: no windows.h.
#include <functional>
#include <string>
#include <vector>

#include "PackageDir.h"
#include "SystemFolders.h"

namespace setup {
class TScript;
}

// The machine the plan is made for.
struct TPlanSystem {
    installer::TSystemFolders folders;
    // Shell folders by kind (kDoriDesktop ... kDoriSendTo), of the user [0] and of all users [1];
    // "" when the machine has none.
    std::string shellFolders[6][2];
    std::string osShortName = "XP";
    bool win9x = false;
    bool administrator = true;
    int userLangId = 9;
    // Whether a file or directory outside what the plan installs exists on the machine.
    std::function<bool(const std::string& path)> fileExists;
    std::function<bool(const std::string& path)> directoryExists;
    // Where the facts come from, for the reader of the plan.
    std::string description;
};

struct TPlannedFile {
    std::string source;        // relative to the package
    std::string destination;
    int mode = 1;
    unsigned flags = 0;
    bool move = false;         // moved rather than copied (same drive, not needed again)
    bool service = false;
};

struct TPlannedShortcut {
    std::string kind;          // "Programs", "Start Menu", "Desktop", "SendTo", "StartUp"
    std::string name;
    std::string target;
    std::string path;          // what CreateDori gives back ("" when the folder is unknown)
};

struct TInstallPlan {
    std::string targetDir, commonDir, auxDir;   // without trailing backslash
    std::string setupType, groupNames;
    std::string languageFile;                   // "" for the built-in English text
    std::vector<std::string> directories;       // created, in order
    std::vector<TPlannedFile> files;
    std::vector<std::string> registryOps, iniOps, environmentOps, associations, openWith;
    std::vector<TPlannedShortcut> shortcuts;
    std::vector<std::string> registryKeys;      // keys written by the registration steps
    std::vector<std::pair<std::string, std::string>> executeItems;   // event name, item name
    bool createsUninstall = false;
    std::string uninstallScriptPath;
    std::vector<std::string> uninstallLines;    // UnInstall.txt, line by line
    std::string stoppedAt;                      // why the run would stop early; "" when it ends
};

// Plans the installation of `script` (read from `package`) into `targetDir`, or, when that is
// empty, into the script's SET_TARGET_DIR. `builtInText` is Setup's built-in language text.
TInstallPlan PlanInstallation(const setup::TScript& script, const TPackageDir& package,
                              const TPlanSystem& system, const std::string& targetDir,
                              const std::string& builtInText);
