#pragma once
// The installation run's effects on this Windows, each done by the installer library's unit
// for it (Files, RegOp, RegIni, RegSvr, ExecOp, ...).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Handles.h"
#include "InstallContext.h"
#include "InstallMachine.h"
#include "UninstallLines.h"

namespace installer {
class TExecDll;
}

namespace setup {

class TWindowsMachine : public TInstallMachine {
public:
    // `library`: the product's execution library that execute items call; not owned, it must
    // outlive the machine.
    explicit TWindowsMachine(installer::TExecDll& library) : library_(library) {}

    installer::TSystemFolders Folders() override;
    bool IsWinNT() override;
    bool IsWin9x() override;
    bool IsAdministrator() override;
    std::string ShellFolder(int kind, bool allUsers) override;

    void SetInstallDirs(const std::string& target, const std::string& common,
                        const std::string& auxiliary) override;
    void SetConditions(const std::string& setupType, const std::string& groupNames) override;
    std::string ExpandPathMacros(const std::string& text) override;
    bool InstallStopped() override;
    void RunExecuteItem(const std::string& item, char event, bool& abort,
                        std::string& log) override;

    bool DirectoryExists(const std::string& dir) override;
    bool ForceDirectories(const std::string& dir) override;
    bool MakeFolder(const std::string& dir) override;
    bool FileExists(const std::string& path) override;
    bool OpenSource(const std::string& path) override;
    void ReleaseSource() override;
    TFileFacts FileFacts(const std::string& path) override;
    bool PlaceFile(const TPlacement& placement) override;
    void SetAttributesOf(const std::string& path, unsigned attributes) override;
    bool CopyBeside(const std::string& source, const std::string& side) override;
    void ReplaceAtRestart(const std::string& side, const std::string& destination) override;
    void AddSharedDll(const std::string& path) override;
    void RegisterServer(const std::string& path) override;
    void WriteIniString(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value) override;

    std::string RegisterUninstall(const installer::TUninstallEntry& entry) override;
    void SetEstimatedSize(const std::string& displayName, const std::string& uninstaller) override;
    std::string WriteArpCache(const std::string& displayName, const std::string& program,
                              long long installedSize) override;
    std::string RegisterApplication(const std::string& company, const std::string& product,
                                    const std::string& version) override;
    std::string RegisterAppPath(const std::string& program) override;
    std::string WriteUserInfo(const std::string& company, const std::string& product,
                              const std::string& version, const std::string& user,
                              const std::string& userCompany) override;

    void RegistryOp(const std::string& item) override;
    void IniFileOp(const std::string& item) override;
    void EnvironmentOp(const std::string& item) override;
    bool Associate(const std::string& record) override;
    void NotifyAssociationChange() override;
    bool OpenWith(const std::string& name, const std::string& menuText,
                  const std::string& program, const std::string& extensions) override;
    std::string CreateDori(int kind, const std::string& folder, bool allUsers,
                           const TLinkItem& link) override;
    void ReleaseUpdateAtom() override;

    RecordsOpen OpenUninstallRecords(const std::string& path) override;
    void AddUninstallLine(const std::string& line, bool force) override;
    void CloseUninstallRecords() override { uninstallLines_.Close(); }
    // The lines of UnInstall.txt as the file holds them.
    const std::vector<std::string>& UninstallLines() const { return uninstallLines_.Lines(); }

private:
    // Moves or copies the file as the placement says, remembering the size of a copy.
    bool PutInPlace(const TPlacement& placement);
    // The source OpenSource opened, when it is the placement's: given up to the caller, once.
    FileHandle TakeSource(const std::string& path);

    installer::TExecDll& library_;
    installer::TInstallContext context_;
    TUninstallLines uninstallLines_;
    std::string uninstallPath_;
    // The size of each file this run copied (by upper-case path): the entry's size need not
    // ask the file system for them again.
    std::unordered_map<std::string, std::uint64_t> copiedBytes_;
    // The source OpenSource opened and its path: the copy that follows reads it without
    // opening it again.
    FileHandle openSource_;
    std::string openSourcePath_;
};

}  // namespace setup
