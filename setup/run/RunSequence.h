#pragma once
// The installation run: the steps from the copy page to the page after it, in their order.
// It creates the directories, writes the first part of UnInstall.txt and registers the
// uninstaller, copies the selected groups under their overwrite rules, and performs the
// install operations, recording every change in UnInstall.txt as it is made. Every effect goes
// through the machine, every display through the window; the state lives in the run object.
// Setup runs it on this Windows; setup-check runs the very same steps on its planned machine.
// Pure: no windows.h.
#include <string>
#include <unordered_set>
#include <vector>

#include "FileEntry.h"
#include "InstallMachine.h"
#include "RunState.h"
#include "RunWindow.h"
#include "ScriptCommands.h"

namespace setup {

class TScript;

// How CopyOneFile treats one file.
struct TCopyRequest {
    bool group = false;     // a file of a component group (else the run's own files)
    bool keepSource = false;   // the package keeps its file whatever the groups list
    bool force = false;     // copied whatever the overwrite mode says
    bool record = true;     // its removal is recorded in UnInstall.txt
    bool service = false;   // removed at the very end of an uninstall
    unsigned flags = 0;     // the file entry's flags
    int mode = 1;           // the overwrite mode
};

class TRunSequence {
public:
    // None of the objects is owned; all must outlive the sequence. The script is only read.
    TRunSequence(const TScript& script, TRunState& state, TInstallMachine& machine,
                 TRunWindow& window);

    // The whole run, from the copy page. A second call in the same process does nothing.
    void Run();

    // Runs the execute items of one event ('1' Setup Start ... '4' Setup End); true when one
    // asked to abort or the run-time directories asked to stop.
    bool RunExecuteEvent(char event);
    // The six folder macros expanded with the chosen directories.
    std::string ExpandFolderMacros(const std::string& text);
    // UnInstall.txt beside the target directory, fixed at its first use.
    std::string UninstallScriptPath();
    // Copies one file by the request's rules; false when the source is missing or the file
    // could be put neither in place nor beside its destination.
    bool CopyOneFile(const std::string& source, const std::string& destination,
                     const TCopyRequest& request);

private:
    bool Flag(ScriptCommand command) const;
    const std::string& Text(ScriptCommand command) const;
    // Steps (RunSequence.cpp)
    bool StartRun();
    bool CreateRunDirectories();
    bool CreateLoggedDirectory(const std::string& message, const std::string& dir);
    void StopRun(SetupOutcome outcome);
    void ReportError(TRunError::Kind kind, const std::string& path, const std::string& key);
    bool Stopped();
    std::string Lang(const std::string& section, const std::string& key,
                     const std::string& fallback = "") const;
    std::string SourceFile(const std::string& name) const;
    const installer::TSystemFolders& SystemFolders();
    // Records (RunHeader.cpp)
    void AddUninstallLine(const std::string& line, bool force = false);
    void RecordRegKey(const std::string& key);
    void WriteUninstallHeader();
    void WriteHeaderRecords();
    void CopyServiceFiles();
    // Files (RunCopy.cpp)
    bool CopyGroups();
    int InstallDirectoryRecord(const TDirRecord& record);
    int CopyDirectoryFiles(const std::string& target, const TDirRecord& record, bool& permanent);
    void CreateFileFolders(const std::string& folder, bool record);
    bool PlaceBesideForRestart(const std::string& source, const std::string& destination,
                               const std::string& logLine);
    // Operations (RunOperations.cpp)
    void RegisterAndInfo();
    bool WriteOriginalInfo(const std::string& section, const std::string& key,
                           const std::string& value);
    void InstallOperations();
    void RunRegistryOperations();
    void RunIniOperations();
    void RunEnvironmentOperations();
    void RunAssociations();
    void RunOpenWith();
    // Shortcuts (RunShortcuts.cpp)
    void CreateShortcuts();
    std::string MainLinkItem() const;
    void CreateProgramLink(const TLinkItem& link, bool allUsers);
    void CreateOptionalShortcuts(bool allUsers);
    void CreateAutoUpdateLink(bool allUsers);

    const TScript& script_;
    TRunState& state_;
    TInstallMachine& machine_;
    TRunWindow& window_;
    std::unordered_set<std::string> foldersInPlace_;   // upper case
    installer::TSystemFolders folders_;
    bool foldersKnown_ = false;
    bool failed_ = false;   // the person was told why the run cannot go on
};

}  // namespace setup
