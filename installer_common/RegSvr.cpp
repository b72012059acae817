/*
 * Registers or unregisters a COM server by loading its library and calling its self-registration
 * export. A ComSession keeps OLE initialised for the whole call, and system error boxes are
 * suppressed only around the load.
 */
#include "RegSvr.h"

#include <windows.h>

#include "DllSearch.h"
#include "FailureTrace.h"
#include "Handles.h"
#include "Utils.h"

namespace installer {

bool RegisterServer(const std::string& file, bool doRegister) {
    if (!EndsWithText(file, ".ocx") && !EndsWithText(file, ".dll")) return false;
    ComSession ole(ComSession::kOle);
    if (!ole.Ok()) return false;

    // A server that cannot load must not stop the installation with a system error box.
    UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    ScopedLibrary library(LoadLibraryAt(file, LOAD_WITH_ALTERED_SEARCH_PATH));
    // This is read before SetErrorMode runs, so the trace shows the load's own error.
    const DWORD loadError = GetLastError();
    SetErrorMode(previousMode);
    if (!library.Loaded()) {
        TraceFailure("LoadLibraryEx", file, loadError);
        return false;
    }

    using EntryFn = HRESULT(STDAPICALLTYPE*)();
    auto entry = reinterpret_cast<EntryFn>(
        library.Function(doRegister ? "DllRegisterServer" : "DllUnregisterServer"));
    // Only 0 (S_OK) counts as success; S_FALSE or any failure code gives false.
    return entry && entry() == 0;
}

}  // namespace installer
