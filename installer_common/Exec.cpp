/*
 * Carries out the condition and execution rows of execute items on the running system. Each row
 * arrives as a numeric code with its parameter texts. The codes are the ones listed in the tables
 * of ExecCondStr. Conditions gather a live value (a file, a registry entry, memory, CPU speed, the
 * screen) and pass it to the comparisons of ExecCompare. Executions call the file, process,
 * service and registry helpers and report success as a bool.
 */
#include "Exec.h"

#include <windows.h>

#include "CpuSpeed.h"
#include "ExecCompare.h"
#include "Files.h"
#include "MsgBox.h"
#include "Process.h"
#include "RegOp.h"
#include "RegSvr.h"
#include "Services.h"
#include "SysInfo.h"
#include "Utils.h"
#include "VerInfo.h"
#include "VerText.h"

namespace installer {

namespace {

// Both the file's version and the given version are brought to this width, so the two texts can be
// compared.
constexpr int kVersionWidth = 5;

bool CompareVersion(const std::string& file, const std::string& relation,
                    const std::string& version) {
    return CompareText(FileVersionText(file, kVersionWidth), relation,
                       PadVersion(version, kVersionWidth));
}

// Splits p1 at its last backslash. For example, "HKEY_CURRENT_USER\Software\Microsoft\Excel" reads
// the value "Excel" under the key "HKEY_CURRENT_USER\Software\Microsoft". Without a backslash the
// condition is false.
bool CompareRegistryValue(const std::string& p1, const std::string& relation,
                          const std::string& value) {
    size_t slash = p1.rfind('\\');
    if (slash == std::string::npos) return false;
    bool isInteger = false;
    std::string stored = ReadRegValueText(p1.substr(0, slash), p1.substr(slash + 1), isInteger);
    return CompareRegistryText(stored, isInteger, relation, value);
}

std::string EnvironmentValue(const std::string& name) {
    // Asked with too small a buffer, Windows answers the size needed (with the terminator);
    // the value may grow in between, so ask again until it fits.
    std::string value;
    DWORD needed = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    // A missing or empty variable gives 0, so the loop never runs and "" is returned. On success
    // Windows returns the length without the terminator. For "abc" the first call gives 4, the
    // buffer gets 4 characters, and the second call gives 3, which ends the loop.
    while (needed > value.size()) {
        value.assign(needed, '\0');
        needed = GetEnvironmentVariableA(name.c_str(), &value[0], static_cast<DWORD>(value.size()));
    }
    // Drops the terminator slot left by the last buffer size.
    value.resize(needed);
    return value;
}

// Total physical memory, turned from bytes to whole megabytes. For example, 536,870,912 bytes >>
// 20 = 512.
long long MemoryMegabytes() {
    MEMORYSTATUS status = {};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    return static_cast<long long>(status.dwTotalPhys >> 20);
}

int ScreenColorDepth() {
    HDC screen = GetDC(nullptr);
    // Bits per pixel times colour planes. For example, 32 × 1 = 32.
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    return depth;
}

bool CopyExecution(const std::string& mask, const std::string& target, bool move) {
    bool copied = CopyFiles(mask, target, true) > 0;
    // Sources are deleted for a move only when at least one file was copied.
    if (copied && move) DeleteFiles(mask, false);
    return copied;
}

// False when the application's path is unknown, the file is gone, or removing it fails.
bool DeleteApplicationExecutable(const std::string& fileName) {
    std::string path = AppPathOf(fileName);
    return !path.empty() && FileExists(path) && RemoveFile(path);
}

bool RemoveApplicationDirectory(const std::string& fileName) {
    std::string directory = AppDirOf(fileName);
    if (directory.empty() || !DirectoryExists(directory)) return false;
    DeleteTree(directory, false);
    // Success is judged by whether the folder is gone afterwards, not by what DeleteTree reports.
    return !DirectoryExists(directory);
}

bool UninstallApplication(const std::string& displayName) {
    std::string uninstaller = UninstallStringOf(displayName, "");
    // Runs the uninstall command found for the display name and waits for it, as "Run Executable
    // and Wait" does.
    return !uninstaller.empty() && FileExists(uninstaller) &&
           RunProgram(uninstaller, "", true, SW_SHOW);
}

}  // namespace

// Each case code matches a row code in the condition table. Relation and value are used only by
// the comparing conditions.
bool EvaluateConditionRow(const TInstallContext& context, int code, const std::string& p1,
                          const std::string& relation, const std::string& value) {
    switch (code) {
        case 11: return FileExists(p1);
        case 12: return DirectoryExists(p1);
        // Only the first character counts. "C" or "C:" tests the folder "C:\".
        case 13: return !p1.empty() && DirectoryExists(std::string(1, p1[0]) + ":\\");
        case 21: return !AppPathOf(p1).empty();
        case 22: return !AppDirOf(p1).empty();
        case 23:
        // "Application Version is" and "File Version is" share the same version comparison on p1.
        case 34: return CompareVersion(p1, relation, value);
        case 31: return IsProgramRunning(p1);
        case 32: return NtServiceRunning(p1);
        case 33: return OsInList(OsShortName(), p1);
        case 41: return RegKeyExists(p1);
        case 42: return CompareRegistryValue(p1, relation, value);
        case 43: return CompareText(EnvironmentValue(p1), relation, value);
        // A value that is not a decimal number compares as 0.
        case 51: return CompareNumber(MemoryMegabytes(), relation, NumberOf(value));
        case 52: return CompareNumber(CpuSpeedMHz(), relation, NumberOf(value));
        case 53:
            return CompareScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                 relation, value);
        case 54: return CompareColorDepth(ScreenColorDepth(), relation, value);
        case 61: return ConfirmYesNo(p1);
        case 62: return ConfirmOkCancel(p1);
        case 63: return CompareSetupType(context.setupType, relation, value);
        case 64: return GroupSelected(context.groupNames, p1);
        default: return false;
    }
}

