#pragma once
// The Start/Program link items and the records their shortcuts leave in UnInstall.txt.
// Pure: no windows.h.
#include <functional>
#include <string>
#include <vector>

namespace setup {

// A link item's fields prepared for CreateDori.
struct TLinkItem {
    std::string name;
    std::string target;
    std::string folder;     // after the folder rule
    std::string arguments;
    std::string workDir;    // without trailing backslash
    int show = 1;           // "Maximized" 3, "Minimized" 7, else 1 (letter case counts)
    std::string iconFile;
    int iconIndex = 0;      // 0 when missing or not a number
};

using FolderMacroExpander = std::function<std::string(const std::string&)>;

// The main item built from the script's SET_START_PROGRAM_DORI_* settings (its folder field is
// empty): name,target,,param,workdir,run,iconfile,iconnum.
std::string MainLinkItemText(const std::string& name, const std::string& program,
                             const std::string& param, const std::string& workDir,
                             const std::string& run, const std::string& iconFile,
                             const std::string& iconNum);

// Reads one item as the delimited list "," + item + ",": target, arguments, working directory
// and icon file through `expand`; the folder by the folder rule: a leading "\" is dropped (a
// folder directly in Programs); empty or equal to `scriptFolder` ignoring case gives
// `programFolder`; anything else programFolder + "\" + the field.
TLinkItem ParseLinkItem(const std::string& item, const FolderMacroExpander& expand,
                        const std::string& programFolder, const std::string& scriptFolder);

// "Maximized" 3, "Minimized" 7, anything else 1.
int ShowCommandFor(const std::string& windowState);

// A file that exists (asked through `fileExists`), or an address beginning with "http:",
// "ftp:", "www." or "mailto:" ignoring case.
bool IsValidLinkTarget(const std::string& target,
                       const std::function<bool(const std::string&)>& fileExists);

// The folders of a Start-menu sub-folder inside `shellFolder`, outermost first, each as a full
// path: one per level of the folder ("/" read as "\", empty levels dropped, blanks around the
// whole folder removed as Windows removes them). None for an unknown ("") shell folder.
std::vector<std::string> LinkFolderPaths(const std::string& shellFolder,
                                         const std::string& folder);

// The uninstall records of a Programs shortcut, from what CreateDori gave back (`result`), the
// folders of its sub-folder (LinkFolderPaths), its name, and how many of those folders, from
// the outermost, were there before this run. A ".lnk" or ".url" file result gives REMOVE_FILE
// of it. In a sub-folder: FORCE_REMOVE_FOLDER of the link's folder when this run made it,
// else REMOVE_FILE of the link (folder + "\" + name + ".lnk" for a folder result) and
// REMOVE_FOLDER of the folder; then REMOVE_FOLDER of each folder above it up to the first
// level; then, when some existed, AVOID_ERR_REMOVE_DIR of the innermost that existed, so that
// its staying (other products' shortcuts) is no failure. Nothing for an empty result.
std::vector<std::string> ShortcutRecords(const std::string& result,
                                         const std::vector<std::string>& folders,
                                         const std::string& name, size_t existedLevels);

}  // namespace setup
