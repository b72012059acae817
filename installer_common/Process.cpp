/*
 * Finds, starts, waits for and ends programs, and checks the caller's rights. Process searches go
 * through PSAPI on the NT family and through the tool-help snapshot otherwise. Both sets of
 * functions are bound by name once, through function-local statics, and a search with any of them
 * missing finds nothing. Each candidate is tested by ProcessMatches, and the id of the first match
 * is the answer. Programs are started through CreateProcessA in StartCommand, which can wait while
 * pumping messages. The administrator check uses CheckTokenMembership on NT 5 or later when it is
 * bound, and otherwise reads the token's groups itself.
 */
#include "Process.h"

#include <tlhelp32.h>

#include <memory>

#include "FailureTrace.h"
#include "Files.h"
#include "Handles.h"
#include "RegOp.h"
#include "UserInteraction.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "Utils.h"
#include "Wait.h"

namespace installer {

namespace {

// Resolves a named export to the function-pointer type Fn. Without a library the result is null,
// so a missing DLL leaves every function bound from it null and makes Complete false. The cast
// goes through void* because FARPROC and Fn are unrelated function-pointer types.
template <typename Fn>
Fn Bind(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

// The process-status functions of PSAPI.dll, bound by name.
struct PsapiFunctions {
    using EnumProcessesFn = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
    using EnumModulesFn = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
    using ModuleTextFn = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);
    explicit PsapiFunctions(HMODULE psapi)
        : enumProcesses(Bind<EnumProcessesFn>(psapi, "EnumProcesses")),
          enumModules(Bind<EnumModulesFn>(psapi, "EnumProcessModules")),
          moduleFileName(Bind<ModuleTextFn>(psapi, "GetModuleFileNameExA")),
          moduleBaseName(Bind<ModuleTextFn>(psapi, "GetModuleBaseNameA")) {}
    EnumProcessesFn enumProcesses;
    EnumModulesFn enumModules;
    ModuleTextFn moduleFileName;
    ModuleTextFn moduleBaseName;
    // PsapiSearch needs all four functions; ProcessIdList needs only enumProcesses and checks that
    // one by itself.
    bool Complete() const {
        return enumProcesses && enumModules && moduleFileName && moduleBaseName;
    }
};

// The tool-help functions of kernel32.dll, bound by name.
struct ToolHelpFunctions {
    using SnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
    using WalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32*);
    explicit ToolHelpFunctions(HMODULE kernel32)
        : snapshot(Bind<SnapshotFn>(kernel32, "CreateToolhelp32Snapshot")),
          first(Bind<WalkFn>(kernel32, "Process32First")),
          next(Bind<WalkFn>(kernel32, "Process32Next")) {}
    SnapshotFn snapshot;
    WalkFn first;
    WalkFn next;
    bool Complete() const { return snapshot && first && next; }
};

const PsapiFunctions& Psapi() {
    // Loaded once and kept for the life of the process, like the functions bound from it.
    static const PsapiFunctions functions(LoadLibraryA("PSAPI.dll"));
    return functions;
}

const ToolHelpFunctions& ToolHelp() {
    // kernel32 is loaded in every process, so GetModuleHandle is enough and no reference needs to
    // be kept or released.
    static const ToolHelpFunctions functions(GetModuleHandleA("kernel32.dll"));
    return functions;
}

// Search on the NT family. Processes that refuse query and read access are skipped. Only the first
// module handle is fetched, because that one is the executable, and its full path and base name
// are compared; names longer than 255 characters are cut to fit the buffers.
DWORD PsapiSearch(const std::string& program, bool pathOnly) {
    const PsapiFunctions& psapi = Psapi();
    if (!psapi.Complete()) return 0;
    for (DWORD id : ProcessIdList()) {
        ProcessHandle process(
            OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        if (!process.Valid()) continue;
        HMODULE module = nullptr;
        DWORD needed = 0;
        if (!psapi.enumModules(process.Get(), &module, sizeof module, &needed)) continue;
        char path[256] = {};
        char name[256] = {};
        psapi.moduleFileName(process.Get(), module, path, sizeof path);
        psapi.moduleBaseName(process.Get(), module, name, sizeof name);
        if (ProcessMatches(program, path, name, pathOnly)) return id;
    }
    return 0;
}

// Search without PSAPI. The entry's executable text serves as the path, and its part after the
// last backslash or colon serves as the name.
DWORD ToolHelpSearch(const std::string& program, bool pathOnly) {
    const ToolHelpFunctions& toolHelp = ToolHelp();
    if (!toolHelp.Complete()) return 0;
    KernelHandle snapshot(toolHelp.snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.Valid()) return 0;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless dwSize is set to the structure's size first.
    entry.dwSize = sizeof entry;
    for (BOOL more = toolHelp.first(snapshot.Get(), &entry); more;
         more = toolHelp.next(snapshot.Get(), &entry)) {
        std::string exe = entry.szExeFile;
        if (ProcessMatches(program, exe, FileNameOf(exe), pathOnly)) return entry.th32ProcessID;
    }
    return 0;
}

bool Contains(const std::vector<DWORD>& ids, DWORD id) {
    for (DWORD each : ids)
        if (each == id) return true;
    return false;
}

// The unsigned subtraction stays correct when GetTickCount wraps around. For example, a start of
// 0xFFFFFF00 and a current count of 0x100 give 0x200, which is 512 ms.
bool LimitPassed(DWORD start, DWORD limitMs) { return GetTickCount() - start >= limitMs; }

// Waits for the process to end, keeping the windows alive, for at most limitMs.
void WaitForProcess(HANDLE process, DWORD limitMs) {
    DWORD start = GetTickCount();
    while (!LimitPassed(start, limitMs)) {
        // This is the time left in the whole limit, so repeated wake-ups for messages do not
        // stretch the total wait.
        DWORD left = limitMs - (GetTickCount() - start);
        // WAIT_OBJECT_0 means the process ended and WAIT_OBJECT_0 + 1 means input arrived. Only
        // input keeps the loop going, after the messages are dispatched; an end, a timeout or a
        // failure returns.
        if (MsgWaitForMultipleObjects(1, &process, FALSE, left, QS_ALLINPUT) != WAIT_OBJECT_0 + 1)
            return;
        ProcessMessages();
    }
}

// Starts the command line with the show command. The wait holds on to the started process
// itself: a search of the process list right after the start can miss a program that is
// still loading, and the wait would then end at once.
bool StartCommand(std::string command, int show, bool wait) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION started = {};
    // The command arrives by value because CreateProcessA may write into its command-line buffer;
    // &command[0] hands it a writable, zero-terminated copy.
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        TraceFailure("CreateProcess", command, GetLastError());
        return false;
    }
    ProcessHandles handles(started);
    if (wait) WaitForProcess(handles.process.Get(), kProgramWaitLimitMs);
    return true;
}

