#pragma once
// The registry keys that an installation writes and records for removal, and the file or
// folder that a shortcut leaves to be removed: the names alone, worked out the same way by the
// code that writes them and by the package checker that predicts them. Pure.
#include <string>

namespace installer {

// Shell folders that CreateDori puts shortcuts in.
enum DoriFolder { kDoriDesktop = 0, kDoriStartMenu, kDoriPrograms, kDoriStartup, kDoriPersonal,
                  kDoriSendTo };

// The uninstall entry of Programs and Features, every value inside the entry's own key, so
// that removing the key removes them all.
struct TUninstallEntry {
    std::string displayName;      // the key's name and the name shown; required
    std::string uninstaller;      // the uninstaller's full path, unquoted; required
    std::string version;          // DisplayVersion
    std::string publisher;        // Publisher
    std::string displayIcon;      // the program whose icon is shown; empty: the uninstaller
    std::string installLocation;  // InstallLocation: the installation's folder
    std::string aboutUrl;         // URLInfoAbout; not written when empty
    std::string installDate;      // InstallDate, yyyymmdd; empty: today's local date
};

// "HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\UnInstall\" + name.
std::string UninstallEntryKey(const std::string& displayName);
// The add/remove-programs cache entry: "...\CurrentVersion\App Management\ARPCache\" + name.
std::string ArpCacheKey(const std::string& displayName);
// Whether WriteArpCache writes anything: not on 95, 98, ME and NT (by OsShortName), and only
// for a name, a program and a positive size.
bool WritesArpCache(const std::string& osShortName, const std::string& displayName,
                    const std::string& program, long long installedSize);
// "...\CurrentVersion\App Paths\" + the program's file name; "" for an empty program.
std::string AppPathKey(const std::string& program);
// "HKEY_LOCAL_MACHINE\Software\" + company + "\" + product; "" when any of the three is empty.
std::string ApplicationKey(const std::string& company, const std::string& product,
                           const std::string& version);
// "HKEY_LOCAL_MACHINE\" + "Software\company\product\version" with runs of backslashes
// collapsed and no trailing backslash; "" when any of the three is empty.
std::string UserInfoKey(const std::string& company, const std::string& product,
                        const std::string& version);

// The folder a shortcut goes in: the shell folder of its kind, then the sub-folder (trimmed,
// one leading "\" dropped) when there is one.
std::string DoriFolderPath(const std::string& shellFolder, const std::string& subFolder);
// What CreateDori gives back for the uninstaller to remove: the ".url" file of an address
// target; the ".lnk" file for the Desktop, Start Menu and Personal kinds, for a link without a
// sub-folder, or for a name beginning with "Check for New Update"; else the folder of the
// link. "" when the shell folder is unknown ("").
std::string DoriRecordedPath(int kind, const std::string& shellFolder,
                             const std::string& subFolder, const std::string& name,
                             const std::string& target);

}  // namespace installer
