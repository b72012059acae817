#pragma once
// The Start/Program link items and the records their shortcuts leave in UnInstall.txt.
// Pure: no windows.h.
#include <functional>
#include <string>
#include <vector>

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

// The uninstall records of a Programs shortcut, from what CreateDori gave back (`result`), the
// link's sub-folder and name, and whether this run made that sub-folder. A ".lnk" or ".url"
// file result gives REMOVE_FILE of it. When the link lies in a sub-folder (a non-empty
// `folder`; a non-file result is that sub-folder): FORCE_REMOVE_FOLDER of the sub-folder when
// this run made it, else REMOVE_FILE of the link ("\" + name + ".lnk" for a folder result)
// and REMOVE_FOLDER of the sub-folder; then one REMOVE_FOLDER per level above it up to the
// first level of the folder ("/" read as "\", levels trimmed). Nothing for an empty result.
std::vector<std::string> ShortcutRecords(const std::string& result, const std::string& folder,
                                         const std::string& name, bool folderMadeByRun);
