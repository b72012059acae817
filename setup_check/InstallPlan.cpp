#include "InstallPlan.h"

#include "DecimalText.h"
#include "ExecCompare.h"
#include "FileEntry.h"
#include "FileNames.h"
#include "FolderMacros.h"
#include "GroupRows.h"
#include "LangFile.h"
#include "OverwriteRule.h"
#include "PathMacros.h"
#include "PathText.h"
#include "PlannedMachine.h"
#include "RegKeyPaths.h"
#include "RunRecords.h"
#include "SScript.h"
#include "ShortcutBoxes.h"
#include "ShortcutItems.h"
#include "UninstallHeader.h"
#include "UninstallLines.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace {

const char* const kDoriKindNames[6] = {"Desktop", "Start Menu", "Programs",
                                       "StartUp", "Personal",   "SendTo"};

// One planned run: the steps of Setup's run (SDialogRun.cpp RunInstallation) in their order,
// each writing its records with the pure units that Setup's steps write them with.
class TPlanner {
public:
    TPlanner(const TScript& script, const TPackageDir& package, const TPlanSystem& system,
             const std::string& builtInText)
        : script_(script), package_(package), system_(system) {
        builtIn_.Parse(builtInText);
    }

    TInstallPlan Run(const std::string& targetOverride) {
        plan_.createsUninstall = Flag(ScriptCommand::SET_CREATE_UNINSTALL);
        LoadLanguage();
        ChooseDirectories(targetOverride);
        SelectGroups();
        ListExecuteItems();
        if (!CreateRunDirectories()) return plan_;
        AddUninstallLine("SetupType=" + plan_.setupType);
        AddUninstallLine("GroupNames=" + plan_.groupNames);
        WriteUninstallHeader();
        RegisterAndInfo();
        AddUninstallLine("TargetDir=" + plan_.targetDir);
        AddUninstallLine("SharedDir=" + plan_.commonDir);
        AddUninstallLine("AuxiliaryDir=" + plan_.auxDir);
        if (!Stopped()) CopyGroups();
        if (!Stopped()) InstallOperations();
        plan_.uninstallLines = uninstallLines_.Lines();
        return plan_;
    }

private:
    bool Flag(ScriptCommand command) const { return script_.Flag(command); }
    const std::string& Text(ScriptCommand command) const { return script_.Text(command); }
    bool Stopped() const { return !plan_.stoppedAt.empty(); }
    std::string TargetDir(bool withSlash) const { return NormalizeDir(plan_.targetDir, withSlash); }

    std::string Lang(const std::string& section, const std::string& key,
                     const std::string& fallback = "") const {
        return LookupLangText(builtIn_, hasChosen_ ? &chosen_ : nullptr, section, key, fallback);
    }

    // SLang.cpp LoadLanguageFrom, on the package's files.
    void LoadLanguage() {
        if (script_.Number(ScriptCommand::SET_LANG_FLAG) != 2) return;
        const std::string dir = LanguageDirOf(
            ".", [this](const std::string& langDir) { return package_.HasDirectory(langDir); });
        const std::string name = ChooseLanguageName(
            Text(ScriptCommand::SET_LANG_NAMES), system_.userLangId,
            [this, &dir](const std::string& candidate) {
                std::string text, id;
                TLangFile file;
                if (package_.ReadFile(dir + candidate + ".lng", text)) file.Parse(text);
                return file.Find("General", "LangID", id) ? DecimalOr(id, -1) : -1;
            },
            package_.HasFile(dir + "English.lng"));
        if (name.empty()) return;
        std::string text;
        package_.ReadFile(dir + name + ".lng", text);
        chosen_.Parse(text);
        hasChosen_ = true;
        charset_ = LangFileCharset(chosen_);
        plan_.languageFile = (dir + name + ".lng").substr(2);
    }

