// The product's registration with Windows and the shared-file reference counts.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "RegKey.h"
#include "RegOp.h"
#include "PathText.h"
#include "RegKeyPaths.h"
#include "SysInfo.h"

namespace installer {

namespace {

const char kMachine[] = "HKEY_LOCAL_MACHINE\\";
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";
// These two are relative to HKEY_LOCAL_MACHINE, which ReadMachineText and UninstallStringOf
// prepend; kUninstallKey must stay in step with UninstallEntryKey.
const std::string kUninstallKey = std::string(kCurrentVersion) + "\\UnInstall";
const std::string kAppPathsKey = std::string(kCurrentVersion) + "\\App Paths\\";
const std::string kSharedDllsKey = std::string(kMachine) + kCurrentVersion + "\\SharedDLLs";

constexpr size_t kArpRecordSize = 552;
constexpr size_t kArpPathOffset = 28;
// (552 - 28) / 2 = 262 UTF-16 slots, so at most 261 characters plus one zero terminator.
constexpr size_t kArpPathChars = (kArpRecordSize - kArpPathOffset) / 2;  // terminator included

template <typename T>
void PutLittleEndian(std::string& record, size_t offset, T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
        record[offset + i] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
}

// The directory of a program without one final ":" or "\\": "C:\\app.exe" gives "C:".
std::string AppPathDirectory(const std::string& program) {
    std::string directory = FileDirOf(program);
    if (!directory.empty() && (directory.back() == ':' || directory.back() == '\\'))
        directory.pop_back();
    return directory;
}

uint64_t CurrentFileTime() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    // The two 32-bit halves are joined into the 100-nanosecond count that the record stores.
    return (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string Unquoted(const std::string& path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
        return path.substr(1, path.size() - 2);
    return path;
}

// The local date as the uninstall entry's InstallDate: "20260412".
std::string TodayText() {
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    char text[16] = {};
    snprintf(text, sizeof text, "%04u%02u%02u", today.wYear, today.wMonth, today.wDay);
    return text;
}

std::string ReadMachineText(const std::string& key, const std::string& name) {
    bool isInteger = false;
    return ReadRegValueText(kMachine + key, name, isInteger);
}

}  // namespace

std::string RegisterUninstall(const TUninstallEntry& entry) {
    const std::string& uninstaller = entry.uninstaller;
    if (entry.displayName.empty() || uninstaller.empty()) return "";
    const std::string path = UninstallEntryKey(entry.displayName);
    // Windows runs these as command lines: unquoted, "C:\Program Files\App\UnInstall.exe"
    // would first start a planted "C:\Program.exe".
    const bool quoted = uninstaller.front() == '"';
    // Quoting is needed only for a path with a blank that is not already quoted. A path already
    // quoted is detected by its first character alone.
    const bool quote = uninstaller.find(' ') != std::string::npos && !quoted;
    const std::string command = quote ? Quoted(uninstaller) : uninstaller;
    // The quiet command is always quoted: "C:\A\U.exe" gives UnInstallString C:\A\U.exe but
    // QuietUninstallString "C:\A\U.exe" /S.
    const std::string quietCommand = (quoted ? uninstaller : Quoted(uninstaller)) + " /S";
    // The default icon is the bare uninstaller path, without the quotes added for the command
    // line.
    const std::string icon = entry.displayIcon.empty() ? Unquoted(uninstaller) : entry.displayIcon;
    const std::string date = entry.installDate.empty() ? TodayText() : entry.installDate;
    RegKey key;
    // The writes stop at the first failure and "" is returned; any values already written stay in
    // the key.
    bool written = key.Create(path) && key.WriteString("DisplayName", entry.displayName) &&
                   key.WriteString("UnInstallString", command) &&
                   key.WriteString("QuietUninstallString", quietCommand) &&
                   key.WriteString("DisplayVersion", entry.version) &&
                   key.WriteString("Publisher", entry.publisher) &&
                   key.WriteString("DisplayIcon", icon) &&
                   key.WriteString("InstallLocation", entry.installLocation) &&
                   key.WriteString("InstallDate", date) && key.WriteInteger("NoModify", 1) &&
                   key.WriteInteger("NoRepair", 1);
    if (written && !entry.aboutUrl.empty())
        written = key.WriteString("URLInfoAbout", entry.aboutUrl);
    return written ? path : "";
}

bool SetUninstallEntrySize(const std::string& displayName, unsigned long kilobytes) {
    if (displayName.empty()) return false;
    RegKey key;
    // Opened, not created: a size alone would make an entry without a program.
    return key.Open(UninstallEntryKey(displayName), KEY_READ | KEY_WRITE) &&
           key.WriteInteger("EstimatedSize", kilobytes);
}

std::string ArpCacheRecord(const std::string& program, int64_t installedSize, uint64_t fileTime) {
    std::string record(kArpRecordSize, '\0');
    PutLittleEndian<uint32_t>(record, 0, kArpRecordSize);
    PutLittleEndian<uint32_t>(record, 4, 1);
    PutLittleEndian<int64_t>(record, 8, installedSize);
    PutLittleEndian<uint64_t>(record, 16, fileTime);
    PutLittleEndian<uint32_t>(record, 24, 5);
    // One wide slot per input byte, plus one for a terminator, holds the converted path.
    std::wstring wide(program.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_ACP, 0, program.c_str(), static_cast<int>(program.size()),
                                     &wide[0], static_cast<int>(wide.size()));
    // Longer paths are cut so that the terminator still fits.
    size_t kept = std::min<size_t>(length > 0 ? static_cast<size_t>(length) : 0, kArpPathChars - 1);
    for (size_t i = 0; i < kept; ++i)
        PutLittleEndian<uint16_t>(record, kArpPathOffset + 2 * i, static_cast<uint16_t>(wide[i]));
    return record;
}

std::string WriteArpCache(const std::string& displayName, const std::string& program,
                          int64_t installedSize) {
    if (!WritesArpCache(OsShortName(), displayName, program, installedSize)) return "";
    std::string record = ArpCacheRecord(program, installedSize, CurrentFileTime());
    const std::string path = ArpCacheKey(displayName);
    RegKey key;
    // Changed is written before SlowInfoCache, and a failure of either returns "".
    bool written = key.Create(path) && key.WriteInteger("Changed", 0) &&
                   key.WriteBinary("SlowInfoCache", record);
    return written ? path : "";
}

std::string RegisterAppPath(const std::string& program) {
    if (program.empty()) return "";
    const std::string path = AppPathKey(program);
    RegKey key;
    // The empty name sets the key's default value to the full program path; Path holds its folder.
    bool written = key.Create(path) && key.WriteString("", program) &&
                   key.WriteString("Path", AppPathDirectory(program));
    return written ? path : "";
}

std::string RegisterApplication(const std::string& company, const std::string& product,
                                const std::string& version) {
    const std::string productKey = ApplicationKey(company, product, version);
    if (productKey.empty()) return "";
    RegKey key;
    key.Create(productKey + "\\" + version);
    return productKey;
}

std::string WriteUserInfo(const std::string& company, const std::string& product,
                          const std::string& version, const std::string& userName,
                          const std::string& userCompany) {
    const std::string path = UserInfoKey(company, product, version);
    if (path.empty()) return "";
    RegKey key;
    if (!key.Create(path)) return "";
    // An empty user name or company is not written at all, so an existing value is left as it was.
    if (!userName.empty() && !key.WriteString("Name", userName)) return "";
    if (!userCompany.empty() && !key.WriteString("Company", userCompany)) return "";
    return path;
}

std::string UninstallStringOf(const std::string& displayName, const std::string& fallback) {
    RegKey key;
    DWORD type = 0;
    std::string bytes;
    // The key is the same one UninstallEntryKey names, and the fallback is returned when the entry
    // or its value is missing.
    if (!key.Open(kMachine + kUninstallKey + "\\" + displayName, KEY_READ) ||
        !key.ReadRaw("UnInstallString", type, bytes))
        return fallback;
    // The value type is not checked; reading through c_str() stops at the first NUL.
    std::string command = bytes.c_str();
    // The path itself, without the quotes the command line needs.
    if (command.size() >= 2 && command.front() == '"' && command.back() == '"')
        command = command.substr(1, command.size() - 2);
    return command;
}

std::string AppPathOf(const std::string& fileName) {
    // The empty value name reads the App Paths key's default value, the full program path that
    // RegisterAppPath wrote.
    return ReadMachineText(kAppPathsKey + fileName, "");
}

std::string AppDirOf(const std::string& fileName) {
    return ReadMachineText(kAppPathsKey + fileName, "Path");
}

std::string GetRegisteredOwner() { return ReadMachineText(kCurrentVersion, "RegisteredOwner"); }

std::string GetRegisteredOrganization() {
    return ReadMachineText(kCurrentVersion, "RegisteredOrganization");
}

int AddSharedDll(const std::string& path) {
    RegKey key;
    // Create and not Open, so the first shared file also makes the SharedDLLs key.
    if (!key.Create(kSharedDllsKey)) return 0;
    DWORD type = 0;
    std::string bytes;
    DWORD count = 0;
    // A count that is not an integer value is taken as none and replaced.
    if (key.ReadRaw(path, type, bytes) && type == REG_DWORD && bytes.size() == sizeof count)
        std::memcpy(&count, bytes.data(), sizeof count);
    // A missing value becomes 1 here. The write's result is not checked, and the new count is
    // returned regardless.
    ++count;
    key.WriteInteger(path, count);
    return static_cast<int>(count);
}

int ReleaseSharedDll(const std::string& path) {
    RegKey key;
    if (!key.Create(kSharedDllsKey)) return 0;
    DWORD type = 0;
    std::string bytes;
    // A file with no count at all gives 0, so it counts as no longer shared.
    if (!key.ReadRaw(path, type, bytes)) return 0;
    // A value that is not a count is left alone and the file kept: another product may use it.
    if (type != REG_DWORD || bytes.size() != sizeof(DWORD)) return 1;
    DWORD count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);
    // Example: 3 becomes 2. Both 1 and 0 become 0, which is written and then deleted, so no zero
    // count remains.
    DWORD now = count > 1 ? count - 1 : 0;
    key.WriteInteger(path, now);
    if (now == 0) key.DeleteValue(path);
    return static_cast<int>(now);
}

}  // namespace installer
