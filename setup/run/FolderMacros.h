#pragma once
// The six folder macros that the installation run and its operations expand. Unlike the path
// macros of the library they are case-sensitive and nothing else is expanded. Pure: no
// windows.h.
#include <string>

#include "SystemFolders.h"

namespace setup {

// The directories the macros stand for, each with one trailing backslash.
struct TFolderDirs {
    std::string application;   // "<Application Folder>": the target directory
    std::string common;        // "<Common Folder>"
    std::string auxiliary;     // "<Auxiliary Folder>"
    std::string windows;       // "<Windows Directory>"
    std::string system;        // "<System Directory>"
    std::string system16;      // "<System16 Directory>"
};

// Every occurrence of each token replaced, then every run of backslashes after the first
// character made one.
std::string ExpandFolderMacros(const std::string& text, const TFolderDirs& dirs);

// The macros' directories from the three installation directories and Windows' own folders
// (each with or without its trailing backslash).
TFolderDirs FolderDirsOf(const std::string& target, const std::string& common,
                         const std::string& auxiliary, const installer::TSystemFolders& system);

}  // namespace setup
