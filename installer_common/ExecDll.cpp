/*
 * Binds a product library's alias functions to names. For each of the two kinds, LoadKind loads
 * the library, asks its alias function for ten slots and records one entry per non-empty name,
 * naming the numbered export that belongs to that slot. CallEntry later finds the entry by alias,
 * loads the library again, resolves that export and calls it with the owner window. Entries and
 * alias lists only grow between clears, so LoadEntries must run before CallEntry can find
 * anything.
 */
#include "ExecDll.h"

#include "DllSearch.h"
#include "FailureTrace.h"
#include "Handles.h"
#include "MsgBox.h"
#include "Utils.h"

namespace installer {

namespace {

using AliasFn = const char*(__cdecl*)(int index, char* buffer);
using ConditionFn = int(__cdecl*)(HWND, int, const char*, const char*, const char*);
using ExecutionFn = int(__cdecl*)(HWND, int, const char*, const char*);

// Slots 0 to 9 are asked for; the slot index is also the number in the export's name.
constexpr int kAliasSlots = 10;
constexpr size_t kAliasBufferSize = 256;

void ReportMissingLibrary(const std::string& path) { ErrorBox(path + "\\n\\nDLL File Not Found!"); }

void ReportMissingFunction(const std::string& function, const std::string& path) {
    ErrorBox("Function: \"" + function + "\"\\n\\nNot Found in Library: \"" + path + "\"");
}

}  // namespace

// With clear false the entries of several libraries accumulate; an alias found twice keeps both
// entries, and CallEntry uses the earlier one.
void TExecDll::LoadEntries(const std::string& path, bool clear, bool showErrors) {
    if (clear) {
        entries_.clear();
        conditionAliases_.clear();
        executionAliases_.clear();
    }
    LoadKind(path, "GetConditionAlias", "GetCondition_", conditionAliases_, showErrors);
    LoadKind(path, "GetExecutionAlias", "SetExecution_", executionAliases_, showErrors);
}

void TExecDll::LoadKind(const std::string& path, const char* aliasFunction, const char* prefix,
                        std::vector<std::string>& aliases, bool showErrors) {
    ScopedLibrary library(LoadLibraryAt(path, 0));
    if (!library.Loaded()) {
        TraceFailure("LoadLibrary", path, GetLastError());
        if (showErrors) ReportMissingLibrary(path);
        return;
    }
    auto alias = reinterpret_cast<AliasFn>(library.Function(aliasFunction));
    if (!alias) {
        if (showErrors) ReportMissingFunction(aliasFunction, path);
        return;
    }
    for (int index = 0; index < kAliasSlots; ++index) {
        // The alias function may return this buffer itself, so the name is copied into strings
        // before the buffer goes out of scope at the end of the iteration.
        char buffer[kAliasBufferSize];
        const char* name = alias(index, buffer);
        // An empty slot is skipped without renumbering: slot 3 still maps to GetCondition_3 when
        // slot 2 is empty.
        if (!name || name[0] == '\0') continue;
        aliases.push_back(name);
        // Alias "Space" in slot 2 of condition aliases from "C:\p\x.dll" gives
        // "Space=|C:\p\x.dll|GetCondition_2|", from which CallEntry reads the path and function
        // name as items 0 and 1.
        entries_.push_back(std::string(name) + "=|" + path + "|" + prefix +
                           std::to_string(index) + "|");
    }
}

bool TExecDll::CallEntry(char event, const std::string& alias, const std::string& p1,
                         const std::string& p2, const std::string& p3) {
    const std::string* entry = nullptr;
    for (const std::string& each : entries_)
        if (EqualText(TextBefore(each, "="), alias)) {
            entry = &each;
            break;
        }
    if (!entry) return false;
    std::string list = TextAfter(*entry, "=");
    std::string path = DelimItem(list, 0);
    std::string function = DelimItem(list, 1);

    // Failures from here on are always shown in an error box, unlike LoadKind, where showErrors
    // decides.
    ScopedLibrary library(LoadLibraryAt(path, 0));
    if (!library.Loaded()) {
        TraceFailure("LoadLibrary", path, GetLastError());
        ReportMissingLibrary(path);
        return false;
    }
    void* address = library.Function(function);
    if (!address) {
        ReportMissingFunction(function, path);
        return false;
    }
    int eventNumber = event - '0';
    // Condition entries carry GetCondition_ in their function name, so this text search picks the
    // three-string signature; execution entries (SetExecution_) get only p1 and p2.
    int result = PosText("Condition", function) > 0
                     ? reinterpret_cast<ConditionFn>(address)(owner_, eventNumber, p1.c_str(),
                                                              p2.c_str(), p3.c_str())
                     : reinterpret_cast<ExecutionFn>(address)(owner_, eventNumber, p1.c_str(),
                                                              p2.c_str());
    // Any return other than 1, including 0 and negative codes, counts as false.
    return result == 1;
}

}  // namespace installer