    // Global.cpp ExpandPathMacros with the planned directories and the machine's folders.
    std::string ExpandPathMacros(const std::string& text) const {
        const auto slash = [](const std::string& dir) { return dir + "\\"; };
        return ExpandPathMacrosWith(text, [&](PathMacro macro) -> std::string {
            switch (macro) {
            case PathMacro::RunTimeDir1:
            case PathMacro::RunTimeDir2:
            case PathMacro::RunTimeDir3: return "\\";
            case PathMacro::ApplicationFolder:
            case PathMacro::InstallDir: return slash(application_);
            case PathMacro::CommonFolder:
            case PathMacro::InstallCommonDir: return slash(common_);
            case PathMacro::AuxiliaryFolder:
            case PathMacro::InstallAuxDir: return slash(auxiliary_);
            case PathMacro::WindowsDirectory:
            case PathMacro::WinDir: return slash(system_.windowsDir);
            case PathMacro::SystemDirectory:
            case PathMacro::WinSysDir: return slash(system_.systemDir);
            case PathMacro::System16Directory:
            case PathMacro::WinSys16Dir: return slash(system_.system16Dir);
            case PathMacro::AbsoluteDir: return "";
            case PathMacro::WinDisk: return slash(system_.windowsDir.substr(0, 2));
            case PathMacro::WinSysDisk: return slash(system_.systemDir.substr(0, 2));
            case PathMacro::ProgramFilesDir: return slash(system_.programFilesDir);
            case PathMacro::CommonFilesDir: return slash(system_.commonFilesDir);
            case PathMacro::FontDir: return slash(system_.fontsDir);
            case PathMacro::SrcDir:
            case PathMacro::OriginDir: return slash(package_.Dir());
            case PathMacro::TempDir: return slash(system_.tempDir);
            }
            return "";
        });
    }

    // SDialogNav.cpp ExpandFolderMacros.
    std::string ExpandFolderMacros(const std::string& text) const {
        TFolderDirs dirs;
        dirs.application = TargetDir(true);
        dirs.common = NormalizeDir(plan_.commonDir, true);
        dirs.auxiliary = NormalizeDir(plan_.auxDir, true);
        dirs.windows = NormalizeDir(system_.windowsDir, true);
        dirs.system = NormalizeDir(system_.systemDir, true);
        dirs.system16 = NormalizeDir(system_.system16Dir, true);
        return ::ExpandFolderMacros(text, dirs);
    }

    // PrepareWizard's target directory, then the common and auxiliary directories as the run
    // asks for them (the application folder set by then).
    void ChooseDirectories(const std::string& targetOverride) {
        const std::string target = targetOverride.empty()
                                       ? ExpandPathMacros(Text(ScriptCommand::SET_TARGET_DIR))
                                       : targetOverride;
        plan_.targetDir = NormalizeDir(target, false);
        application_ = plan_.targetDir;
        plan_.commonDir = NormalizeDir(ExpandPathMacros(Text(ScriptCommand::SET_COMMON_DIR)), false);
        common_ = plan_.commonDir;
        plan_.auxDir = NormalizeDir(ExpandPathMacros(Text(ScriptCommand::SET_AUX_DIR)), false);
        auxiliary_ = plan_.auxDir;
        plan_.uninstallScriptPath =
            UninstallScriptPathFor(plan_.targetDir, Text(ScriptCommand::SET_PROG_STAMP));
    }

    // The wizard's default choices: the setup type button checked at start, the groups ticked
    // at start (SDialogPages.cpp LayOutSetupTypes, FillComponentList).
    void SelectGroups() {
        const bool hasType = script_.HasPage("SetupType");
        const bool hasCustom = script_.HasPage("Custom");
        std::vector<bool> ticked;
        for (const TScriptGroup& group : script_.Groups()) {
            rows_.push_back(ParseGroupRow(group.data));
            ticked.push_back(RowCheckedAtStart(rows_.back(), hasType, hasCustom));
        }
        const SetupType type = DefaultSetupType(script_);
        selected_ = SelectedRows(rows_, type, ticked);
        plan_.setupType = SetupTypeName(type);
        plan_.groupNames = ::SelectedGroupNames(rows_, selected_);
    }

    void ListExecuteItems() {
        for (const std::string& item : script_.List(ScriptCommand::SET_PERFORM_EXECUTE_OP)) {
            const std::string record = DelimItem(item, 0);
            const char event = EventChar(DelimItem(record, 2));
            const std::string eventName =
                event >= '1' && event <= '6' ? DelimItem(kEventList, event - '1') : "(no event)";
            plan_.executeItems.push_back({eventName, DelimItem(record, 1)});
        }
    }

