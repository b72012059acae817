#pragma once
// What the path macros and the execute items of one installation or uninstallation stand for:
// its three directories and the setup type and groups chosen for it. Whoever runs the
// installation (Setup's run, the uninstaller from its script's header) holds one and hands it
// to every expansion and every execute item; none of it is process-wide. Pure: no windows.h.
#include <string>

namespace installer {

struct TInstallContext {
    // The installation directories, as given (normally without a trailing backslash); "" until
    // known.
    std::string application;   // "<Application Folder>", "<InstallDir>"
    std::string common;        // "<Common Folder>", "<InstallCommonDir>"
    std::string auxiliary;     // "<Auxiliary Folder>", "<InstallAuxDir>"
    // What the "Setup Type is" and "Group Selected" conditions look at.
    std::string setupType = "Typical";
    std::string groupNames;    // "|A|B|"
};

}  // namespace installer
