// TSDialogForm: the install operations: the application's registration and the original-info
// file before the copy; registry, INI, environment, associations, open-with, shortcuts, COM
// registration, user information and the script's own uninstall lines after it.
#include "Files.h"
#include "Global.h"
#include "Process.h"
#include "RegIni.h"
#include "RegOp.h"
#include "RegSvr.h"
#include "RunRecords.h"
#include "SDialog.h"
#include "SScript.h"
#include "ShortcutItems.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace {

// The index counts delimited fields from 0 in the item passed in.
std::string Field(const std::string& item, int index) { return DelimItem(item, index); }

// Gives IsValidLinkTarget the existence test it takes as a predicate.
bool FileExistsForLink(const std::string& path) { return FileExists(path); }

}  // namespace

// --- before the copy -------------------------------------------------------------------------

void TSDialogForm::RegisterAndInfo() {
    // Both registrations happen only when the application flag is set. Each returned key becomes a
    // remove line for uninstall.
    if (Script->Flag(ScriptCommand::SET_REGISTER_AS_APPLICATION)) {
        RecordRegKey(RegisterApplication(Script->Text(ScriptCommand::SET_COMPANY_NAME),
                                         Script->Text(ScriptCommand::SET_PROG_NAME),
                                         Script->Text(ScriptCommand::SET_PROG_VERSION)));
        RecordRegKey(
            RegisterAppPath(ExpandFolderMacros(Script->Text(ScriptCommand::SET_PROG_EXE_NAME))));
    }
    // The first WriteOriginalInfo call copies the info file into the target directory; the calls
    // after it write into that copy.
    if (!Script->Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME).empty()) {
        WriteOriginalInfo("Directories", "TargetDir", TargetDir(false));
        WriteOriginalInfo("Directories", "SharedDir", CommonDir(false));
        WriteOriginalInfo("Directories", "AuxiliaryDir", AuxiliaryDir(false));
        WriteOriginalInfo("UnInstall", "Txt", UninstallScriptPath());
        // The uninstall executable's name is the script path with .exe in place of its extension.
        WriteOriginalInfo("UnInstall", "Exe", ChangeFileExt(UninstallScriptPath(), ".exe"));
    }
    const std::string updater = Script->Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    // The update program is copied only when it exists in the source. It is copied with force and
    // record set, and the delayed flag is not read afterwards.
    if (!updater.empty() && FileExists(SourceFile(updater))) {
        TCopyRequest request;
        request.force = true;
        request.record = true;
        bool delayed = false;
        CopyOneFile(SourceFile(updater), TargetDir(true) + updater, request, delayed);
    }
}

bool TSDialogForm::WriteOriginalInfo(const std::string& section, const std::string& key,
                                     const std::string& value) {
    // The file is resolved lazily. While it stays unknown, each call tries again, so a missing or
    // unnamed source makes every write return false.
    if (!originalInfoKnown_) {
        const std::string name = Script->Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME);
        if (!name.empty() && FileExists(SourceFile(name))) {
            // The copy keeps the source's bare file name in the target directory, and all later
            // writes go to this copy, not to the source.
            originalInfo_ = TargetDir(true) + FileNameOf(name);
            originalInfoKnown_ = true;
            TCopyRequest request;
            request.force = true;
            request.record = true;
            bool delayed = false;
            CopyOneFile(SourceFile(name), originalInfo_, request, delayed);
        }
    }
    if (originalInfoKnown_) IniWriteString(originalInfo_, section, key, value);
    return originalInfoKnown_;
}

void TSDialogForm::RecordRegKey(const std::string& key) {
    // An empty key adds no uninstall line.
    if (!key.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveRegKey, key));
}

// --- after the copy --------------------------------------------------------------------------

void TSDialogForm::InstallOperations() {
    // Registry, INI, environment, associations, open-with and shortcuts run first, then COM
    // registration and user info. The script's own uninstall lines are appended last.
    RunRegistryOperations();
    RunIniOperations();
    RunEnvironmentOperations();
    RunAssociations();
    RunOpenWith();
    CreateShortcuts();
    for (const std::string& file : registerFiles_) {
        // Only COM servers register themselves; the call refuses anything else.
        RegisterServer(file, true);
    }
    // The user registration takes the typed name and company, and its key is recorded for removal
    // like the application keys.
    RecordRegKey(WriteUserInfo(
        Script->Text(ScriptCommand::SET_COMPANY_NAME), Script->Text(ScriptCommand::SET_PROG_NAME),
        Script->Text(ScriptCommand::SET_PROG_VERSION), NameEdit.Text(), CompanyEdit.Text()));
    for (const std::string& line : ScriptUninstallLinesFor(*Script, TargetDir(false)))
        AddUninstallLine(line);
}

