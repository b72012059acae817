/*
 * Turns the three installation directories and Windows' own folders into the six macro
 * directories, each normalized to end in one backslash, and expands those macros in a text by
 * plain replacement.
 */
#include "FolderMacros.h"

#include "PathText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

std::string ExpandFolderMacros(const std::string& text, const TFolderDirs& dirs) {
    const std::pair<const char*, const std::string*> tokens[] = {
        {"<Application Folder>", &dirs.application}, {"<Common Folder>", &dirs.common},
        {"<Auxiliary Folder>", &dirs.auxiliary},     {"<Windows Directory>", &dirs.windows},
        {"<System Directory>", &dirs.system},        {"<System16 Directory>", &dirs.system16},
    };
    std::string result = text;
    for (const auto& token : tokens) result = ReplaceAll(result, token.first, *token.second);
    // Each directory already ends in a backslash, so "<Application Folder>\bin" first gives
    // "C:\App\\bin"; collapsing makes it "C:\App\bin", while a leading "\\" of a network path
    // survives because the first character is skipped.
    return CollapseBackslashes(result);
}

TFolderDirs FolderDirsOf(const std::string& target, const std::string& common,
                         const std::string& auxiliary, const TSystemFolders& system) {
    TFolderDirs dirs;
    dirs.application = NormalizeDir(target, true);
    dirs.common = NormalizeDir(common, true);
    dirs.auxiliary = NormalizeDir(auxiliary, true);
    dirs.windows = NormalizeDir(system.windows, true);
    dirs.system = NormalizeDir(system.system, true);
    dirs.system16 = NormalizeDir(system.system16, true);
    return dirs;
}

}  // namespace setup
