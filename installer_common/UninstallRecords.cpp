/*
 * Maps each RecordKind to its UnInstall.txt keyword by array index, builds records as
 * keyword(argument) and parses lines back by a prefix match in table order. RecordedFiles keeps
 * the paths of the four file kinds, deduplicated by their ASCII upper-case form.
 */
#include "UninstallRecords.h"

#include <cassert>
#include <cstring>
#include <set>

#include "AsciiText.h"
#include "Utils.h"

namespace installer {

namespace {

// In the order of RecordKind, which is also the order a line is matched in: a longer keyword
// that begins with a shorter one must come first.
const char* const kKeywords[] = {
    "SET_EXECUTION_DLL_NAME",
    "REMOVE_SHARED_FILE",
    "REMOVE_READONLY_FILE",
    "REMOVE_FILE",
    "REMOVE_SERVICE_FILE",
    "REMOVE_DIR",
    "FORCE_REMOVE_DIR",
    "DONT_REMOVE_DIR",
    "AVOID_ERR_REMOVE_DIR",
    "REMOVE_FOLDER",
    "FORCE_REMOVE_FOLDER",
    "REMOVE_REG_KEY",
    "SET_PERFORM_REGISTRY_OP",
    "SET_PERFORM_INIFILE_OP",
    "SET_PERFORM_ENVIRONMENT_OP",
    "SET_ADD_ASSOCIATION_ITEM",
    "SET_ADD_OPEN_WITH_ITEM",
    "SET_PERFORM_EXECUTE_OP",
};
// The table and the enumeration must have the same length; a kind added to only one of them stops
// the build.
static_assert(sizeof(kKeywords) / sizeof(kKeywords[0]) == kRecordKindCount,
              "one keyword per record kind");

}  // namespace

const char* RecordKeyword(RecordKind kind) {
    const int index = static_cast<int>(kind);
    assert(index >= 0 && index < kRecordKindCount);
    return kKeywords[index];
}

std::string RecordLine(RecordKind kind, const std::string& argument) {
    return std::string(RecordKeyword(kind)) + "(" + argument + ")";
}

bool ParseRecordLine(const std::string& line, RecordKind& kind, std::string& argument) {
    const std::string trimmed = TrimText(line);
    for (int i = 0; i < kRecordKindCount; ++i) {
        // A prefix test only: "REMOVE_FILE (a)" still matches, with argument "a". When the line is
        // shorter than the keyword, compare sees the whole line and reports a difference.
        if (trimmed.compare(0, std::strlen(kKeywords[i]), kKeywords[i]) != 0) continue;
        kind = static_cast<RecordKind>(i);
        const size_t open = trimmed.find('(');
        const size_t close = trimmed.rfind(')');
        // The first '(' and the last ')' are used: "REMOVE_FILE(C:\a(1).txt)" gives "C:\a(1).txt",
        // and "REMOVE_DIR" alone gives "".
        argument = open == std::string::npos || close == std::string::npos || close < open
                       ? std::string()
                       : trimmed.substr(open + 1, close - open - 1);
        return true;
    }
    return false;
}

std::vector<std::string> RecordedFiles(const std::vector<std::string>& lines) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (const std::string& line : lines) {
        RecordKind kind;
        std::string path;
        // Unknown lines and records with an empty argument are skipped.
        if (!ParseRecordLine(line, kind, path) || path.empty()) continue;
        const bool file = kind == RecordKind::RemoveSharedFile ||
                          kind == RecordKind::RemoveReadOnlyFile ||
                          kind == RecordKind::RemoveFile || kind == RecordKind::RemoveServiceFile;
        // The set holds upper-cased paths, so "c:\A.dll" after "C:\a.dll" is dropped, while the
        // vector keeps the first spelling in its first position.
        if (file && seen.insert(AsciiUpperText(path)).second) files.push_back(path);
    }
    return files;
}

}  // namespace installer
