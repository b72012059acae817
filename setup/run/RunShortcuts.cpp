// TRunSequence: the shortcuts: the Start/Program link items, the four optional shortcuts of
// the Shortcut page and the auto-update link at start-up.
#include <algorithm>

#include "PathText.h"
#include "RegKeyPaths.h"
#include "RunSequence.h"
#include "SScript.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace setup {

using namespace installer;

void TRunSequence::CreateShortcuts() {
    // All-users links need the script flag, a system that is not Win9x and administrator rights;
    // otherwise the links go to the current user's folders.
    const bool allUsers = Flag(ScriptCommand::SET_ALL_USERS) && !machine_.IsWin9x() &&
                          machine_.IsAdministrator();
    window_.AddLogLine("Create Start/Program Dori(s):");
    const FolderMacroExpander expand = [this](const std::string& text) {
        return ExpandFolderMacros(text);
    };
    const auto exists = [this](const std::string& path) { return machine_.FileExists(path); };
    // The main program's item comes first, then the script's extra items; any item whose parsed
    // name is empty or whose target fails IsValidLinkTarget is skipped without a record.
    std::vector<std::string> items = {MainLinkItem()};
    for (const std::string& item : script_.List(ScriptCommand::SET_START_PROGRAM_DORI_ITEM))
        items.push_back(item);
    const std::string& scriptFolder = Text(ScriptCommand::SET_START_PROGRAM_DORI_FOLDER);
    for (const std::string& text : items) {
        const TLinkItem link =
            ParseLinkItem(text, expand, state_.choices.programFolder, scriptFolder);
        if (link.name.empty() || !IsValidLinkTarget(link.target, exists)) continue;
        window_.AddLogLine("  " + link.folder + "\\" + link.name + "  (" + link.target + ")");
        CreateProgramLink(link, allUsers);
    }
    CreateOptionalShortcuts(allUsers);
    CreateAutoUpdateLink(allUsers);
}

std::string TRunSequence::MainLinkItem() const {
    return MainLinkItemText(Text(ScriptCommand::SET_START_PROGRAM_DORI_NAME),
                            Text(ScriptCommand::SET_PROG_EXE_NAME),
                            Text(ScriptCommand::SET_START_PROGRAM_DORI_PARAM),
                            Text(ScriptCommand::SET_START_PROGRAM_DORI_WORKDIR),
                            Text(ScriptCommand::SET_START_PROGRAM_DORI_RUN),
                            Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_FILE),
                            Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_NUM));
}

void TRunSequence::CreateProgramLink(const TLinkItem& link, bool allUsers) {
    // A folder that was there before this run belongs to someone else too (another product
    // of the same company): its other shortcuts must survive the uninstall.
    const std::vector<std::string> folders =
        LinkFolderPaths(machine_.ShellFolder(kDoriPrograms, allUsers), link.folder);
    std::vector<std::string>& made = state_.madeLinkFolders;
    const auto madeByRun = [&made](const std::string& folder) {
        return std::any_of(made.begin(), made.end(),
                           [&folder](const std::string& f) { return EqualText(f, folder); });
    };
    size_t existed = 0;
    // Scans from the last index back and stops at the first folder that exists and was not made
    // earlier in this run; existed is one past that index, or 0 when none qualifies. Example:
    // folders {Co, Co\App} with Co already present and App absent give existed = 1, and Co\App
    // goes into madeLinkFolders. A folder made for an earlier link of this run still counts as the
    // run's own.
    for (size_t level = folders.size(); level > 0 && existed == 0; --level) {
        const std::string& folder = folders[level - 1];
        if (!madeByRun(folder) && machine_.DirectoryExists(folder)) existed = level;
    }
    for (size_t level = existed; level < folders.size(); ++level) {
        if (!madeByRun(folders[level])) made.push_back(folders[level]);
    }
    const std::string result = machine_.CreateDori(kDoriPrograms, link.folder, allUsers, link);
    // A link whose path contains the update-check name is also noted in the original-info file.
    if (result.find("Check for New Update.lnk") != std::string::npos)
        WriteOriginalInfo("UnInstall", "CheckforNewUpdateDori", result);
    for (const std::string& record : ShortcutRecords(result, folders, link.name, existed))
        AddUninstallLine(record);
}

void TRunSequence::CreateOptionalShortcuts(bool allUsers) {
    const FolderMacroExpander expand = [this](const std::string& text) {
        return ExpandFolderMacros(text);
    };
    const auto exists = [this](const std::string& path) { return machine_.FileExists(path); };
    struct Optional {
        const char* logLine;
        int kind;
        bool reportsResult;   // SendTo and StartUp say whether their folder was found
    };
    static const Optional kOptionals[4] = {
        {"Create Start Menu Dori:", kDoriStartMenu, false},
        {"Create Desktop Dori:", kDoriDesktop, false},
        {"Create SendTo Dori:", kDoriSendTo, true},
        {"Create StartUp Dori:", kDoriStartup, true},
    };
    // The four entries are matched by index with choices.optionalLinks and choices.linkNames.
    for (size_t i = 0; i < 4; ++i) {
        if (!state_.choices.optionalLinks[i]) continue;
        const Optional& optional = kOptionals[i];
        window_.AddLogLine(optional.logLine);
        // Each optional shortcut points at the main program's item, parsed with no folders, and
        // takes the name chosen on the Shortcut page.
        TLinkItem link = ParseLinkItem(MainLinkItem(), expand, "", "");
        link.name = state_.choices.linkNames[i];
        if (link.name.empty() || !IsValidLinkTarget(link.target, exists)) continue;
        window_.AddLogLine("  " + link.name + "  (" + link.target + ")");
        const std::string result = machine_.CreateDori(optional.kind, "", allUsers, link);
        // No folder for the kind: nothing was made, so nothing is to be removed.
        if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
        if (optional.reportsResult)
            window_.AddLogLine(result.empty() ? "\\\\x ... FAILED" : "\\\\x ... OK");
    }
}

void TRunSequence::CreateAutoUpdateLink(bool allUsers) {
    if (!Flag(ScriptCommand::SET_RUN_AUTO_UPDATE_AT_STARTUP)) return;
    const std::string target = NormalizeDir(state_.choices.targetDir, true);
    TLinkItem link;
    link.target = target + Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    link.workDir = state_.choices.targetDir;
    link.show = 0;   // hidden
    link.name = Text(ScriptCommand::SET_PROG_NAME) + " - Auto Update";
    window_.AddLogLine("Create AutoUpdate link at StartUp:");
    const auto exists = [this](const std::string& path) { return machine_.FileExists(path); };
    // Nothing is logged or recorded when the updater is not a valid target.
    if (!IsValidLinkTarget(link.target, exists)) return;
    window_.AddLogLine("  " + link.name + "  (" + link.target + ")");
    const std::string result = machine_.CreateDori(kDoriStartup, "", allUsers, link);
    if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
    // The updater is remembered for after setup and its link path is noted even when CreateDori
    // returned an empty result.
    state_.afterSetup.updater = link.target;
    WriteOriginalInfo("UnInstall", "StartUpDori", result);
}

}  // namespace setup
