#pragma once

#include <windows.h>

#include <string>

namespace installer {

// From here on, a DLL loaded by name comes from the system folder only, not from the program's
// own folder: Setup is started from a package or download folder that may hold a planted DLL of
// a system name (and under Wine every name looked for there reads the whole folder). False where
// the system cannot do it (Windows 7 without its loader update, or older); nothing changes then.
bool LimitDllSearchToSystem();

// Loads the library at that full path. Once the search is limited, the DLLs it needs are looked
// for beside it first, then in the default folders; before, the load uses flagsWhenUnlimited as
// it always did.
HMODULE LoadLibraryAt(const std::string& path, DWORD flagsWhenUnlimited);

}  // namespace installer
