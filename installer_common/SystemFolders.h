#pragma once
// Windows' own folders: an installation never records them for removal and an uninstall never
// removes them, forced or not. One list for Setup, UnInstall and the package checker. Pure: no
// windows.h.
#include <string>

namespace installer {

// Without a trailing backslash; "" where the machine has none.
struct TSystemFolders {
    std::string windows;
    std::string system;
    std::string system16;
    std::string temp;
    std::string programFiles;
    std::string commonFiles;
    std::string fonts;
};

// Whether `dir`, one trailing backslash ignored, is one of the folders (ignoring case).
bool IsSystemFolder(const TSystemFolders& folders, const std::string& dir);

}  // namespace installer
