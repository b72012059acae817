#include "PlannedMachine.h"

#include "PathMacros.h"
#include "PathText.h"
#include "RegKeyPaths.h"
#include "Utils.h"

using namespace installer;
using namespace setup;

namespace {

const char* const kDoriKindNames[6] = {"Desktop", "Start Menu", "Programs",
                                       "StartUp", "Personal",   "SendTo"};

}  // namespace

TPlannedMachine::TPlannedMachine(const TPlanSystem& system, const TPackageDir& package,
                                 const std::string& sourceDir, TInstallPlan& plan)
    : system_(system),
      package_(package),
      sourcePrefix_(NormalizeDir(sourceDir, true)),
      plan_(plan) {}

std::string TPlannedMachine::Key(const std::string& path) {
    return UpperText(NormalizeDir(path, false));
}

std::string TPlannedMachine::PackageName(const std::string& path) const {
    if (path.size() <= sourcePrefix_.size() || !EqualText(path.substr(0, sourcePrefix_.size()),
                                                          sourcePrefix_)) {
        return "";
    }
    return path.substr(sourcePrefix_.size());
}

std::string TPlannedMachine::ShellFolder(int kind, bool allUsers) {
    if (kind < 0 || kind >= 6) return "";
    return system_.shellFolders[kind][allUsers ? 1 : 0];
}

// --- the installer library's context ---------------------------------------------------------

void TPlannedMachine::SetInstallDirs(const std::string& target, const std::string& common,
                                     const std::string& auxiliary) {
    application_ = target;
    common_ = common;
    auxiliary_ = auxiliary;
}

// The installer library's path macros over the planned directories and the machine's folders.
std::string TPlannedMachine::ExpandPathMacros(const std::string& text) {
    const TSystemFolders& f = system_.folders;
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
        case PathMacro::WinDir: return slash(f.windows);
        case PathMacro::SystemDirectory:
        case PathMacro::WinSysDir: return slash(f.system);
        case PathMacro::System16Directory:
        case PathMacro::WinSys16Dir: return slash(f.system16);
        case PathMacro::AbsoluteDir: return "";
        case PathMacro::WinDisk: return slash(f.windows.substr(0, 2));
        case PathMacro::WinSysDisk: return slash(f.system.substr(0, 2));
        case PathMacro::ProgramFilesDir: return slash(f.programFiles);
        case PathMacro::CommonFilesDir: return slash(f.commonFiles);
        case PathMacro::FontDir: return slash(f.fonts);
        case PathMacro::SrcDir:
        case PathMacro::OriginDir: return slash(package_.Dir());
        case PathMacro::TempDir: return slash(f.temp);
        }
        return "";
    });
}

// --- directories and files -------------------------------------------------------------------

bool TPlannedMachine::DirectoryExists(const std::string& dir) {
    return dirs_.count(Key(dir)) > 0 || (system_.directoryExists && system_.directoryExists(dir));
}

void TPlannedMachine::AddDirectory(const std::string& dir) {
    dirs_.insert(Key(dir));
    plan_.directories.push_back(NormalizeDir(dir, false));
}

bool TPlannedMachine::ForceDirectories(const std::string& dir) {
    const std::string normal = NormalizeDir(dir, false);
    if (TrimText(normal).empty()) return false;
    if (DirectoryExists(normal)) return true;
    const std::string parent = FileDirOf(normal);
    if (!parent.empty() && parent != normal && !ForceDirectories(parent)) return false;
    AddDirectory(normal);
    return true;
}

bool TPlannedMachine::MakeFolder(const std::string& dir) {
    AddDirectory(dir);
    return true;
}

bool TPlannedMachine::InPackage(const std::string& name) const {
    return package_.HasFile(name) && movedOut_.count(UpperText(name)) == 0;
}

bool TPlannedMachine::FileExists(const std::string& path) {
    const std::string name = PackageName(path);
    if (!name.empty()) return InPackage(name);
    return files_.count(Key(path)) > 0 || (system_.fileExists && system_.fileExists(path));
}

bool TPlannedMachine::OpenSource(const std::string& path) { return FileExists(path); }

TFileFacts TPlannedMachine::FileFacts(const std::string& path) {
    TFileFacts facts;
    const std::string name = PackageName(path);
    long long time = 0;
    if (!name.empty()) {
        facts.exists = InPackage(name);
        time = package_.FileTime(name);
    } else if (const auto placed = files_.find(Key(path)); placed != files_.end()) {
        facts.exists = true;
        time = placed->second;
    } else {
        facts.exists = system_.fileExists && system_.fileExists(path);
    }
    facts.hasTime = time != 0;
    facts.time = static_cast<std::uint64_t>(time);
    return facts;
}

bool TPlannedMachine::PlaceFile(const TPlacement& placement) {
    const std::string name = PackageName(placement.source);
    files_[Key(placement.destination)] = package_.FileTime(name);
    if (placement.move && !name.empty()) movedOut_.insert(UpperText(name));
    TPlannedFile file;
    file.source = name.empty() ? placement.source : name;
    file.destination = placement.destination;
    file.mode = placement.mode;
    file.flags = placement.flags;
    file.move = placement.move;
    file.service = placement.service;
    plan_.files.push_back(file);
    return true;
}

// --- registrations ---------------------------------------------------------------------------

std::string TPlannedMachine::Registered(const std::string& key) {
    if (!key.empty()) plan_.registryKeys.push_back(key);
    return key;
}

std::string TPlannedMachine::RegisterUninstall(const TUninstallEntry& entry) {
    const bool writes = !entry.displayName.empty() && !entry.uninstaller.empty();
    return Registered(writes ? UninstallEntryKey(entry.displayName) : "");
}

std::string TPlannedMachine::WriteArpCache(const std::string& displayName,
                                           const std::string& program, long long installedSize) {
    const bool writes = WritesArpCache(system_.osShortName, displayName, program, installedSize);
    return Registered(writes ? ArpCacheKey(displayName) : "");
}

std::string TPlannedMachine::RegisterApplication(const std::string& company,
                                                 const std::string& product,
                                                 const std::string& version) {
    return Registered(ApplicationKey(company, product, version));
}

std::string TPlannedMachine::RegisterAppPath(const std::string& program) {
    return Registered(AppPathKey(program));
}

std::string TPlannedMachine::WriteUserInfo(const std::string& company, const std::string& product,
                                           const std::string& version, const std::string&,
                                           const std::string&) {
    return Registered(UserInfoKey(company, product, version));
}

// --- install operations ----------------------------------------------------------------------

bool TPlannedMachine::Associate(const std::string& record) {
    plan_.associations.push_back(record);
    return true;
}

bool TPlannedMachine::OpenWith(const std::string& name, const std::string&, const std::string&,
                               const std::string& extensions) {
    plan_.openWith.push_back(name + " (" + extensions + ")");
    return true;
}

std::string TPlannedMachine::CreateDori(int kind, const std::string& folder, bool allUsers,
                                        const TLinkItem& link) {
    const std::string shellFolder = ShellFolder(kind, allUsers);
    const std::string result =
        DoriRecordedPath(kind, shellFolder, folder, link.name, link.target);
    // Later links find the folders as made.
    for (const std::string& made : LinkFolderPaths(shellFolder, folder)) dirs_.insert(Key(made));
    plan_.shortcuts.push_back({kDoriKindNames[kind], link.name, link.target, result});
    return result;
}

// --- UnInstall.txt ---------------------------------------------------------------------------

void TPlannedMachine::AddUninstallLine(const std::string& line, bool force) {
    uninstallLines_.AddLine(line, force);
}
