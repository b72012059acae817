#pragma once
// The record kinds of UnInstall.txt, defined once: Setup writes its records with these
// keywords and UnInstall reads them by the same table. Pure: no windows.h.
#include <string>
#include <vector>

namespace installer {

enum class RecordKind {
    ExecutionDll,        // SET_EXECUTION_DLL_NAME: the library's file name
    RemoveSharedFile,    // REMOVE_SHARED_FILE
    RemoveReadOnlyFile,  // REMOVE_READONLY_FILE
    RemoveFile,          // REMOVE_FILE
    RemoveServiceFile,   // REMOVE_SERVICE_FILE
    RemoveDir,           // REMOVE_DIR
    ForceRemoveDir,      // FORCE_REMOVE_DIR
    DontRemoveDir,       // DONT_REMOVE_DIR
    AvoidErrRemoveDir,   // AVOID_ERR_REMOVE_DIR
    RemoveFolder,        // REMOVE_FOLDER
    ForceRemoveFolder,   // FORCE_REMOVE_FOLDER
    RemoveRegKey,        // REMOVE_REG_KEY
    RegistryOp,          // SET_PERFORM_REGISTRY_OP
    IniFileOp,           // SET_PERFORM_INIFILE_OP
    EnvironmentOp,       // SET_PERFORM_ENVIRONMENT_OP
    AssociationItem,     // SET_ADD_ASSOCIATION_ITEM
    OpenWithItem,        // SET_ADD_OPEN_WITH_ITEM
    ExecuteOp,           // SET_PERFORM_EXECUTE_OP
};
constexpr int kRecordKindCount = 18;

// The keyword of a kind ("REMOVE_FILE").
const char* RecordKeyword(RecordKind kind);

// keyword + "(" + argument + ")". The ";" that ends a record in the file is added by the
// uninstall-line rule, not here.
std::string RecordLine(RecordKind kind, const std::string& argument);

// The kind of a line as the uninstaller reads it: the first keyword of the table, in the
// order of the enumeration, that the trimmed line begins with. False for any other line.
// `argument` receives the text between the first "(" and the last ")" ("" without a pair).
bool ParseRecordLine(const std::string& line, RecordKind& kind, std::string& argument);

// The files that the file records of `lines` name (shared, read-only, plain and service
// files), each once (ignoring case), in the order of their first record: what an installation
// placed.
std::vector<std::string> RecordedFiles(const std::vector<std::string>& lines);

}  // namespace installer
