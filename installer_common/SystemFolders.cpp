/*
 * Tells whether a directory is one of Windows' own folders, normalising both sides to no trailing
 * backslash and comparing them ignoring case.
 */
#include "SystemFolders.h"

#include "PathText.h"
#include "Utils.h"

namespace installer {

bool IsSystemFolder(const TSystemFolders& folders, const std::string& dir) {
    const std::string wanted = NormalizeDir(dir, false);
    for (const std::string* folder :
         {&folders.windows, &folders.system, &folders.system16, &folders.temp,
          &folders.programFiles, &folders.commonFiles, &folders.fonts}) {
        // Skipping empty entries keeps an empty `dir` from matching a folder the machine lacks.
        if (!folder->empty() && EqualText(NormalizeDir(*folder, false), wanted)) return true;
    }
    return false;
}

}  // namespace installer
