// TRunSequence: the copy of the selected groups, directory record by directory record, and of
// one file with its overwrite rule, its records and its delayed replacement.
#include "FileNames.h"
#include "PathText.h"
#include "RunRecords.h"
#include "RunSequence.h"
#include "SScript.h"
#include "UninstallRecords.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Moving is what makes installing from an unpacked folder on the target drive fast; it is
// only safe on the same drive of an NT-family Windows, for a file not needed again.
bool SameDrive(const std::string& source, const std::string& destination) {
    return source.size() >= 3 && destination.size() >= 3 &&
           EqualText(source.substr(0, 3), destination.substr(0, 3));
}

// The source a file's check opened stays open for its copy and no longer, however the file's
// copy ends.
struct TSourceRelease {
    TInstallMachine& machine;
    ~TSourceRelease() { machine.ReleaseSource(); }
};

}  // namespace

bool TRunSequence::CopyGroups() {
    state_.copyInProgress = true;
    bool ok = true;
    const std::vector<TScriptGroup>& groups = script_.Groups();
    const std::vector<bool>& selected = state_.choices.selectedGroups;
    const int globalMode = script_.Number(ScriptCommand::SET_GLOBAL_OVERWRITE_FLAG);
    for (size_t p = 0; p < selected.size() && p < groups.size() && !Stopped(); ++p) {
        if (!selected[p]) continue;
        for (const std::string& text : groups[p].files) {
            if (!ok || Stopped()) break;
            ok = InstallDirectoryRecord(ParseDirRecord(text, globalMode)) >= 0;
        }
    }
    state_.copyInProgress = false;
    return ok;
}

int TRunSequence::InstallDirectoryRecord(const TDirRecord& record) {
    if (record.subdir.empty()) return 0;
    const std::string target = NormalizeDir(ExpandFolderMacros(record.subdir), false);
    // Recorded before it is made, as a file is: a run that dies in between leaves no folder
    // the uninstaller does not know of (a recorded folder that is not there is no harm to it).
    if (!IsSystemFolder(SystemFolders(), target))
        AddUninstallLine(DirectoryRecordLine(record.mark, target));
    if (!machine_.ForceDirectories(target)) {
        ReportError(TRunError::Kind::DirectoryNotCreated, target, "s2");
        return 0;
    }
    bool permanent = false;
    const int result = CopyDirectoryFiles(target, record, permanent);
    if (permanent) AddUninstallLine(RecordLine(RecordKind::AvoidErrRemoveDir, target));
    AddUninstallLine("", true);
    return result;
}

int TRunSequence::CopyDirectoryFiles(const std::string& target, const TDirRecord& record,
                                     bool& permanent) {
    if (CreatesDirectoryOnly(record)) return 0;
    window_.AddLogLine("");
    window_.AddLogLine("Start Copy Directory");
    window_.AddLogLine("  (" + target + ")");
    const std::string source = NormalizeDir(state_.choices.sourceDir, false);
    int count = -1;
    bool previousOk = true;
    for (const std::string& field : DelimItems("|" + record.files + "|")) {
        if (!previousOk || Stopped()) break;
        window_.StepProgress();
        const TFileEntry entry = ParseFileEntry(field);
        if (IsKeptFile(entry.flags)) permanent = true;
        TCopyRequest request;
        request.group = true;
        request.flags = entry.flags;
        request.mode = record.mode;
        previousOk = CopyOneFile(source + "\\" + entry.name, target + "\\" + entry.name, request);
        if (previousOk) count = count < 0 ? 1 : count + 1;
    }
    return count;
}