    // Files.cpp ForceDirectories, on the planned machine.
    bool ForceDirectories(const std::string& dir) {
        return machine_.ForceDirectories(dir, plan_.directories);
    }

    void AddUninstallLine(const std::string& line, bool force = false) {
        if (plan_.createsUninstall) uninstallLines_.AddLine(line, force);
    }

    void RecordRegKey(const std::string& key) {
        if (key.empty()) return;
        plan_.registryKeys.push_back(key);
        AddUninstallLine(RecordLine(RecordKind::RemoveRegKey, key));
    }

    void Stop(const std::string& why) {
        if (!Stopped()) plan_.stoppedAt = why;
    }

    // --- the run's steps

    bool CreateRunDirectories() {
        if (!CreateLoggedDirectory(plan_.targetDir)) return false;
        if (script_.UsesCommonFolder() && !CreateLoggedDirectory(plan_.commonDir)) return false;
        if (script_.UsesAuxFolder() && !CreateLoggedDirectory(plan_.auxDir)) return false;
        return true;
    }

    bool CreateLoggedDirectory(const std::string& dir) {
        if (ForceDirectories(dir)) return true;
        Stop("the directory \"" + dir + "\" cannot be created");
        return false;
    }

    // SDialogRecords.cpp WriteUninstallHeader.
    void WriteUninstallHeader() {
        if (!plan_.createsUninstall) return;
        const THeaderValues values = HeaderValuesOf(
            script_, charset_,
            [this](const std::string& section, const std::string& key,
                   const std::string& fallback) { return Lang(section, key, fallback); });
        for (const THeaderLine& line : UninstallHeaderLines(values))
            AddUninstallLine(line.text, line.force);
        WriteHeaderRecords();
        for (const std::string& name : ServiceFileNames(script_)) {
            TCopy copy;
            copy.keepSource = true;
            copy.force = true;
            copy.record = false;
            copy.service = true;
            CopyOneFile(FileNameOf(name), TargetDir(true) + FileNameOf(name), copy);
        }
        AddUninstallLine("", true);
        std::vector<std::string> associations =
            script_.List(ScriptCommand::SET_ADD_ASSOCIATION_ITEM);   // every row starts ticked
        const auto expand = [this](const std::string& text) { return ExpandPathMacros(text); };
        for (const THeaderLine& line : OperationRecordLines(script_, associations, expand))
            AddUninstallLine(line.text, line.force);
    }