// One debug line for a failed step of the rights check, with the Windows error.
void TraceTokenFailure(const char* step, DWORD error) {
    TraceFailure("IsAdministrator", step, error);
}

// CheckTokenMembership came with Windows 2000; bound by name so that the installers still
// start on NT 4.
using CheckMembershipFn = BOOL(WINAPI*)(HANDLE, PSID, PBOOL);

// Bound once; the result is null when advapi32 lacks the export.
CheckMembershipFn CheckMembership() {
    static const CheckMembershipFn function =
        Bind<CheckMembershipFn>(GetModuleHandleA("advapi32.dll"), "CheckTokenMembership");
    return function;
}

// NT 4 has no membership check: the token's groups are read (as many as it holds) and only an
// enabled entry counts; one kept to deny access does not.
bool HoldsEnabledGroup(PSID group) {
    HANDLE raw = nullptr;
    // The thread token is tried first so that an impersonating thread is checked as the user it
    // acts for. Without impersonation OpenThreadToken fails, and the process token is used
    // instead.
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &raw) &&
        !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) {
        TraceTokenFailure("OpenProcessToken", GetLastError());
        return false;
    }
    TokenHandle token(raw);
    DWORD size = 0;
    // This first call only reports the size the groups need into `size`.
    GetTokenInformation(token.Get(), TokenGroups, nullptr, 0, &size);
    // Whole pointers, so that the groups read into it are aligned.
    std::vector<void*> buffer((size + sizeof(void*) - 1) / sizeof(void*) + 1);
    if (!GetTokenInformation(token.Get(), TokenGroups, buffer.data(),
                             static_cast<DWORD>(buffer.size() * sizeof(void*)), &size)) {
        TraceTokenFailure("GetTokenInformation(TokenGroups)", GetLastError());
        return false;
    }
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    for (DWORD i = 0; i < groups->GroupCount; ++i) {
        const DWORD attributes = groups->Groups[i].Attributes;
        if ((attributes & SE_GROUP_ENABLED) && !(attributes & SE_GROUP_USE_FOR_DENY_ONLY) &&
            EqualSid(groups->Groups[i].Sid, group))
            return true;
    }
    return false;
}

}  // namespace

bool ProcessMatches(const std::string& program, const std::string& exePath,
                    const std::string& exeName, bool pathOnly) {
    // An empty program text never matches, so an empty setting cannot pick an arbitrary process.
    if (program.empty()) return false;
    if (EqualText(exePath, program)) return true;
    if (!pathOnly && EqualText(exeName, program)) return true;
    // This catches one file written once with long names and once in short form. It is skipped
    // when the process reported no path.
    return !exePath.empty() && EqualText(ShortPathOf(exePath), ShortPathOf(program));
}