void TSDialogForm::RunRegistryOperations() {
    for (const std::string& argument : Script->List(ScriptCommand::SET_PERFORM_REGISTRY_OP)) {
        // The argument is wrapped in commas. The operation gets the folder-expanded text, while
        // the log line reads the fields before expansion.
        const std::string item = "," + argument + ",";
        RegistryOp(ExpandFolderMacros(item), true);
        // If fields 0 to 3 are K, S, V and O, the log shows "RegistryOp: O  K\S=V"; an empty field
        // 1 or 2 drops its part.
        std::string line = "RegistryOp: " + Field(item, 3) + "  " + Field(item, 0);
        if (!Field(item, 1).empty()) line += "\\" + Field(item, 1);
        if (!Field(item, 2).empty()) line += "=" + Field(item, 2);
        AddLogLine(line);
    }
}

void TSDialogForm::RunIniOperations() {
    for (const std::string& argument : Script->List(ScriptCommand::SET_PERFORM_INIFILE_OP)) {
        std::string item = "," + argument + ",";
        // Only field 0 is expanded, and with path macros rather than folder macros. DelimSetItem
        // writes it back, so both the operation and the log see the expanded name.
        DelimSetItem(item, 0, ExpandPathMacros(Field(item, 0)));
        IniFileOp(item, true);
        // For fields F, S, K, V and O, the log shows "IniFileOp: O  F  [S] K=V".
        AddLogLine("IniFileOp: " + Field(item, 4) + "  " + Field(item, 0) + "  [" + Field(item, 1) +
                   "] " + Field(item, 2) + "=" + Field(item, 3));
    }
}

void TSDialogForm::RunEnvironmentOperations() {
    for (const std::string& argument : Script->List(ScriptCommand::SET_PERFORM_ENVIRONMENT_OP)) {
        const std::string item = "," + argument + ",";
        // As with the registry, the operation gets the expanded text and the log gets fields 0 and
        // 1 before expansion.
        EnvironmentOp(ExpandFolderMacros(item), true);
        AddLogLine("EnvironmentOp: " + Field(item, 0) + "=" + Field(item, 1));
    }
}

void TSDialogForm::RunAssociations() {
    bool any = false;
    for (const std::string& record : TickedAssociations()) {
        // A failed association is skipped without a log line.
        if (!Associate(ExpandFolderMacros(record), true)) continue;
        AddLogLine("Associate: " + Field(record, 0));
        any = true;
    }
    // The change notice is sent once, after the loop, and only if at least one association
    // succeeded.
    if (any) NotifyAssociationChange();
}

std::vector<std::string> TSDialogForm::TickedAssociations() const {
    std::vector<std::string> records;
    for (int row = 0; row < ListView2.ItemCount(); ++row) {
        // Column 2 of each row holds the whole script record, as stored there by
        // FillAssociationList.
        if (ListView2.Checked(row)) records.push_back(ListView2.Cell(row, 2));
    }
    return records;
}

void TSDialogForm::RunOpenWith() {
    // Nothing happens unless the open-with flag is set, and the log line appears only when
    // OpenWith succeeds.
    if (!Script->Flag(ScriptCommand::SET_OPEN_WITH)) return;
    const std::string menuText = Script->Text(ScriptCommand::SET_OPEN_WITH_MENU_TEXT);
    if (OpenWith(Script->Text(ScriptCommand::SET_OPEN_WITH_NAME), menuText,
                 ExpandFolderMacros(Script->Text(ScriptCommand::SET_PROG_EXE_NAME)), true,
                 Script->Text(ScriptCommand::SET_OPEN_WITH_EXTENSIONS))) {
        AddLogLine("OpenWith: " + menuText);
    }
}

// --- shortcuts -------------------------------------------------------------------------------