bool TRunSequence::CopyOneFile(const std::string& source, const std::string& destinationPath,
                               const TCopyRequest& request) {
    // A file that a group installs later must stay in the package until then. Only the
    // groups' own copies use up a mention: the run's own files would otherwise take it from
    // the group that lists the same name. Nothing is moved in copy mode or before NT.
    const bool mayMove = !Flag(ScriptCommand::SET_USE_COPY) && machine_.IsWinNT();
    const bool keepSource =
        request.keepSource || !mayMove ||
        (request.group ? state_.copyNames.Take(source) : state_.copyNames.Listed(source));
    const std::string destination = InstalledFileName(destinationPath);
    window_.ShowCopiedFile(destination);
    // The file's line goes to the log with its outcome, in one write.
    const std::string logLine = "  Copy File: " + destination;
    const bool move = !keepSource && SameDrive(source, destination);
    // A copy opens its source once, for this check and for the copy; a move only looks.
    const TSourceRelease release{machine_};
    if (move ? !machine_.FileExists(source) : !machine_.OpenSource(source)) {
        window_.AddLogLine(logLine + " ... File not Found!");
        ReportError(TRunError::Kind::SourceMissing, source, "s1");
        return false;
    }
    if (IsSharedFile(request.flags)) machine_.AddSharedDll(destination);
    // The facts cost a directory search and a read of the version resource per file; most
    // modes never look at them, and every mode copies over a destination that is missing.
    if (!request.force && OverwriteModeTestsFiles(request.mode)) {
        const TFileFacts existing = machine_.FileFacts(destination);
        if (existing.exists && !ShouldCopy(request.mode, machine_.FileFacts(source), existing)) {
            window_.AddLogLine(logLine);
            for (const std::string& line :
                 SkippedFileRecordLines(request.flags, destination, request.record))
                AddUninstallLine(line);
            return true;
        }
    }
    for (const std::string& line :
         FileRecordLines(request.flags, destination, request.record, request.service))
        AddUninstallLine(line);
    // Folders made for a permanent file stay with it.
    CreateFileFolders(FileDirOf(destination), request.record && !IsKeptFile(request.flags));
    TPlacement placement;
    placement.source = source;
    placement.destination = destination;
    placement.move = move;
    placement.flags = request.flags;
    placement.mode = request.force ? 1 : request.mode;
    placement.service = request.service;
    const bool placed = machine_.PlaceFile(placement);
    if (placed) {
        window_.AddLogLine(logLine + " ... OK");
        const unsigned attributes = FileAttributesOf(request.flags);
        if (attributes) machine_.SetAttributesOf(destination, attributes);
    }
    if (IsRegisterFile(request.flags)) state_.registerFiles.push_back(destination);
    if (placed) return true;
    return PlaceBesideForRestart(source, destination, logLine);
}

void TRunSequence::CreateFileFolders(const std::string& folder, bool record) {
    // A name with a sub-path ("pages\index.htm") lands in a folder below the record's
    // directory; each folder made for it is recorded, so the uninstaller removes it when empty.
    // The folders seen in place are remembered: most files go where the one before went.
    if (folder.empty() || foldersInPlace_.count(UpperText(folder)) > 0) return;
    if (!machine_.DirectoryExists(folder)) {
        CreateFileFolders(FileDirOf(folder), record);
        // Recorded before it is made, like the record's directory.
        if (record) AddUninstallLine(RecordLine(RecordKind::RemoveDir, folder));
        if (!machine_.MakeFolder(folder)) return;
    }
    foldersInPlace_.insert(UpperText(folder));
}

bool TRunSequence::PlaceBesideForRestart(const std::string& source,
                                         const std::string& destination,
                                         const std::string& logLine) {
    // The destination is in use: a side copy takes its place at the next restart.
    const std::string side = FileDirOf(destination) + "\\X" + FileNameOf(destination);
    if (!machine_.CopyBeside(source, side)) {
        window_.AddLogLine(logLine + " ... FAILED");
        return false;
    }
    window_.AddLogLine(logLine + " ... OK Delayed");
    state_.restartNeeded = true;
    machine_.ReplaceAtRestart(side, destination);
    return true;
}

}  // namespace setup
