#pragma once
// The records that the installation run writes to UnInstall.txt, as lines: what each step
// records, in its order. The run (SDialogRun, SDialogRecords, SDialogOps) adds them through
// its uninstall-line writer as it makes each change; the package checker (setup_check/) adds
// them to its plan of the same run. Pure: no windows.h.
#include <functional>
#include <string>
#include <vector>

#include "GroupRows.h"
#include "UninstallHeader.h"

namespace setup {

class TScript;

// The header's records after the header lines: REMOVE_FILE of the uninstall script, of the
// log when `logPath` is not empty, REMOVE_DIR of the common and the auxiliary directory when
// the script uses them, then "RunTimeDir_1=" ... "RunTimeDir_3=" with the script's settings.
std::vector<std::string> HeaderRecordLines(const TScript& script, const std::string& scriptPath,
                                           const std::string& logPath,
                                           const std::string& commonDir,
                                           const std::string& auxDir);

// The files the header writer copies beside the uninstaller as service files: the execution
// library, then each SET_DELIVERY_FILES field, as named in the script.
std::vector<std::string> ServiceFileNames(const TScript& script);

// The records of the script's operations that close the header: registry, INI (field 0
// through `expandPathMacros`), environment, the ticked associations, open-with, the execution
// library (by its file name: the uninstaller loads it from its own folder) and the execute
// items, each block followed by a forced empty line as the run
// writes them.
std::vector<THeaderLine> OperationRecordLines(
    const TScript& script, const std::vector<std::string>& tickedAssociations,
    const std::function<std::string(const std::string&)>& expandPathMacros);

// The record of a group's directory: DONT_REMOVE_DIR for the mark "#", FORCE_REMOVE_DIR for
// "*", else REMOVE_DIR.
std::string DirectoryRecordLine(char mark, const std::string& dir);

// The records of one copied file: with `record` and the keep bit clear, REMOVE_READONLY_FILE
// (read-only bit), REMOVE_SHARED_FILE (shared bit) and REMOVE_FILE; with `service`,
// REMOVE_SERVICE_FILE.
std::vector<std::string> FileRecordLines(unsigned flags, const std::string& destination,
                                         bool record, bool service);

// The records of a file the overwrite mode left alone: a shared file's count was raised all the
// same, so REMOVE_SHARED_FILE lowers it again (with `record` and the keep bit clear); nothing
// else, the file is not the installation's.
std::vector<std::string> SkippedFileRecordLines(unsigned flags, const std::string& destination,
                                                bool record);

// The script's own uninstall lines (SET_REMOVE_..., pass-through lines) with the first
// "<TARGET_DIR>" of each replaced by the target directory.
std::vector<std::string> ScriptUninstallLinesFor(const TScript& script,
                                                 const std::string& targetDir);

// The setup type whose button starts checked: Typical, or Custom when the page list has no
// setup-type page.
SetupType DefaultSetupType(const TScript& script);

}  // namespace setup