// Only the "Exit" row writes abort. Every other row leaves it as the caller set it.
bool PerformExecutionRow(int code, const std::string& p1, const std::string& p2, bool& abort) {
    switch (code) {
        case 11: return DeleteFiles(p1, false);
        case 12: return CopyExecution(p1, p2, false);
        case 13: return CopyExecution(p1, p2, true);
        case 14: return RenameFiles(p1, p2) > 0;
        case 21: return RemoveFolder(p1);
        // This case, "Copy Directory Tree" (24) and "Rename Directory" (25) always report success,
        // whatever the tree helper did.
        case 22: DeleteTree(p1, false); return true;
        case 23: return SetCurrentDirectoryA(p1.c_str()) != FALSE;
        case 24: CopyTree(p1, p2); return true;
        case 25: RenameDir(p1, p2); return true;
        case 31: return DeleteApplicationExecutable(p1);
        case 32: return RemoveApplicationDirectory(p1);
        case 33: return UninstallApplication(p1);
        case 34: return RunApplication(p1, p2, false, SW_SHOW);
        case 35: return RunApplication(p1, p2, true, SW_SHOW);
        case 41: return RunProgram(p1, p2, false, SW_SHOW);
        case 42: return RunProgram(p1, p2, true, SW_SHOW);
        case 43: return ShellOpen(p1, p2, SW_SHOW);
        case 44: return ShellOpen(p1, p2, SW_HIDE);
        case 51: return StartNtService(p1, true);
        case 52: return StopNtService(p1, true);
        // The key is created through a value write with empty second and third arguments.
        case 53: return WriteRegValue(p1, "", "", "String");
        case 54: return DeleteRegKey(p1);
        case 55: return RegisterServer(p1, true);
        case 56: return RegisterServer(p1, false);
        case 60: return AppendToFile(p1, ExpandAppendEscapes(p2), 0);
        case 61: AttentionBox(p1); return true;
        case 62: abort = true; return true;
        // Covers unknown codes.
        default: return true;
    }
}

}  // namespace installer
