/*
 * Carries out the installation run's machine operations on Windows, mostly by handing them
 * straight to the installer library. It keeps state that ties some calls together. context_ holds
 * the install directories, setup type and group names, which macro expansion and execute items
 * read. One open copy source stays kept with its path until the next placement takes it.
 * copiedBytes_ records the size of each copied file by upper-cased destination, and
 * SetEstimatedSize reads it later. uninstallLines_ and uninstallPath_ hold UnInstall.txt, so
 * OpenUninstallRecords must come before AddUninstallLine.
 */
#include "WindowsMachine.h"

#include <windows.h>

#include "Exec.h"
#include "ExecOp.h"
#include "Files.h"
#include "Global.h"
#include "Handles.h"
#include "Process.h"
#include "RegIni.h"
#include "RegOp.h"
#include "RegSvr.h"
#include "RunTimeDir.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UninstallRecords.h"
#include "Utils.h"
#include "VerInfo.h"

namespace setup {

using namespace installer;

TSystemFolders TWindowsMachine::Folders() { return ThisSystemFolders(); }
bool TWindowsMachine::IsWinNT() { return installer::IsWinNT(); }
bool TWindowsMachine::IsWin9x() { return installer::IsWin9x(); }
bool TWindowsMachine::IsAdministrator() { return installer::IsAdministrator(); }

std::string TWindowsMachine::ShellFolder(int kind, bool allUsers) {
    return ShellFolderPath(kind, allUsers);
}

// --- the installer library's context ---------------------------------------------------------

void TWindowsMachine::SetInstallDirs(const std::string& target, const std::string& common,
                                     const std::string& auxiliary) {
    // ExpandPathMacros and RunExecuteItem read these through context_, so they see the directories
    // only once this has run.
    context_.application = target;
    context_.common = common;
    context_.auxiliary = auxiliary;
}

// Read by execute items and macro expansion through the same context_; calls made before this see
// the previous values.
void TWindowsMachine::SetConditions(const std::string& setupType, const std::string& groupNames) {
    context_.setupType = setupType;
    context_.groupNames = groupNames;
}

std::string TWindowsMachine::ExpandPathMacros(const std::string& text) {
    return installer::ExpandPathMacros(text, context_);
}

bool TWindowsMachine::InstallStopped() { return installer::InstallStopped(); }

void TWindowsMachine::RunExecuteItem(const std::string& item, char event, bool& abort,
                                     std::string& log) {
    // abort and log are passed by reference to the library call, which is where they get their
    // values.
    installer::RunExecuteItem(library_, context_, item, event, abort, log);
}

// --- directories and files -------------------------------------------------------------------

bool TWindowsMachine::DirectoryExists(const std::string& dir) { return installer::DirectoryExists(dir); }
bool TWindowsMachine::ForceDirectories(const std::string& dir) { return installer::ForceDirectories(dir); }
bool TWindowsMachine::MakeFolder(const std::string& dir) { return installer::MakeFolder(dir); }
bool TWindowsMachine::FileExists(const std::string& path) { return installer::FileExists(path); }

bool TWindowsMachine::OpenSource(const std::string& path) {
    // Reset closes any source still kept from an earlier OpenSource before this one is kept.
    openSource_.Reset(OpenCopySource(path));
    openSourcePath_ = path;
    // A file that is there but cannot be opened now (in use, say) is not missing: its
    // placement opens it again and fails, if it still must, as a placement.
    return openSource_.Valid() || installer::FileExists(path);
}

// Both the handle and its path are cleared, so a later TakeSource cannot match a stale path.
void TWindowsMachine::ReleaseSource() {
    openSource_.Reset();
    openSourcePath_.clear();
}

// The kept handle is handed over only for the exact path it was opened for; the comparison counts
// letter case. For example, OpenSource("a.dll") then TakeSource("b.dll") gives an empty handle,
// and a.dll's handle is closed either way.
FileHandle TWindowsMachine::TakeSource(const std::string& path) {
    FileHandle taken;
    if (openSource_.Valid() && path == openSourcePath_) taken = std::move(openSource_);
    ReleaseSource();
    return taken;
}

TFileFacts TWindowsMachine::FileFacts(const std::string& path) {
    TFileFacts facts;
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA(path.c_str(), &found));
    // No match leaves the default facts, with exists false, so a missing destination needs no
    // separate check.
    if (!search.Valid()) return facts;
    facts.exists = true;
    facts.hasTime = true;
    // The two 32-bit halves of the last-write FILETIME are joined into one 64-bit value, high half
    // first, so that times compare as plain numbers.
    facts.time = (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
                 found.ftLastWriteTime.dwLowDateTime;
    facts.version = FileVersionText(path, 4);
    return facts;
}

bool TWindowsMachine::PutInPlace(const TPlacement& placement) {
    // Read once: a second attempt opens the source again. A move needs it closed.
    FileHandle source = TakeSource(placement.source);
    if (placement.move) {
        source.Reset();
        // A moved file has no copied size, so its entry goes, and SetEstimatedSize asks the disk
        // for its size instead.
        copiedBytes_.erase(UpperText(placement.destination));
        return MoveOneFileEx(placement.source, placement.destination,
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED |
                                 MOVEFILE_WRITE_THROUGH);
    }
    // With a kept handle the copy reads from it; without one, as after a failed OpenSource or on a
    // retry, it copies by path.
    std::uint64_t bytes = 0;
    const bool copied =
        source.Valid()
            ? CopyOpenFile(source.Get(), placement.source, placement.destination, bytes)
            : CopyOneFile(placement.source, placement.destination, bytes);
    if (!copied) return false;
    // The key is upper-cased so that SetEstimatedSize finds it whatever the letter case of the
    // recorded path. A second copy to the same destination overwrites the count.
    copiedBytes_[UpperText(placement.destination)] = bytes;
    return true;
}

bool TWindowsMachine::PlaceFile(const TPlacement& placement) {
    // A destination with attributes (read-only, hidden, system) refuses to be replaced: they
    // are cleared and the file placed again. Most destinations are new, so the attributes
    // are looked at only after a refusal.
    if (PutInPlace(placement)) return true;
    // It gives up when the attributes cannot be read, are plain NORMAL (so they were not the
    // cause), or mark a directory. A read-only file instead has its attributes set to NORMAL and
    // the placement is tried once more.
    const DWORD attributes = GetFileAttributesA(placement.destination.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || attributes == FILE_ATTRIBUTE_NORMAL ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    return SetAttributes(placement.destination, FILE_ATTRIBUTE_NORMAL) && PutInPlace(placement);
}

void TWindowsMachine::SetAttributesOf(const std::string& path, unsigned attributes) {
    // SetAttributes' result is dropped; the caller is told nothing of a failure.
    SetAttributes(path, attributes);
}

bool TWindowsMachine::CopyBeside(const std::string& source, const std::string& side) {
    if (!CopyOneFile(source, side)) return false;
    // The copy counts as done even if resetting its attributes fails.
    SetAttributes(side, FILE_ATTRIBUTE_NORMAL);
    return true;
}

void TWindowsMachine::ReplaceAtRestart(const std::string& side, const std::string& destination) {
    if (installer::IsWinNT()) {
        // The pending rename is only queued: its result is not checked, and the file takes its
        // place at the next restart.
        MoveOneFileEx(side, destination, MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        // The 95 family renames at start-up from WININIT.INI, which knows only short paths.
        IniWriteString(WindowsDir(true) + "WININIT.INI", "Rename", ShortPathOf(destination),
                       ShortPathOf(side));
    }
}

void TWindowsMachine::AddSharedDll(const std::string& path) { installer::AddSharedDll(path); }
void TWindowsMachine::RegisterServer(const std::string& path) { installer::RegisterServer(path, true); }

void TWindowsMachine::WriteIniString(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& value) {
    IniWriteString(file, section, key, value);
}

// --- registrations ---------------------------------------------------------------------------

std::string TWindowsMachine::RegisterUninstall(const TUninstallEntry& entry) {
    return installer::RegisterUninstall(entry);
}

// Sums the files that UnInstall.txt records so far, as held in memory, plus the uninstaller. For
// example, with two copied files of 1000 and 2000 bytes and an uncopied uninstaller, knownBytes is
// 3000 and only the uninstaller is left for TotalFileKilobytes to size.
void TWindowsMachine::SetEstimatedSize(const std::string& displayName,
                                       const std::string& uninstaller) {
    std::vector<std::string> files = RecordedFiles(uninstallLines_.Lines());
    files.push_back(uninstaller);
    // Only the files this run did not copy (moved, or recorded by an earlier run) are asked
    // for their size.
    std::vector<std::string> unknown;
    std::uint64_t knownBytes = 0;
    for (const std::string& file : files) {
        const auto copied = copiedBytes_.find(UpperText(file));
        if (copied == copiedBytes_.end()) {
            unknown.push_back(file);
        } else {
            knownBytes += copied->second;
        }
    }
    SetUninstallEntrySize(displayName, TotalFileKilobytes(unknown, knownBytes));
}

std::string TWindowsMachine::WriteArpCache(const std::string& displayName,
                                           const std::string& program, long long installedSize) {
    return installer::WriteArpCache(displayName, program, installedSize);
}

std::string TWindowsMachine::RegisterApplication(const std::string& company,
                                                 const std::string& product,
                                                 const std::string& version) {
    return installer::RegisterApplication(company, product, version);
}

std::string TWindowsMachine::RegisterAppPath(const std::string& program) {
    return installer::RegisterAppPath(program);
}

std::string TWindowsMachine::WriteUserInfo(const std::string& company, const std::string& product,
                                           const std::string& version, const std::string& user,
                                           const std::string& userCompany) {
    return installer::WriteUserInfo(company, product, version, user, userCompany);
}

// --- install operations ----------------------------------------------------------------------

void TWindowsMachine::RegistryOp(const std::string& item) { installer::RegistryOp(item, true); }
void TWindowsMachine::IniFileOp(const std::string& item) { installer::IniFileOp(item, true); }
void TWindowsMachine::EnvironmentOp(const std::string& item) { installer::EnvironmentOp(item, true); }
bool TWindowsMachine::Associate(const std::string& record) { return installer::Associate(record, true); }
void TWindowsMachine::NotifyAssociationChange() { installer::NotifyAssociationChange(); }

bool TWindowsMachine::OpenWith(const std::string& name, const std::string& menuText,
                               const std::string& program, const std::string& extensions) {
    return installer::OpenWith(name, menuText, program, true, extensions);
}

std::string TWindowsMachine::CreateDori(int kind, const std::string& folder, bool allUsers,
                                        const TLinkItem& link) {
    // The string the library gives back is returned unchanged; ShortcutRecords reads it as a
    // shortcut's result.
    return installer::CreateDori(kind, folder, allUsers, link.name, link.target, link.arguments,
                        link.workDir, link.iconFile, link.iconIndex, link.show);
}

// When no such atom exists GlobalFindAtomA gives 0 and nothing is deleted.
void TWindowsMachine::ReleaseUpdateAtom() {
    // A running updater waits for this atom to learn that the installation is over.
    if (ATOM atom = GlobalFindAtomA("AutoUpdateAtomTokenByTarsel")) GlobalDeleteAtom(atom);
}

// --- UnInstall.txt ---------------------------------------------------------------------------

RecordsOpen TWindowsMachine::OpenUninstallRecords(const std::string& path) {
    // The path is kept for every later AddUninstallLine, so this must run first.
    uninstallPath_ = path;
    const bool exists = installer::FileExists(path);
    const bool read = uninstallLines_.Load(path);
    // A missing file is Ready with an empty list; only a file that exists but fails to load is
    // Unreadable. Load marks the list loaded either way, so no later Add tries again.
    return exists && !read ? RecordsOpen::Unreadable : RecordsOpen::Ready;
}

void TWindowsMachine::AddUninstallLine(const std::string& line, bool force) {
    // Add's result is dropped: a line that repeats one already there, ignoring case, is skipped
    // silently, and a failed save is left for the next line to make good.
    uninstallLines_.Add(uninstallPath_, line, force);
}

}  // namespace setup
