#pragma once
// Debug channel tests: a window of a class of the test's own stands in for the debug monitor.
#include <windows.h>

// Registers the class with `procedure` (a second registration of the same class is refused
// and the first kept) and creates a window of it; null when that fails. The caller destroys it.
inline HWND CreateMonitorWindow(const char* className, WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    return CreateWindowA(className, "", 0, 0, 0, 10, 10, nullptr, nullptr, windowClass.hInstance,
                         nullptr);
}
