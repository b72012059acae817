/*
 * Finds the program's own path and the Windows, system and temporary folders through the ANSI API,
 * each passed through NormalizeDir. It also reads switches from the part of the command line after
 * the program's path.
 */
#include "SysPaths.h"

#include <windows.h>

#include <vector>

namespace installer {

std::string ExePath() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // A result equal to the buffer size means the path was truncated; the buffer doubles, 260
        // then 520, until it fits.
        if (length < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::string ExeDir(bool withSlash) { return NormalizeDir(FileDirOf(ExePath()), withSlash); }

std::string WindowsDir(bool withSlash) {
    char buffer[256] = {};
    const UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
    // A length at or above the buffer size is the size needed, so an overlong path yields
    // NormalizeDir of "".
    return NormalizeDir(length < sizeof buffer ? buffer : "", withSlash);
}

std::string SystemDir(bool withSlash) {
    char buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(buffer, sizeof buffer);
    return NormalizeDir(length < sizeof buffer ? buffer : "", withSlash);
}

std::string TempDir(bool withSlash) {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    return NormalizeDir(length < sizeof buffer ? buffer : "", withSlash);
}

std::string CommandTail() { return CommandTailOf(GetCommandLineA(), ExePath()); }

std::string SwitchValue(const std::string& switchText) {
    return SwitchValueIn(CommandTail(), switchText);
}

}  // namespace installer
