#pragma once
// Every effect of the installation run on the machine it installs on. The run sequence decides
// what happens and in which order; an implementation only does it. Setup does it on this
// Windows with the installer library; setup-check does it on its planned machine, so a plan
// and an install take the same steps. Pure: no windows.h.
#include <string>

#include "OverwriteRule.h"
#include "RegKeyPaths.h"
#include "ShortcutItems.h"
#include "SystemFolders.h"

namespace setup {

// One file the run puts in place, and how.
struct TPlacement {
    std::string source;
    std::string destination;
    bool move = false;      // moved out of the package rather than copied
    unsigned flags = 0;     // the file entry's flags
    int mode = 1;           // the overwrite mode it passed (1 for the run's own files)
    bool service = false;   // removed at the very end of an uninstall
};

// Whether an existing UnInstall.txt could be read, so that the run extends it.
enum class RecordsOpen { Ready, Unreadable };

class TInstallMachine {
public:
    virtual ~TInstallMachine() = default;

    // --- the system
    virtual installer::TSystemFolders Folders() = 0;
    virtual bool IsWinNT() = 0;
    virtual bool IsWin9x() = 0;
    virtual bool IsAdministrator() = 0;
    // The shell folder of a shortcut kind (kDoriDesktop ...), of all users or of the user;
    // "" when the machine has none.
    virtual std::string ShellFolder(int kind, bool allUsers) = 0;

    // --- the installer library's context: the path macros' directories, the conditions'
    // setup type and groups, the run-time directories' stop flag
    virtual void SetInstallDirs(const std::string& target, const std::string& common,
                                const std::string& auxiliary) = 0;
    virtual void SetConditions(const std::string& setupType, const std::string& groupNames) = 0;
    virtual std::string ExpandPathMacros(const std::string& text) = 0;
    virtual bool InstallStopped() = 0;
    // Runs one execute item for the event; `abort` set by an "Exit" execution, `log` receives
    // the item's lines.
    virtual void RunExecuteItem(const std::string& item, char event, bool& abort,
                                std::string& log) = 0;

    // --- directories and files
    virtual bool DirectoryExists(const std::string& dir) = 0;
    // The directory with every missing parent; false when it cannot be made.
    virtual bool ForceDirectories(const std::string& dir) = 0;
    // One directory whose parent exists.
    virtual bool MakeFolder(const std::string& dir) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Whether the source of the placement that follows is there. A machine may keep it open
    // until ReleaseSource, so that the placement's copy need not open it again.
    virtual bool OpenSource(const std::string& path) = 0;
    virtual void ReleaseSource() = 0;
    // What a directory search and the version resource say of the file.
    virtual TFileFacts FileFacts(const std::string& path) = 0;
    // Puts the source at the destination, replacing what is there (its attributes cleared
    // first): moved or copied as the placement says. False when it could not be placed.
    virtual bool PlaceFile(const TPlacement& placement) = 0;
    virtual void SetAttributesOf(const std::string& path, unsigned attributes) = 0;
    // A copy of the source beside a destination in use, with its attributes cleared; false
    // when that failed too.
    virtual bool CopyBeside(const std::string& source, const std::string& side) = 0;
    // The side file takes the destination's place at the next restart.
    virtual void ReplaceAtRestart(const std::string& side, const std::string& destination) = 0;
    virtual void AddSharedDll(const std::string& path) = 0;
    virtual void RegisterServer(const std::string& path) = 0;
    virtual void WriteIniString(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& value) = 0;

    // --- registrations: each gives the registry path written, or "" when nothing was
    virtual std::string RegisterUninstall(const installer::TUninstallEntry& entry) = 0;
    // EstimatedSize of the entry, once the files are in place: the kilobytes of the files the
    // uninstall records name and of the uninstaller. Nothing when there is no entry.
    virtual void SetEstimatedSize(const std::string& displayName,
                                  const std::string& uninstaller) = 0;
    virtual std::string WriteArpCache(const std::string& displayName, const std::string& program,
                                      long long installedSize) = 0;
    virtual std::string RegisterApplication(const std::string& company,
                                            const std::string& product,
                                            const std::string& version) = 0;
    virtual std::string RegisterAppPath(const std::string& program) = 0;
    virtual std::string WriteUserInfo(const std::string& company, const std::string& product,
                                      const std::string& version, const std::string& user,
                                      const std::string& userCompany) = 0;

    // --- install operations, items prepared by the run
    virtual void RegistryOp(const std::string& item) = 0;
    virtual void IniFileOp(const std::string& item) = 0;
    virtual void EnvironmentOp(const std::string& item) = 0;
    virtual bool Associate(const std::string& record) = 0;
    virtual void NotifyAssociationChange() = 0;
    virtual bool OpenWith(const std::string& name, const std::string& menuText,
                          const std::string& program, const std::string& extensions) = 0;
    // Makes a shortcut of the kind; what the uninstaller is to remove: the shortcut's file or
    // its sub-folder, "" when the kind has no folder.
    virtual std::string CreateDori(int kind, const std::string& folder, bool allUsers,
                                   const TLinkItem& link) = 0;
    // Tells a waiting updater that the installation is over.
    virtual void ReleaseUpdateAtom() = 0;

    // --- UnInstall.txt
    // Takes up the file at `path`: an existing one is read so that the run extends it.
    virtual RecordsOpen OpenUninstallRecords(const std::string& path) = 0;
    // Adds one line by the uninstall-line rules and keeps the file up to date.
    virtual void AddUninstallLine(const std::string& line, bool force) = 0;
    // The run has written its records; the file need not stay open.
    virtual void CloseUninstallRecords() = 0;
};

}  // namespace setup