void TSDialogForm::CreateShortcuts() {
    // Shortcuts for all users need the script flag, a system other than Win9x, and administrator
    // rights.
    const bool allUsers =
        Script->Flag(ScriptCommand::SET_ALL_USERS) && !IsWin9x() && IsAdministrator();
    AddLogLine("Create Start/Program Dori(s):");
    const FolderMacroExpander expand = [this](const std::string& text) {
        return ExpandFolderMacros(text);
    };
    // The main link comes first, followed by each extra item from the script.
    std::vector<std::string> items = {MainLinkItem()};
    for (const std::string& item : Script->List(ScriptCommand::SET_START_PROGRAM_DORI_ITEM))
        items.push_back(item);
    const std::string scriptFolder = Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_FOLDER);
    for (const std::string& text : items) {
        const TLinkItem link = ParseLinkItem(text, expand, ProgramFolder(), scriptFolder);
        // An item with no name or an unusable target is skipped, leaving no log line and no
        // uninstall record.
        if (link.name.empty() || !IsValidLinkTarget(link.target, FileExistsForLink)) continue;
        AddLogLine("  " + link.folder + "\\" + link.name + "  (" + link.target + ")");
        const std::string result = CreateLink(kDoriPrograms, link.folder, allUsers, link);
        // A created link whose path contains this file name is also written to the original info
        // file under UnInstall.
        if (result.find("Check for New Update.lnk") != std::string::npos) {
            WriteOriginalInfo("UnInstall", "CheckforNewUpdateDori", result);
        }
        // ShortcutRecords turns the created path and its folder into the uninstall lines for this
        // link.
        for (const std::string& record : ShortcutRecords(result, link.folder))
            AddUninstallLine(record);
    }
    CreateOptionalShortcuts(allUsers);
    CreateAutoUpdateLink(allUsers);
}

std::string TSDialogForm::MainLinkItem() const {
    return MainLinkItemText(Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_NAME),
                            Script->Text(ScriptCommand::SET_PROG_EXE_NAME),
                            Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_PARAM),
                            Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_WORKDIR),
                            Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_RUN),
                            Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_FILE),
                            Script->Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_NUM));
}

std::string TSDialogForm::CreateLink(int kind, const std::string& folder, bool allUsers,
                                     const TLinkItem& link) {
    return CreateDori(kind, folder, allUsers, link.name, link.target, link.arguments, link.workDir,
                      link.iconFile, link.iconIndex, link.show);
}

void TSDialogForm::CreateOptionalShortcuts(bool allUsers) {
    const FolderMacroExpander expand = [this](const std::string& text) {
        return ExpandFolderMacros(text);
    };
    struct Optional {
        const ui::CheckBox* box;
        const char* logLine;
        int kind;
        bool reportsResult;  // SendTo and StartUp say whether their folder was found
    };
    // The rows follow the order of linkNames_, so linkNames_[i] names the shortcut for row i.
    const Optional optionals[4] = {
        {&StartMenuCheckBox, "Create Start Menu Dori:", kDoriStartMenu, false},
        {&DesktopCheckBox, "Create Desktop Dori:", kDoriDesktop, false},
        {&SendToCheckBox, "Create SendTo Dori:", kDoriSendTo, true},
        {&StartUpCheckBox, "Create StartUp Dori:", kDoriStartup, true},
    };
    for (int i = 0; i < 4; ++i) {
        const Optional& optional = optionals[i];
        if (!optional.box->Checked()) continue;
        AddLogLine(optional.logLine);
        // Each optional shortcut reuses the main link's target, arguments and icon, parsed with no
        // folders; only the name comes from the box's own setting.
        TLinkItem link = ParseLinkItem(MainLinkItem(), expand, "", "");
        link.name = linkNames_[i];
        // A ticked box with an empty name creates nothing and logs only its heading.
        if (link.name.empty() || !IsValidLinkTarget(link.target, FileExistsForLink)) continue;
        AddLogLine("  " + link.name + "  (" + link.target + ")");
        const std::string result = CreateLink(optional.kind, "", allUsers, link);
        // No folder for the kind: nothing was made, so nothing is to be removed.
        if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
        if (optional.reportsResult)
            AddLogLine(result.empty() ? "\\\\x ... FAILED" : "\\\\x ... OK");
    }
}

void TSDialogForm::CreateAutoUpdateLink(bool allUsers) {
    if (!Script->Flag(ScriptCommand::SET_RUN_AUTO_UPDATE_AT_STARTUP)) return;
    TLinkItem link;
    // The target is the update program in the target directory, started hidden with that directory
    // as its working directory.
    link.target = TargetDir(true) + Script->Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    link.workDir = TargetDir(false);
    link.show = SW_HIDE;
    link.name = Script->Text(ScriptCommand::SET_PROG_NAME) + " - Auto Update";
    AddLogLine("Create AutoUpdate link at StartUp:");
    // A missing target leaves only the heading in the log.
    if (!IsValidLinkTarget(link.target, FileExistsForLink)) return;
    AddLogLine("  " + link.name + "  (" + link.target + ")");
    const std::string result = CreateLink(kDoriStartup, "", allUsers, link);
    if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
    // The updater path and the StartUpDori entry are written whether or not a link resulted; with
    // none, the entry gets an empty value.
    AfterSetup.updater = link.target;
    WriteOriginalInfo("UnInstall", "StartUpDori", result);
}
