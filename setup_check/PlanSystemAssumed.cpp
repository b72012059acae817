// The Linux build's machine: a current Windows with its usual folders for the user "User".
#include "PlanSystem.h"

#include "PathText.h"
#include "RegKeyPaths.h"
#include "Utils.h"

using namespace installer;
using namespace setup;

TPlanSystem ThisPlanSystem() {
    TPlanSystem system;
    system.folders.windows = "C:\\Windows";
    system.folders.system = "C:\\Windows\\system32";
    system.folders.system16 = "C:\\Windows\\system";
    system.folders.temp = "C:\\Users\\User\\AppData\\Local\\Temp";
    system.folders.programFiles = "C:\\Program Files";
    system.folders.commonFiles = "C:\\Program Files\\Common Files";
    system.folders.fonts = "C:\\Windows\\Fonts";
    const std::string user = "C:\\Users\\User\\AppData\\Roaming\\Microsoft\\Windows\\";
    const std::string all = "C:\\ProgramData\\Microsoft\\Windows\\";
    const std::string folders[6][2] = {
        {"C:\\Users\\User\\Desktop", "C:\\Users\\Public\\Desktop"},
        {user + "Start Menu", all + "Start Menu"},
        {user + "Start Menu\\Programs", all + "Start Menu\\Programs"},
        {user + "Start Menu\\Programs\\Startup", all + "Start Menu\\Programs\\Startup"},
        {"C:\\Users\\User\\Documents", "C:\\Users\\Public\\Documents"},
        {user + "SendTo", user + "SendTo"},
    };
    for (int kind = 0; kind < 6; ++kind)
        for (int allUsers = 0; allUsers < 2; ++allUsers)
            system.shellFolders[kind][allUsers] = folders[kind][allUsers];
    system.osShortName = "10.0";
    system.win9x = false;
    system.administrator = true;
    system.userLangId = 9;
    // The system's own folders and the folders above them exist; nothing else does.
    system.directoryExists = [system](const std::string& dir) {
        const std::string known[] = {system.folders.windows, system.folders.system, system.folders.system16,
                                     system.folders.temp, system.folders.programFiles,
                                     system.folders.commonFiles, system.folders.fonts};
        const std::string wanted = NormalizeDir(dir, true);
        for (const std::string& folder : known) {
            if (PosText(wanted, NormalizeDir(folder, true)) == 1) return true;
        }
        return false;
    };
    system.fileExists = [](const std::string&) { return false; };
    system.description =
        "assumed Windows 10 (C:\\Windows, C:\\Program Files, the user \"User\", English); "
        "SetupCheck.exe asks the real system";
    return system;
}
