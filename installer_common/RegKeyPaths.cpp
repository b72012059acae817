/*
 * Builds the registry key paths and shortcut removal paths that registration writes and records,
 * all from plain strings. Each key builder returns "" instead of a path when a part it needs is
 * empty. The Dori functions decide whether a shortcut file or its whole folder is left for
 * removal.
 */
#include "RegKeyPaths.h"

#include "PathText.h"
#include "Utils.h"
#include "VerText.h"

namespace installer {

namespace {

const char kMachine[] = "HKEY_LOCAL_MACHINE\\";
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";

}  // namespace

std::string UninstallEntryKey(const std::string& displayName) {
    return std::string(kMachine) + kCurrentVersion + "\\UnInstall\\" + displayName;
}

std::string ArpCacheKey(const std::string& displayName) {
    return std::string(kMachine) + kCurrentVersion + "\\App Management\\ARPCache\\" + displayName;
}

bool WritesArpCache(const std::string& osShortName, const std::string& displayName,
                    const std::string& program, long long installedSize) {
    const std::string& os = osShortName;
    // OS short names are compared exactly, so "Me" or "nt" match none of these and the cache is
    // still written.
    if (os == "95" || os == "98" || os == "ME" || os == "NT") return false;
    return !displayName.empty() && !program.empty() && installedSize > 0;
}

std::string AppPathKey(const std::string& program) {
    if (program.empty()) return "";
    // Only the file name is kept: "C:\App\run.exe" gives "...\App Paths\run.exe".
    return std::string(kMachine) + kCurrentVersion + "\\App Paths\\" + FileNameOf(program);
}

std::string ApplicationKey(const std::string& company, const std::string& product,
                           const std::string& version) {
    // version must be present, yet the key stops at the product; RegisterApplication creates the
    // version as a sub-key below this path.
    if (company.empty() || product.empty() || version.empty()) return "";
    return std::string(kMachine) + "Software\\" + company + "\\" + product;
}

std::string UserInfoKey(const std::string& company, const std::string& product,
                        const std::string& version) {
    if (company.empty() || product.empty() || version.empty()) return "";
    std::string subKey =
        CollapseBackslashes("Software\\" + company + "\\" + product + "\\" + version);
    // A backslash left at the end after collapsing, as when version itself ends in one, is dropped
    // so the path names the key and not an empty sub-key.
    if (!subKey.empty() && subKey.back() == '\\') subKey.pop_back();
    return kMachine + subKey;
}

std::string DoriFolderPath(const std::string& shellFolder, const std::string& subFolder) {
    std::string sub = TrimText(subFolder);
    // Only one leading backslash is removed, so "\App" gives shellFolder + "\App".
    if (!sub.empty() && sub[0] == '\\') sub.erase(0, 1);
    return sub.empty() ? shellFolder : shellFolder + "\\" + sub;
}

std::string DoriRecordedPath(int kind, const std::string& shellFolder,
                             const std::string& subFolder, const std::string& name,
                             const std::string& target) {
    if (shellFolder.empty()) return "";
    const std::string folder = DoriFolderPath(shellFolder, subFolder);
    if (IsUrl(target)) return folder + "\\" + name + ".url";
    // Example: Programs kind, shellFolder "C:\P", subFolder "App", name "Run" gives folder
    // "C:\P\App"; no exception applies, so "C:\P\App" is recorded. With an empty subFolder the
    // same call records "C:\P\Run.lnk".
    const bool inSubFolder = folder != shellFolder;
    const bool linkIsRecorded = kind == kDoriDesktop || kind == kDoriStartMenu ||
                                kind == kDoriPersonal || !inSubFolder ||
                                name.rfind("Check for New Update", 0) == 0;
    return linkIsRecorded ? folder + "\\" + name + ".lnk" : folder;
}

}  // namespace installer
