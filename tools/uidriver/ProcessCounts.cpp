#include "ProcessCounts.h"

#include <windows.h>
#include <winternl.h>

#include <vector>

namespace uidriver {

namespace {

using QuerySystem = NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);

// The system's table of one information class; empty when it cannot be read. The table
// grows between two calls, so the buffer is doubled until it fits.
std::vector<char> SystemTable(SYSTEM_INFORMATION_CLASS kind) {
    auto query = reinterpret_cast<QuerySystem>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (!query) return {};
    for (ULONG size = 1 << 16; size <= (1u << 28); size *= 2) {
        std::vector<char> table(size);
        ULONG needed = 0;
        NTSTATUS status = query(kind, table.data(), size, &needed);
        if (status >= 0) return table;
        if (status != static_cast<NTSTATUS>(0xC0000004L)) return {};  // not "length mismatch"
    }
    return {};
}

std::string Narrow(const UNICODE_STRING& text) {
    std::string narrow;
    for (USHORT i = 0; text.Buffer && i < text.Length / 2; ++i) {
        narrow += static_cast<char>(text.Buffer[i] < 0x80 ? text.Buffer[i] : '?');
    }
    return narrow;
}

}  // namespace

// The process list gives the private bytes (its page-file usage, which is the commit charge
// of the process) and the handle table the exact handle count; both work for any process,
// also under Wine, where the per-process queries answer only for the caller itself.
bool ReadProcessCounts(const std::string& exeName, ProcessCounts& counts, std::string& error) {
    std::vector<char> processes = SystemTable(SystemProcessInformation);
    if (processes.empty()) {
        error = "cannot read the process list";
        return false;
    }
    ULONG_PTR id = 0;
    for (size_t at = 0;;) {
        const auto* entry = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(&processes[at]);
        if (lstrcmpiA(Narrow(entry->ImageName).c_str(), exeName.c_str()) == 0) {
            id = reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId);
            counts.privateBytes = entry->VirtualMemoryCounters.PagefileUsage;
            counts.handles = entry->HandleCount;
            break;
        }
        if (entry->NextEntryOffset == 0) break;
        at += entry->NextEntryOffset;
    }
    if (id == 0) {
        error = "no running process " + exeName;
        return false;
    }
    std::vector<char> handles = SystemTable(SystemHandleInformation);
    if (!handles.empty()) {
        const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(handles.data());
        unsigned long owned = 0;
        for (ULONG i = 0; i < table->Count; ++i) {
            if (table->Handle[i].OwnerPid == id) ++owned;
        }
        counts.handles = owned;
    }
    return true;
}

}  // namespace uidriver
