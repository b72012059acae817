#include "Services.h"

#include <iostream>

#include "FailureTrace.h"
#include "Handles.h"
#include "SrvBar.h"
#include "SysInfo.h"

namespace installer {

namespace {

constexpr DWORD kStateUnreadable = 0;

// The service manager and one service opened with full access; either may be null when it
// could not be opened.
struct OpenedService {
    ServiceHandle manager;
    ServiceHandle service;
    explicit OpenedService(const std::string& displayName)
        : manager(OpenManager()), service(OpenByDisplayName(manager.Get(), displayName)) {}

private:
    static SC_HANDLE OpenManager() {
        SC_HANDLE manager = OpenSCManagerA(nullptr, "ServicesActive", SC_MANAGER_ALL_ACCESS);
        if (!manager) TraceFailure("OpenSCManager", "ServicesActive", GetLastError());
        return manager;
    }
    static SC_HANDLE OpenByDisplayName(SC_HANDLE manager, const std::string& displayName) {
        if (!manager) return nullptr;
        const std::string subject = "\"" + displayName + "\"";
        char keyName[256] = {};
        DWORD size = sizeof keyName;
        // A service that is not installed is an answer ("Unknown state condition"), not a
        // failure; any other reason is traced.
        bool missing = false;
        if (!GetServiceKeyNameA(manager, displayName.c_str(), keyName, &size)) {
            const DWORD error = GetLastError();
            missing = error == ERROR_SERVICE_DOES_NOT_EXIST;
            if (!missing) TraceFailure("GetServiceKeyName", subject, error);
            keyName[0] = '\0';
        }
        SC_HANDLE service = OpenServiceA(manager, keyName, SERVICE_ALL_ACCESS);
        if (!service && !missing) TraceFailure("OpenService", subject, GetLastError());
        return service;
    }
};

DWORD CurrentState(SC_HANDLE service) {
    SERVICE_STATUS status = {};
    if (!service || !QueryServiceStatus(service, &status)) return kStateUnreadable;
    return status.dwCurrentState;
}

void TraceState(SC_HANDLE service) {
    std::cout << ServiceStateText(CurrentState(service)) << std::endl;
}

// Lets the windows work for up to one poll interval; returns early when a message arrives.
void PumpBetweenPolls() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
}

// Waits for the wanted state; the failed state ends the wait as well (a start that ended in
// the stopped state), and so does the limit.
void AwaitState(SC_HANDLE service, DWORD wanted, DWORD failed, DWORD limitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        DWORD state = CurrentState(service);
        if (state == wanted || state == failed || state == kStateUnreadable) return;
        if (GetTickCount() - start >= limitMs) return;
        PumpBetweenPolls();
    }
}

// The common course of a start and a stop.
template <typename Request>
bool RunServiceOperation(const std::string& displayName, bool showDialog, const char* operation,
                    DWORD wanted, DWORD failed, DWORD limitMs, const char* call,
                    Request request) {
    if (!IsWinNT()) return false;
    if (showDialog) ShowServiceProgress(operation, displayName);
    bool accepted = false;
    {
        OpenedService opened(displayName);
        TraceState(opened.service.Get());
        accepted = opened.service.Get() && request(opened.service.Get());
        if (opened.service.Get() && !accepted)
            TraceFailure(call, "\"" + displayName + "\"", GetLastError());
        if (accepted) AwaitState(opened.service.Get(), wanted, failed, limitMs);
        TraceState(opened.service.Get());
    }
    if (showDialog) ReleaseServiceProgress();
    return accepted;
}

}  // namespace

std::string ServiceStateText(DWORD state) {
    switch (state) {
        case SERVICE_STOPPED: return "The service is not running.";
        case SERVICE_START_PENDING: return "The service is starting.";
        case SERVICE_STOP_PENDING: return "The service is stopping.";
        case SERVICE_RUNNING: return "The service is running.";
        case SERVICE_CONTINUE_PENDING: return "The service continue is pending.";
        case SERVICE_PAUSE_PENDING: return "The service pause is pending.";
        case SERVICE_PAUSED: return "The service is paused.";
        default: return "Unknown state condition";
    }
}

bool StartNtService(const std::string& displayName, bool showDialog, DWORD limitMs) {
    return RunServiceOperation(displayName, showDialog, "STARTING Service:", SERVICE_RUNNING,
                               SERVICE_STOPPED, limitMs, "StartService",
                               [](SC_HANDLE service) {
                                   return StartServiceA(service, 0, nullptr) != FALSE;
                               });
}

bool StopNtService(const std::string& displayName, bool showDialog, DWORD limitMs) {
    // A stop has no state that tells of its failure, so only the limit ends a stuck one.
    return RunServiceOperation(displayName, showDialog, "STOPING Service:", SERVICE_STOPPED,
                               SERVICE_STOPPED, limitMs, "ControlService(stop)",
                               [](SC_HANDLE service) {
                                   SERVICE_STATUS status = {};
                                   return ::ControlService(service, SERVICE_CONTROL_STOP,
                                                           &status) != FALSE;
                               });
}

bool NtServiceRunning(const std::string& displayName) {
    if (!IsWinNT()) return false;
    OpenedService opened(displayName);
    return CurrentState(opened.service.Get()) == SERVICE_RUNNING;
}

}  // namespace installer
