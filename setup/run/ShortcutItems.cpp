#include "ShortcutItems.h"

#include <algorithm>

#include "DecimalText.h"
#include "PathText.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

std::string Expanded(const FolderMacroExpander& expand, const std::string& text) {
    return expand ? expand(text) : text;
}

std::string FolderByRule(const std::string& field, const std::string& programFolder,
                         const std::string& scriptFolder) {
    if (!field.empty() && field[0] == '\\') return field.substr(1);
    if (field.empty() || EqualText(field, scriptFolder)) return programFolder;
    return programFolder + "\\" + field;
}

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The levels of a Start-menu folder, outermost first; empty parts ("a\\b", a trailing "\")
// are no levels. Blanks around the whole folder are not part of it: Windows makes it without.
std::vector<std::string> FolderLevels(const std::string& folder) {
    std::vector<std::string> levels;
    for (std::string& level : DelimItems("\\" + WithBackslashes(TrimText(folder)) + "\\")) {
        if (!level.empty()) levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace

std::string MainLinkItemText(const std::string& name, const std::string& program,
                             const std::string& param, const std::string& workDir,
                             const std::string& run, const std::string& iconFile,
                             const std::string& iconNum) {
    return name + "," + program + ",," + param + "," + workDir + "," + run + "," + iconFile +
           "," + iconNum;
}

TLinkItem ParseLinkItem(const std::string& item, const FolderMacroExpander& expand,
                        const std::string& programFolder, const std::string& scriptFolder) {
    const std::string list = "," + item + ",";
    TLinkItem link;
    link.name = DelimItem(list, 0);
    link.target = Expanded(expand, DelimItem(list, 1));
    link.folder = FolderByRule(DelimItem(list, 2), programFolder, scriptFolder);
    link.arguments = Expanded(expand, DelimItem(list, 3));
    link.workDir = NormalizeDir(Expanded(expand, DelimItem(list, 4)), false);
    link.show = ShowCommandFor(DelimItem(list, 5));
    link.iconFile = Expanded(expand, DelimItem(list, 6));
    link.iconIndex = DecimalOr(DelimItem(list, 7), 0);
    return link;
}

int ShowCommandFor(const std::string& windowState) {
    if (windowState == "Maximized") return 3;
    if (windowState == "Minimized") return 7;
    return 1;
}

bool IsValidLinkTarget(const std::string& target,
                       const std::function<bool(const std::string&)>& fileExists) {
    for (const char* scheme : {"http:", "ftp:", "www.", "mailto:"}) {
        if (PosText(scheme, target) == 1) return true;
    }
    return !target.empty() && fileExists && fileExists(target);
}

std::vector<std::string> LinkFolderPaths(const std::string& shellFolder,
                                         const std::string& folder) {
    std::vector<std::string> paths;
    if (shellFolder.empty()) return paths;
    std::string path = shellFolder;
    for (const std::string& level : FolderLevels(folder)) {
        path += "\\" + level;
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> ShortcutRecords(const std::string& result,
                                         const std::vector<std::string>& folders,
                                         const std::string& name, size_t existedLevels) {
    if (result.empty()) return {};
    const bool isFile = EndsWithText(result, ".lnk") || EndsWithText(result, ".url");
    std::vector<std::string> records;
    if (isFile) records.push_back(RecordLine(RecordKind::RemoveFile, result));
    if (folders.empty()) return records;
    // The shortcut's own sub-folder: removed with its contents when this run made it; one
    // that was there before (another product's) loses only this link and goes when empty.
    const std::string& linkFolder = folders.back();
    if (existedLevels < folders.size()) {
        records.push_back(RecordLine(RecordKind::ForceRemoveFolder, linkFolder));
    } else {
        if (!isFile) records.push_back(RecordLine(RecordKind::RemoveFile, linkFolder + "\\" + name + ".lnk"));
        records.push_back(RecordLine(RecordKind::RemoveFolder, linkFolder));
    }
    // Each parent up to the first level of the folder is removed when it is left empty.
    for (size_t level = folders.size() - 1; level > 0; --level)
        records.push_back(RecordLine(RecordKind::RemoveFolder, folders[level - 1]));
    // A folder that was there before may keep other products' shortcuts: that it stays is no
    // failure of the uninstall, nor is it for the folders above it.
    if (existedLevels > 0)
        records.push_back(RecordLine(RecordKind::AvoidErrRemoveDir, folders[existedLevels - 1]));
    return records;
}

}  // namespace setup
