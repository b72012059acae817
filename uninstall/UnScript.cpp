/*
 * Reads the uninstall script's records into one list per kind and holds the text rules the run
 * applies: visiting order, protected-prefix tests, the limits on forced tree removal, the closing
 * report and the self-removal batch. ParseCommands routes each record through ListOf to a member
 * of TUninstallCommands. SortForLongestFirst prepares a list for a backward walk.
 * IsSafeForForcedRemoval normalises the candidate and each guard with PathForComparison before
 * testing roots and ancestors.
 */
#include "UnScript.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "MsgBoxText.h"
#include "PathText.h"
#include "UninstallRecords.h"
#include "Utils.h"

using namespace installer;

namespace {

using CommandList = std::vector<std::string> TUninstallCommands::*;

// The list a record of `kind` is collected into; null for the library name.
CommandList ListOf(RecordKind kind) {
    // Every record kind except the library name maps to a list. The run reads these lists in its
    // own phase order, not in file order.
    switch (kind) {
        case RecordKind::ExecutionDll: return nullptr;
        case RecordKind::RemoveSharedFile: return &TUninstallCommands::sharedFiles;
        case RecordKind::RemoveReadOnlyFile: return &TUninstallCommands::readOnlyFiles;
        case RecordKind::RemoveFile: return &TUninstallCommands::files;
        case RecordKind::RemoveServiceFile: return &TUninstallCommands::serviceFiles;
        case RecordKind::RemoveDir: return &TUninstallCommands::directories;
        case RecordKind::ForceRemoveDir: return &TUninstallCommands::forcedDirectories;
        case RecordKind::DontRemoveDir: return &TUninstallCommands::protectedDirectories;
        case RecordKind::AvoidErrRemoveDir: return &TUninstallCommands::toleratedDirectories;
        case RecordKind::RemoveFolder: return &TUninstallCommands::folders;
        case RecordKind::ForceRemoveFolder: return &TUninstallCommands::forcedFolders;
        case RecordKind::RemoveRegKey: return &TUninstallCommands::registryKeys;
        case RecordKind::RegistryOp: return &TUninstallCommands::registryItems;
        case RecordKind::IniFileOp: return &TUninstallCommands::iniItems;
        case RecordKind::EnvironmentOp: return &TUninstallCommands::environmentItems;
        case RecordKind::AssociationItem: return &TUninstallCommands::associationItems;
        case RecordKind::OpenWithItem: return &TUninstallCommands::openWithItems;
        case RecordKind::ExecuteOp: return &TUninstallCommands::executeItems;
    }
    // This is reached only for a value outside the listed kinds. The caller then treats the record
    // like the library name.
    assert(!"a record kind without a list");
    return nullptr;
}

bool StartsWith(const std::string& s, const char* prefix) {
    // When s is shorter than prefix, compare sees unequal text and the result is false, without
    // throwing.
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Backslashes only, none at the end.
std::string PathForComparison(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

bool IsRootPath(const std::string& path) {
    if (path.empty()) return true;  // "\" or "/" alone
    // This catches a drive with its colon, such as "C:" left from "C:\".
    if (path.size() == 2 && path[1] == ':') return true;
    if (StartsWith(path, "\\\\?\\") || StartsWith(path, "\\\\.\\"))
        return IsRootPath(path.substr(4));
    if (StartsWith(path, "\\\\")) {
        // \\server\share is the root of a share.
        return std::count(path.begin() + 2, path.end(), '\\') < 2;
    }
    return false;
}

}  // namespace

int HeaderCharSet(const std::vector<std::string>& lines) {
    std::string value = HeaderValue(lines, HeaderKey::CharSet);
    // Nine digits stay below the int limit for stoi. Longer values, and empty ones, give 0.
    if (value.empty() || value.size() > 9) return 0;
    // Only ASCII digits are accepted, so a sign, blank or letter gives 0 rather than a partial
    // number.
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(value);
}

TUninstallCommands ParseCommands(const std::vector<std::string>& lines,
                                 const std::function<void(const std::string&)>& onLibrary) {
    TUninstallCommands commands;
    for (const std::string& line : lines) {
        RecordKind kind;
        std::string argument;
        // Lines that ParseRecordLine rejects are skipped.
        if (!ParseRecordLine(line, kind, argument)) continue;
        if (CommandList list = ListOf(kind)) {
            (commands.*list).push_back(argument);
        } else {
            commands.libraryName = argument;
            if (onLibrary) onLibrary(argument);
        }
    }
    auto& directories = commands.directories;
    // Example: directories {"C:\App", "C:\Data"} with forced {"c:\app"} keeps only "C:\Data".
    directories.erase(std::remove_if(directories.begin(), directories.end(),
                                     [&](const std::string& directory) {
                                         return std::any_of(
                                             commands.forcedDirectories.begin(),
                                             commands.forcedDirectories.end(),
                                             [&](const std::string& forced) {
                                                 return EqualText(forced, directory);
                                             });
                                     }),
                      directories.end());
    return commands;
}

int AsciiTextOrder(const std::string& a, const std::string& b) {
    // The result may be any negative or positive value, not only -1 or 1.
    return UpperText(a).compare(UpperText(b));
}

void SortForLongestFirst(std::vector<std::string>& list, const TextOrder& order) {
    // Sorting keys beside the entries keeps every entry whole, whatever its length.
    std::vector<std::string> keys;
    keys.reserve(list.size());
    for (const std::string& entry : list)
        keys.push_back(PadZeros(std::to_string(entry.size()), 4) + entry);
    std::vector<size_t> positions(list.size());
    std::iota(positions.begin(), positions.end(), 0);
    // A stable sort keeps script order among entries the order calls equal, such as entries
    // differing only in case.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t a, size_t b) { return order(keys[a], keys[b]) < 0; });
    std::vector<std::string> sorted;
    sorted.reserve(list.size());
    // Entries are moved back in sorted order; the old list is replaced whole.
    for (size_t position : positions) sorted.push_back(std::move(list[position]));
    list = std::move(sorted);
}

bool BeginsWithText(const std::string& path, const std::string& prefix) {
    // A path shorter than the prefix is false at once.
    return path.size() >= prefix.size() && EqualText(path.substr(0, prefix.size()), prefix);
}

bool BeginsWithAny(const std::string& path, const std::vector<std::string>& directories) {
    // A blank entry is the start of every path; taken as a prefix it would keep everything.
    return std::any_of(directories.begin(), directories.end(), [&](const std::string& directory) {
        return !TrimText(directory).empty() && BeginsWithText(path, directory);
    });
}

bool AnyBeginsWith(const std::vector<std::string>& directories, const std::string& path) {
    return std::any_of(directories.begin(), directories.end(),
                       [&](const std::string& directory) { return BeginsWithText(directory, path); });
}

bool IsSafeForForcedRemoval(const std::string& fullPath,
                            const std::vector<std::string>& guardedDirectories) {
    std::string path = PathForComparison(fullPath);
    // Roots are refused before the guard list is consulted: "C:\" reduces to "C:", and
    // "\\srv\share\" to "\\srv\share".
    if (IsRootPath(path)) return false;
    for (const std::string& guarded : guardedDirectories) {
        std::string guard = PathForComparison(guarded);
        if (guard.empty()) continue;
        // The first test refuses the guarded directory itself and the second refuses its
        // ancestors. The added backslash keeps "C:\Win" from matching a guard "C:\Windows". A path
        // below a guard passes.
        if (EqualText(path, guard) || BeginsWithText(guard, path + "\\")) return false;
    }
    return true;
}

std::string ClosingReport(const TUninstallFailures& failures) {
    const std::string prefix = "UnInstall was unable to ";
    std::string handled, removed, performed;
    // Each category appears at most once, whatever its count.
    if (failures.registry > 0) handled += prefix + "handle one or more Registry keys\\n";
    if (failures.ini > 0) handled += prefix + "handle one or more IniFile entries\\n";
    if (failures.associations > 0)
        handled += prefix + "handle one or more File Association entries\\n";
    if (failures.directories > 0) removed += prefix + "remove one or more Directories\\n";
    if (failures.files > 0) removed += prefix + "remove one or more Files\\n";
    if (failures.executions > 0) performed += prefix + "execute one or more operations\\n";

    const std::string closing = "\\nTo complete the UnInstall operation, Please ";
    std::vector<std::string> groups;
    if (!handled.empty()) groups.push_back(handled + closing + "handle them manually.");
    if (!removed.empty()) groups.push_back(removed + closing + "remove them manually.");
    if (!performed.empty()) groups.push_back(performed + closing + "perform them manually.");
    std::string report;
    // Groups are joined by a blank line in the order handled, removed, performed. For example,
    // files 2 and executions 1 give a "remove" group, then a "perform" group.
    for (const std::string& group : groups) report += (report.empty() ? "" : "\\n\\n") + group;
    return report;
}

namespace {

// A volume without short names hands back the long path; a blank in it would split the
// command's argument, so such a path is quoted (short paths never need it).
std::string BatchArgument(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

}  // namespace

std::string SelfDeleteBatch(const std::string& uninstallerPath, const std::string& directoryPath,
                            const std::string& batchPath, bool removeDirectory,
                            CommandProcessor processor) {
    // DEL leaves the error level at 0 when the file is in use (every command processor does),
    // so the batch looks at the file itself.
    const std::string uninstaller = BatchArgument(uninstallerPath);
    const bool counts = processor == CommandProcessor::kCmd;
    std::string batch;
    if (counts) batch += "SET KORVAN_DEL_TRIES=0\r\n";
    batch += ":START\r\n";
    batch += "DEL " + uninstaller + "\r\n";
    batch += "IF NOT EXIST " + uninstaller + " GOTO DONE\r\n";
    if (counts) {
        batch += "SET /A KORVAN_DEL_TRIES+=1\r\n";
        // Under cmd.exe the counter reaches kSelfDeleteTries after that many failed DELs, and the
        // batch stops retrying.
        batch += "IF %KORVAN_DEL_TRIES%==" + std::to_string(kSelfDeleteTries) + " GOTO DONE\r\n";
    }
    // The loopback address always answers; two echoes lie one second apart.
    batch += "ping -n 2 127.0.0.1 >NUL\r\n";
    batch += "GOTO START\r\n";
    batch += ":DONE\r\n";
    // RD without /S fails on a non-empty directory and leaves it in place.
    if (removeDirectory) batch += "RD " + BatchArgument(directoryPath) + "\r\n";
    batch += "DEL " + BatchArgument(batchPath) + "\r\n";
    return batch;
}

// The empty line separates phases in the log; LeftoverLogText skips it.
std::vector<std::string> PhaseLogLines(const std::string& title) { return {"", title + " "}; }

std::string EntryLogLine(const std::string& entry, bool failed) {
    // Example: a failed "C:\App\a.dll" becomes "*", a tab, the path and a blank. A handled one
    // starts with the tab and is dropped from the leftover log.
    return std::string(failed ? "*" : "") + "\t" + entry + " ";
}

// Example: "C:\App\UnInstall.exe" gives "C:\App\UnInstall.txt".
std::string ScriptPathFor(const std::string& exePath) { return ChangeFileExt(exePath, ".txt"); }

std::string ConfirmationQuestion(const std::vector<std::string>& lines) {
    return HeaderValue(lines, HeaderKey::ConfirmText) + " \"" +
           HeaderValue(lines, HeaderKey::ProgName) + "\" ?";
}