    // SDialogRecords.cpp WriteHeaderRecords: the uninstaller is in place before its records
    // and before the uninstall entry is registered.
    void WriteHeaderRecords() {
        const std::string progName = Text(ScriptCommand::SET_PROG_NAME);
        const std::string uninstaller = ChangeFileExt(plan_.uninstallScriptPath, ".exe");
        bool uninstallerInPlace = false;
        if (!progName.empty()) {
            TCopy copy;
            copy.force = true;
            copy.record = false;
            uninstallerInPlace = CopyOneFile("UnInstall.exe", uninstaller, copy);
        }
        const std::string logPath =
            Flag(ScriptCommand::SET_CREATE_SETUP_LOG) ? TargetDir(true) + "Setup.log" : "";
        for (const std::string& line : HeaderRecordLines(script_, plan_.uninstallScriptPath,
                                                         logPath, plan_.commonDir, plan_.auxDir))
            AddUninstallLine(line);
        if (!uninstallerInPlace) return;
        RecordRegKey(UninstallEntryKey(progName));
        const double size = RequiredSize(rows_, selected_, false, SizeUnit::Bytes);
        const std::string program = ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME));
        if (WritesArpCache(system_.osShortName, progName, program,
                           static_cast<long long>(size + 0.5)))
            RecordRegKey(ArpCacheKey(progName));
    }

    // SDialogOps.cpp RegisterAndInfo.
    void RegisterAndInfo() {
        if (Flag(ScriptCommand::SET_REGISTER_AS_APPLICATION)) {
            RecordRegKey(ApplicationKey(Text(ScriptCommand::SET_COMPANY_NAME),
                                        Text(ScriptCommand::SET_PROG_NAME),
                                        Text(ScriptCommand::SET_PROG_VERSION)));
            RecordRegKey(AppPathKey(ExpandFolderMacros(Text(ScriptCommand::SET_PROG_EXE_NAME))));
        }
        if (!Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME).empty()) WriteOriginalInfo();
        const std::string updater = Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
        if (!updater.empty() && package_.HasFile(FileNameOf(updater))) {
            TCopy copy;
            copy.force = true;
            CopyOneFile(FileNameOf(updater), TargetDir(true) + updater, copy);
        }
    }

    void WriteOriginalInfo() {
        if (originalInfoKnown_) return;
        const std::string name = Text(ScriptCommand::SET_ORIGINAL_INFO_FILE_NAME);
        if (name.empty() || !package_.HasFile(FileNameOf(name))) return;
        originalInfoKnown_ = true;
        TCopy copy;
        copy.force = true;
        CopyOneFile(FileNameOf(name), TargetDir(true) + FileNameOf(name), copy);
    }

    // SDialogRun.cpp CopyGroups, InstallDirectoryRecord, CopyDirectoryFiles.
    void CopyGroups() {
        const std::vector<TScriptGroup>& groups = script_.Groups();
        const int globalMode = script_.Number(ScriptCommand::SET_GLOBAL_OVERWRITE_FLAG);
        bool ok = true;
        for (size_t p = 0; p < selected_.size() && p < groups.size() && ok; ++p) {
            if (!selected_[p]) continue;
            for (const std::string& text : groups[p].files) {
                if (!ok) break;
                ok = InstallDirectoryRecord(ParseDirRecord(text, globalMode)) >= 0;
            }
        }
        if (!ok) Stop(plan_.stoppedAt.empty() ? "a directory record failed" : plan_.stoppedAt);
    }

    int InstallDirectoryRecord(const TDirRecord& record) {
        if (record.subdir.empty()) return 0;
        const std::string target = NormalizeDir(ExpandFolderMacros(record.subdir), false);
        if (!ForceDirectories(target)) {
            Stop("the directory \"" + target + "\" cannot be created");
            return 0;
        }
        if (!IsProtectedDirectory(target, ProtectedDirs()))
            AddUninstallLine(DirectoryRecordLine(record.mark, target));
        bool permanent = false;
        int count = 0;
        if (!CreatesDirectoryOnly(record)) {
            count = -1;
            bool previousOk = true;
            const std::string list = "|" + record.files + "|";
            for (int i = 0; i < DelimCount(list) && previousOk && !Stopped(); ++i) {
                const TFileEntry entry = ParseFileEntry(DelimItem(list, i));
                if (IsKeptFile(entry.flags)) permanent = true;
                TCopy copy;
                copy.flags = entry.flags;
                copy.mode = record.mode;
                previousOk = CopyOneFile(entry.name, target + "\\" + entry.name, copy);
                if (previousOk) count = count < 0 ? 1 : count + 1;
            }
        }
        if (permanent) AddUninstallLine(RecordLine(RecordKind::AvoidErrRemoveDir, target));
        AddUninstallLine("", true);
        return Stopped() ? -1 : count;
    }

    std::vector<std::string> ProtectedDirs() const {
        return {NormalizeDir(system_.windowsDir, false), NormalizeDir(system_.systemDir, false),
                NormalizeDir(system_.tempDir, false), NormalizeDir(system_.system16Dir, false),
                NormalizeDir(system_.fontsDir, false),
                NormalizeDir(system_.programFilesDir, false),
                NormalizeDir(system_.commonFilesDir, false)};
    }

    struct TCopy {
        bool keepSource = false;
        bool force = false;
        bool record = true;
        bool service = false;
        unsigned flags = 0;
        int mode = 1;
    };

    // SDialogRun.cpp CopyOneFile: `source` relative to the package.
    bool CopyOneFile(const std::string& source, const std::string& destinationPath,
                     const TCopy& copy) {
        const bool keepSource = copy.keepSource || copyNames_.TakeCopyName(source);
        const std::string destination = InstalledFileName(destinationPath);
        if (!package_.HasFile(source)) {
            Stop("\"" + source + "\" is not in the package (Setup stops with \"File not found!\")");
            return false;
        }
        const long long sourceTime = package_.FileTime(source);
        if (!copy.force && OverwriteModeTestsFiles(copy.mode) && machine_.FileExists(destination)) {
            TFileFacts sourceFacts;
            sourceFacts.exists = true;
            sourceFacts.hasTime = sourceTime != 0;
            sourceFacts.time = static_cast<std::uint64_t>(sourceTime);
            TFileFacts existing;
            existing.exists = true;
            const long long placed = machine_.PlacedFileTime(destination);
            existing.hasTime = placed != 0;
            existing.time = static_cast<std::uint64_t>(placed);
            if (!ShouldCopy(copy.mode, sourceFacts, existing)) return true;
        }
        for (const std::string& line :
             FileRecordLines(copy.flags, destination, copy.record, copy.service))
            AddUninstallLine(line);
        CreateFileFolders(FileDirOf(destination), copy.record);
        machine_.PlaceFile(destination, sourceTime);
        TPlannedFile file;
        file.source = source;
        file.destination = destination;
        file.mode = copy.force ? 1 : copy.mode;
        file.flags = copy.flags;
        file.service = copy.service;
        const std::string from = NormalizeDir(package_.Dir(), true) + source;
        file.move = !keepSource && !Flag(ScriptCommand::SET_USE_COPY) && !system_.win9x &&
                    from.size() >= 3 && destination.size() >= 3 &&
                    EqualText(from.substr(0, 3), destination.substr(0, 3));
        plan_.files.push_back(file);
        return true;
    }

    void CreateFileFolders(const std::string& folder, bool record) {
        if (folder.empty() || machine_.DirectoryExists(folder)) return;
        CreateFileFolders(FileDirOf(folder), record);
        machine_.AddDirectory(folder);
        plan_.directories.push_back(folder);
        if (record) AddUninstallLine(RecordLine(RecordKind::RemoveDir, folder));
    }

    // SDialogOps.cpp InstallOperations.
    void InstallOperations() {
        for (const std::string& argument : script_.List(ScriptCommand::SET_PERFORM_REGISTRY_OP))
            plan_.registryOps.push_back(ExpandFolderMacros("," + argument + ","));
        for (const std::string& argument : script_.List(ScriptCommand::SET_PERFORM_INIFILE_OP)) {
            std::string item = "," + argument + ",";
            DelimSetItem(item, 0, ExpandPathMacros(DelimItem(item, 0)));
            plan_.iniOps.push_back(item);
        }
        for (const std::string& argument :
             script_.List(ScriptCommand::SET_PERFORM_ENVIRONMENT_OP))
            plan_.environmentOps.push_back(ExpandFolderMacros("," + argument + ","));
        for (const std::string& record : script_.List(ScriptCommand::SET_ADD_ASSOCIATION_ITEM))
            plan_.associations.push_back(ExpandFolderMacros(record));
        if (Flag(ScriptCommand::SET_OPEN_WITH))
            plan_.openWith.push_back(Text(ScriptCommand::SET_OPEN_WITH_NAME) + " (" +
                                     Text(ScriptCommand::SET_OPEN_WITH_EXTENSIONS) + ")");
        CreateShortcuts();
        RecordRegKey(UserInfoKey(Text(ScriptCommand::SET_COMPANY_NAME),
                                 Text(ScriptCommand::SET_PROG_NAME),
                                 Text(ScriptCommand::SET_PROG_VERSION)));
        for (const std::string& line : ScriptUninstallLinesFor(script_, TargetDir(false)))
            AddUninstallLine(line);
    }

    std::string CreateDori(int kind, const std::string& folder, bool allUsers,
                           const TLinkItem& link) {
        const std::string result = DoriRecordedPath(
            kind, system_.shellFolders[kind][allUsers ? 1 : 0], folder, link.name, link.target);
        plan_.shortcuts.push_back({kDoriKindNames[kind], link.name, link.target, result});
        return result;
    }

    std::string MainLinkItem() const {
        return MainLinkItemText(Text(ScriptCommand::SET_START_PROGRAM_DORI_NAME),
                                Text(ScriptCommand::SET_PROG_EXE_NAME),
                                Text(ScriptCommand::SET_START_PROGRAM_DORI_PARAM),
                                Text(ScriptCommand::SET_START_PROGRAM_DORI_WORKDIR),
                                Text(ScriptCommand::SET_START_PROGRAM_DORI_RUN),
                                Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_FILE),
                                Text(ScriptCommand::SET_START_PROGRAM_DORI_ICON_NUM));
    }

    void CreateShortcuts() {
        const bool allUsers =
            Flag(ScriptCommand::SET_ALL_USERS) && !system_.win9x && system_.administrator;
        const FolderMacroExpander expand = [this](const std::string& text) {
            return ExpandFolderMacros(text);
        };
        const auto exists = [this](const std::string& path) { return machine_.FileExists(path); };
        std::vector<std::string> items = {MainLinkItem()};
        for (const std::string& item : script_.List(ScriptCommand::SET_START_PROGRAM_DORI_ITEM))
            items.push_back(item);
        const std::string folder = Text(ScriptCommand::SET_START_PROGRAM_DORI_FOLDER);
        for (const std::string& text : items) {
            const TLinkItem link = ParseLinkItem(text, expand, folder, folder);
            if (link.name.empty() || !IsValidLinkTarget(link.target, exists)) continue;
            const std::string result = CreateDori(kDoriPrograms, link.folder, allUsers, link);
            if (result.find("Check for New Update.lnk") != std::string::npos) WriteOriginalInfo();
            for (const std::string& record : ShortcutRecords(result, link.folder))
                AddUninstallLine(record);
        }
        const ScriptCommand settings[4] = {
            ScriptCommand::SET_START_MENU_DORI_NAME, ScriptCommand::SET_DESKTOP_DORI_NAME,
            ScriptCommand::SET_SENDTO_DORI_NAME, ScriptCommand::SET_STARTUP_DORI_NAME};
        const int kinds[4] = {kDoriStartMenu, kDoriDesktop, kDoriSendTo, kDoriStartup};
        for (int i = 0; i < 4; ++i) {
            const TLinkName name = ParseLinkName(Text(settings[i]));
            if (!name.checked) continue;
            TLinkItem link = ParseLinkItem(MainLinkItem(), expand, "", "");
            link.name = name.name;
            if (link.name.empty() || !IsValidLinkTarget(link.target, exists)) continue;
            const std::string result = CreateDori(kinds[i], "", allUsers, link);
            if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
        }
        if (!Flag(ScriptCommand::SET_RUN_AUTO_UPDATE_AT_STARTUP)) return;
        TLinkItem link;
        link.target = TargetDir(true) + Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
        link.name = Text(ScriptCommand::SET_PROG_NAME) + " - Auto Update";
        if (!IsValidLinkTarget(link.target, exists)) return;
        const std::string result = CreateDori(kDoriStartup, "", allUsers, link);
        if (!result.empty()) AddUninstallLine(RecordLine(RecordKind::RemoveFile, result));
        WriteOriginalInfo();
    }

    const TScript& script_;
    TScript copyNames_ = script_;   // the copy-name list that CopyOneFile uses up
    const TPackageDir& package_;
    const TPlanSystem& system_;
    TLangFile builtIn_;
    TLangFile chosen_;
    bool hasChosen_ = false;
    int charset_ = 0;
    std::string application_, common_, auxiliary_;
    std::vector<TGroupRow> rows_;
    std::vector<bool> selected_;
    TPlannedMachine machine_{system_};
    bool originalInfoKnown_ = false;
    TUninstallLines uninstallLines_;
    TInstallPlan plan_;
};

}  // namespace

TInstallPlan PlanInstallation(const TScript& script, const TPackageDir& package,
                              const TPlanSystem& system, const std::string& targetDir,
                              const std::string& builtInText) {
    return TPlanner(script, package, system, builtInText).Run(targetDir);
}
