#include "DllSearch.h"

namespace installer {

namespace {

bool searchLimited = false;

}  // namespace

bool LimitDllSearchToSystem() {
    using SetDefaultDirsFn = BOOL(WINAPI*)(DWORD);
    // Looked up at run time: the function is missing from the oldest systems Setup runs on.
    auto setDefaultDirs = reinterpret_cast<SetDefaultDirsFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories")));
    searchLimited = setDefaultDirs && setDefaultDirs(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return searchLimited;
}

HMODULE LoadLibraryAt(const std::string& path, DWORD flagsWhenUnlimited) {
    const DWORD flags = searchLimited
                            ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS
                            : flagsWhenUnlimited;
    return LoadLibraryExA(path.c_str(), nullptr, flags);
}

}  // namespace installer
