#pragma once
// The machine as a planned run changes it: the run sequence's effects, done on paper. It
// keeps the directories the run has created and the files it has placed (with their time
// stamps) over what the machine itself already holds, reads the package for the run's source
// files, and writes into the plan what the run would create, copy, register and link. Paths
// compare ignoring letter case, as Windows compares them. Pure: no windows.h.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "InstallMachine.h"
#include "InstallPlan.h"
#include "UninstallLines.h"

class TPlannedMachine : public setup::TInstallMachine {
public:
    // `sourceDir`: the package's folder as the run names its source files. None of the objects
    // is owned.
    TPlannedMachine(const TPlanSystem& system, const TPackageDir& package,
                    const std::string& sourceDir, TInstallPlan& plan);

    // The path of a source file relative to the package; "" for a path outside it.
    std::string PackageName(const std::string& path) const;

    installer::TSystemFolders Folders() override { return system_.folders; }
    bool IsWinNT() override { return !system_.win9x; }
    bool IsWin9x() override { return system_.win9x; }
    bool IsAdministrator() override { return system_.administrator; }
    std::string ShellFolder(int kind, bool allUsers) override;

    void SetInstallDirs(const std::string& target, const std::string& common,
                        const std::string& auxiliary) override;
    void SetConditions(const std::string&, const std::string&) override {}
    std::string ExpandPathMacros(const std::string& text) override;
    bool InstallStopped() override { return false; }
    // Execute items belong to the product's library: the plan lists them, it runs none.
    void RunExecuteItem(const std::string&, char, bool&, std::string&) override {}

    bool DirectoryExists(const std::string& dir) override;
    bool ForceDirectories(const std::string& dir) override;
    bool MakeFolder(const std::string& dir) override;
    bool FileExists(const std::string& path) override;
    bool OpenSource(const std::string& path) override;
    void ReleaseSource() override {}
    setup::TFileFacts FileFacts(const std::string& path) override;
    bool PlaceFile(const setup::TPlacement& placement) override;
    void SetAttributesOf(const std::string&, unsigned) override {}
    bool CopyBeside(const std::string&, const std::string&) override { return true; }
    void ReplaceAtRestart(const std::string&, const std::string&) override {}
    void AddSharedDll(const std::string&) override {}
    void RegisterServer(const std::string&) override {}
    void WriteIniString(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}

    std::string RegisterUninstall(const installer::TUninstallEntry& entry) override;
    void SetEstimatedSize(const std::string&, const std::string&) override {}
    std::string WriteArpCache(const std::string& displayName, const std::string& program,
                              long long installedSize) override;
    std::string RegisterApplication(const std::string& company, const std::string& product,
                                    const std::string& version) override;
    std::string RegisterAppPath(const std::string& program) override;
    std::string WriteUserInfo(const std::string& company, const std::string& product,
                              const std::string& version, const std::string& user,
                              const std::string& userCompany) override;

    void RegistryOp(const std::string& item) override { plan_.registryOps.push_back(item); }
    void IniFileOp(const std::string& item) override { plan_.iniOps.push_back(item); }
    void EnvironmentOp(const std::string& item) override { plan_.environmentOps.push_back(item); }
    bool Associate(const std::string& record) override;
    void NotifyAssociationChange() override {}
    bool OpenWith(const std::string& name, const std::string& menuText,
                  const std::string& program, const std::string& extensions) override;
    std::string CreateDori(int kind, const std::string& folder, bool allUsers,
                           const setup::TLinkItem& link) override;
    void ReleaseUpdateAtom() override {}

    // A fresh target has no earlier records.
    setup::RecordsOpen OpenUninstallRecords(const std::string&) override { return setup::RecordsOpen::Ready; }
    void AddUninstallLine(const std::string& line, bool force) override;
    void CloseUninstallRecords() override {}
    const std::vector<std::string>& UninstallLines() const { return uninstallLines_.Lines(); }

private:
    static std::string Key(const std::string& path);
    void AddDirectory(const std::string& dir);
    std::string Registered(const std::string& key);
    bool InPackage(const std::string& name) const;

    const TPlanSystem& system_;
    const TPackageDir& package_;
    std::string sourcePrefix_;   // the source folder with one trailing backslash
    TInstallPlan& plan_;
    std::string application_, common_, auxiliary_;
    std::unordered_set<std::string> dirs_;
    std::unordered_map<std::string, long long> files_;
    std::unordered_set<std::string> movedOut_;   // package files a move has taken away
    setup::TUninstallLines uninstallLines_;
};
