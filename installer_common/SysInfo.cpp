/*
 * Answers questions about the running system, each through CurrentOsVersion, so a test can replace
 * the system's version with the copy held in versionForTest. Manifest presence, the developer
 * switch and the theme state are each computed once per process and kept in function statics. The
 * reboot enables the shutdown privilege on the NT family before asking Windows to restart.
 */
#include "SysInfo.h"

#include <windows.h>

#include <memory>

#include "FailureTrace.h"
#include "Handles.h"
#include "Utils.h"

namespace installer {

namespace {

std::unique_ptr<OsVersionInfo> versionForTest;

OsVersionInfo SystemVersion() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    OsVersionInfo version;
    // On failure the default-constructed version is returned, so the platform checks compare
    // against its default platform.
    if (!GetVersionExA(&info)) return version;
    version.platform = info.dwPlatformId;
    version.major = info.dwMajorVersion;
    version.minor = info.dwMinorVersion;
    version.build = info.dwBuildNumber;
    version.servicePack = info.szCSDVersion;
    return version;
}

BOOL CALLBACK StopAtFirstResource(HMODULE, LPCSTR, LPSTR, LONG_PTR found) {
    *reinterpret_cast<bool*>(found) = true;
    // Returning FALSE ends the enumeration after the first name; found carries the answer, not the
    // enumeration's return value.
    return FALSE;
}

}  // namespace

bool HasManifestResource() {
    static const bool hasManifest = [] {
        bool found = false;
        // A null module means the program's own file.
        EnumResourceNamesA(nullptr, MAKEINTRESOURCEA(24), StopAtFirstResource,
                           reinterpret_cast<LONG_PTR>(&found));
        return found;
    }();
    return hasManifest;
}

namespace {

bool UxthemeSaysThemed() {
    ScopedLibrary uxtheme(LoadLibraryA("Uxtheme.dll"));
    // The library is loaded at run time, so a system without Uxtheme.dll simply reports not
    // themed.
    if (!uxtheme.Loaded()) return false;
    using IsAppThemedFn = BOOL(WINAPI*)();
    auto isAppThemed = reinterpret_cast<IsAppThemedFn>(uxtheme.Function("IsAppThemed"));
    return isAppThemed && isAppThemed();
}

bool EnableShutdownPrivilege() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) {
        TraceFailure("OpenProcessToken", "shutdown privilege", GetLastError());
        return false;
    }
    TokenHandle token(raw);
    TOKEN_PRIVILEGES privileges = {};
    if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
        TraceFailure("LookupPrivilegeValue", "SeShutdownPrivilege", GetLastError());
        return false;
    }
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // Succeeds also when the privilege was not granted; only the last error tells.
    AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
    const DWORD error = GetLastError();
    // ERROR_NOT_ALL_ASSIGNED arrives here when the token lacks the privilege.
    if (error != ERROR_SUCCESS) TraceFailure("AdjustTokenPrivileges", "SeShutdownPrivilege", error);
    return error == ERROR_SUCCESS;
}

}  // namespace

OsVersionInfo CurrentOsVersion() { return versionForTest ? *versionForTest : SystemVersion(); }

void SetOsVersionForTest(const OsVersionInfo* version) {
    // The version is copied, so the caller's object may go away; null clears the override.
    versionForTest.reset(version ? new OsVersionInfo(*version) : nullptr);
}

bool IsWin9x() { return CurrentOsVersion().platform == OsVersionInfo::kWin9x; }

bool IsWinNT() { return CurrentOsVersion().platform == OsVersionInfo::kWinNT; }

bool IsWinXP() { return IsWinNT() && VersionText(CurrentOsVersion()) == "5.1"; }

std::string OsShortName() { return OsShortNameFor(CurrentOsVersion()); }

std::string OsDescription() { return OsDescriptionFor(CurrentOsVersion()); }

bool ThemesActive() {
    enum class State { kNotAsked, kComputing, kAnswered };
    static State state = State::kNotAsked;
    static bool active = false;
    // A call made while the answer is being computed (from a message handled meanwhile)
    // sees "not themed" rather than starting a second computation.
    if (state == State::kNotAsked) {
        state = State::kComputing;
        // This order means Uxtheme is only loaded for a program with a manifest running on XP.
        active = HasManifestResource() && IsWinXP() && UxthemeSaysThemed();
        state = State::kAnswered;
    }
    return active;
}

bool DeveloperSwitch() {
    static const bool on = [] {
        char value[20] = {};
        const DWORD length = GetEnvironmentVariableA("DVX", value, sizeof value);
        // A result of sizeof value or more is the size the value would need, so a longer value
        // never matches.
        return length > 0 && length < sizeof value && EqualText(value, "739");
    }();
    return on;
}

bool RebootWindows() {
    // Off the NT family the privilege step is skipped.
    if (IsWinNT() && !EnableShutdownPrivilege()) return false;
    if (ExitWindowsEx(EWX_REBOOT, 0)) return true;
    TraceFailure("ExitWindowsEx", "reboot", GetLastError());
    return false;
}

}  // namespace installer