std::vector<DWORD> ProcessIdList() {
    std::vector<DWORD> ids;
    const PsapiFunctions& psapi = Psapi();
    if (!psapi.enumProcesses) return ids;
    // EnumProcesses does not report how much room it lacked, and a buffer filled to its last byte
    // may have cut the list short. The buffer therefore grows by 1024 bytes (256 ids) and the call
    // is repeated. With 300 processes, 1024 bytes come back full, and the retry with 2048 fills
    // 1200 bytes, giving 300 ids. A failed call gives an empty list.
    for (DWORD bytes = 1024;; bytes += 1024) {
        ids.assign(bytes / sizeof(DWORD), 0);
        DWORD filled = 0;
        if (!psapi.enumProcesses(ids.data(), bytes, &filled)) return {};
        if (filled < bytes) {
            ids.resize(filled / sizeof(DWORD));
            return ids;
        }
    }
}

DWORD FindProcessByPath(const std::string& program, bool pathOnly) {
    return IsWinNT() ? PsapiSearch(program, pathOnly) : ToolHelpSearch(program, pathOnly);
}

bool IsProgramRunning(const std::string& program) { return FindProcessByPath(program, false) != 0; }

// On the NT family the first match is found once and then followed by its id, checked each second.
// The wait returns at once when nothing matches, and another process of the same program that
// starts later is not waited for. Otherwise the program is searched for again each second, so the
// wait lasts at least one second. In both branches the limit is checked only after each one-second
// step.
void WaitForProgramEnd(const std::string& program, DWORD limitMs) {
    DWORD start = GetTickCount();
    if (IsWinNT()) {
        DWORD id = PsapiSearch(program, false);
        if (id == 0) return;
        do {
            WaitPumping(1000);
        } while (Contains(ProcessIdList(), id) && !LimitPassed(start, limitMs));
        return;
    }
    do {
        WaitPumping(1000);
    } while (ToolHelpSearch(program, false) != 0 && !LimitPassed(start, limitMs));
}

bool TerminateProgram(const std::string& program, bool pathOnly) {
    // Only the first matching process is ended; other processes of the same program keep running.
    DWORD id = FindProcessByPath(program, pathOnly);
    if (id == 0) return false;
    // Names the process in both failure traces below.
    const std::string subject = program + " (process " + std::to_string(id) + ")";
    ProcessHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
    if (!process.Valid()) {
        TraceFailure("OpenProcess", subject, GetLastError());
        return false;
    }
    if (TerminateProcess(process.Get(), 0)) return true;
    TraceFailure("TerminateProcess", subject, GetLastError());
    return false;
}

bool RunProgram(const std::string& path, const std::string& params, bool wait, int show) {
    char previous[MAX_PATH] = {};
    // When MAX_PATH is too small, GetCurrentDirectoryA returns the size it needs rather than a
    // length. The restore below runs only when the saved directory fitted.
    DWORD previousLength = GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(ExeDir(false).c_str());

    std::string command = "\"" + path + "\"";
    if (!params.empty()) {
        // For example, params `/s x` give `"C:\a.exe" "/s x"`, while `"x y" /s` is passed as it
        // stands. Params without a blank are not quoted.
        bool quoteWhole = params.find(' ') != std::string::npos && params[0] != '"';
        command += " " + (quoteWhole ? "\"" + params + "\"" : params);
    }
    bool started = StartCommand(command, show, wait);

    if (previousLength > 0 && previousLength < MAX_PATH) SetCurrentDirectoryA(previous);
    return started;
}

bool RunApplication(const std::string& fileName, const std::string& params, bool wait, int show) {
    return RunProgram(AppPathOf(fileName), params, wait, show);
}

bool StartProgram(const std::string& path, int show) {
    return StartCommand("\"" + path + "\"", show, false);
}

bool ShellOpen(const std::string& file, const std::string& params, int show) {
    return ui::Interaction().ShellOpen(GetDesktopWindow(), "", file, params, "", show);
}

bool IsAdministrator() {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID raw = nullptr;
    // Builds the SID of the built-in Administrators group; the unique_ptr below frees it with
    // FreeSid on every return.
    if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                  DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &raw)) {
        TraceTokenFailure("AllocateAndInitializeSid", GetLastError());
        return false;
    }
    std::unique_ptr<void, PVOID(WINAPI*)(PSID)> administrators(raw, FreeSid);

    const OsVersionInfo version = CurrentOsVersion();
    const CheckMembershipFn checkMembership = CheckMembership();
    // The membership call is used only on NT 5 or later. Older NT and the non-NT family read the
    // token's groups through HoldsEnabledGroup.
    if (checkMembership && version.platform == OsVersionInfo::kWinNT && version.major >= 5) {
        // A null token asks about the thread's impersonation token, else the process's.
        BOOL member = FALSE;
        if (checkMembership(nullptr, administrators.get(), &member)) return member != FALSE;
        TraceTokenFailure("CheckTokenMembership", GetLastError());
        return false;
    }
    return HoldsEnabledGroup(administrators.get());
}

}  // namespace installer
