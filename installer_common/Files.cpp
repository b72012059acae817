/*
 * Wraps the Win32 file calls the installer uses: single-file delete, create, copy and move that
 * trace unexpected failures; wildcard copy and rename that map each match to a target name through
 * TargetNameFor; recursive tree delete and copy; depth-first searches for a file or folder below a
 * directory or on every drive of a type; and free-space and size sums. Listings are taken whole by
 * ListEntries before anything acts on them. Searches share one SearchState, so a progress callback
 * returning false stops every level and drive at once. A test can replace the drive list through
 * SetSearchDrivesForTest.
 */
#include "Files.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "FailureTrace.h"
#include "FileNames.h"
#include "Handles.h"
#include "PathText.h"
#include "Utils.h"

namespace installer {

namespace {

// Ordinary files, hidden and system ones included; never directories.
const DWORD kFileAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;  // 39

// When set, SearchDrives returns this list instead of asking Windows; null means the real drives.
std::unique_ptr<std::vector<SearchDrive>> drivesForTest;

struct Entry {
    std::string name;
    DWORD attributes;
    bool IsDirectory() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    bool IsLink() const { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
};

// The entries matching `pattern`, without "." and "..", in the file system's order. The list
// is taken whole before anyone acts on it, so renaming or creating files cannot feed it.
std::vector<Entry> ListEntries(const std::string& pattern) {
    std::vector<Entry> entries;
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA(pattern.c_str(), &found));
    if (!search.Valid()) {
        const DWORD error = GetLastError();
        // Nothing matching is an empty list, not a failure.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND &&
            error != ERROR_NO_MORE_FILES)
            TraceFailure("FindFirstFile", pattern, error);
        return entries;
    }
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") entries.push_back({name, found.dwFileAttributes});
    } while (FindNextFileA(search.Get(), &found));
    return entries;
}

// Only non-directory entries, as bare names without the mask's folder.
std::vector<std::string> FileNames(const std::string& mask) {
    std::vector<std::string> names;
    for (const Entry& entry : ListEntries(mask)) {
        if (!entry.IsDirectory()) names.push_back(entry.name);
    }
    return names;
}

// Directories reached through a reparse point (junctions, symbolic links) are left out, so
// searches and CopyTree do not descend through them.
std::vector<std::string> SubdirectoryNames(const std::string& directory) {
    std::vector<std::string> names;
    for (const Entry& entry : ListEntries(NormalizeDir(directory, true) + "*.*")) {
        if (entry.IsDirectory() && !entry.IsLink()) names.push_back(entry.name);
    }
    return names;
}

// The directory part of a path with its trailing backslash: what a file name is appended to.
std::string FolderPrefix(const std::string& path) {
    // The last backslash or colon ends the folder: "C:\a\*.txt" gives "C:\a\", "C:x.txt" gives
    // "C:", and a bare name gives "".
    const std::string::size_type at = path.find_last_of("\\:");
    return at == std::string::npos ? "" : path.substr(0, at + 1);
}

std::string Child(const std::string& directory, const std::string& name) {
    return NormalizeDir(directory, true) + name;
}

// An empty callback never cancels; otherwise it is asked once per directory before that directory
// is examined.
bool Cancelled(const SearchProgress& keepGoing, const std::string& directory) {
    return keepGoing && !keepGoing(directory);
}

// Depth first with an explicit "found" or "stopped" state, so that a stop unwinds at once.
struct SearchState {
    const SearchProgress& keepGoing;
    bool stopped = false;
};

std::string FileBelow(const std::string& directory, const std::string& name, SearchState& state) {
    if (Cancelled(state.keepGoing, directory)) {
        state.stopped = true;
        return "";
    }
    const std::string candidate = Child(directory, name);
    // The directory's own file is checked before any subdirectory, so a shallower hit wins over a
    // deeper one on the same branch.
    if (FileExists(candidate)) return candidate;
    for (const std::string& sub : SubdirectoryNames(directory)) {
        std::string hit = FileBelow(Child(directory, sub), name, state);
        // Returning on a stop as well as on a hit unwinds every level without listing further
        // subdirectories.
        if (!hit.empty() || state.stopped) return hit;
    }
    return "";
}

std::string DirBelow(const std::string& directory, const std::string& name, SearchState& state) {
    if (Cancelled(state.keepGoing, directory)) {
        state.stopped = true;
        return "";
    }
    // A match is any directory whose path ends with the name, as EndsWithText decides, checked
    // before its children.
    if (EndsWithText(directory, name)) return directory;
    for (const std::string& sub : SubdirectoryNames(directory)) {
        std::string hit = DirBelow(Child(directory, sub), name, state);
        if (!hit.empty() || state.stopped) return hit;
    }
    return "";
}

// The first hit of `below` from the root of each drive of the type, in letter order.
std::string SearchDrivesOfType(UINT driveType, const std::string& name,
                               const SearchProgress& keepGoing,
                               std::string (*below)(const std::string&, const std::string&,
                                                    SearchState&)) {
    if (name.empty()) return "";
    SearchState state{keepGoing};
    for (const SearchDrive& drive : SearchDrives()) {
        // Letters whose type differs, including unused ones, are skipped here.
        if (drive.second != driveType) continue;
        std::string hit = below(drive.first, name, state);
        // The state is shared across drives, so a cancel on one drive also skips the remaining
        // drives.
        if (!hit.empty() || state.stopped) return hit;
    }
    return "";
}

bool HasWildcard(const std::string& path) { return path.find('*') != std::string::npos; }

// A target that is an existing directory stands for "the same names in it".
std::string TargetPattern(const std::string& target) {
    // An existing directory gets its trailing backslash, so its file-name part is empty and
    // TargetNameFor falls back to "*.*", keeping each name.
    return DirectoryExists(target) ? NormalizeDir(target, true) : target;
}

// Applies `operation` to each file matching the mask and its name after `pattern` in
// `targetFolder`; the number of files it succeeded on.
int ForEachMatch(const std::string& mask, const std::string& pattern,
                 const std::string& targetFolder,
                 bool (*operation)(const std::string&, const std::string&)) {
    const std::string sourceFolder = FolderPrefix(mask);
    int done = 0;
    for (const std::string& name : FileNames(mask)) {
        // Failed operations are traced by the operation itself and simply not counted.
        if (operation(sourceFolder + name, targetFolder + TargetNameFor(name, pattern))) ++done;
    }
    return done;
}

}  // namespace

// Missing files or paths are treated as an expected outcome by the callers below: they still
// return false but leave no trace line.
bool IsMissingError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool RemoveFile(const std::string& path) {
    if (DeleteFileA(path.c_str())) return true;
    const DWORD error = GetLastError();
    if (!IsMissingError(error)) TraceFailure("DeleteFile", path, error);
    return false;
}

bool RemoveFolder(const std::string& path) {
    if (RemoveDirectoryA(path.c_str())) return true;
    const DWORD error = GetLastError();
    if (!IsMissingError(error)) TraceFailure("RemoveDirectory", path, error);
    return false;
}

bool MakeFolder(const std::string& path) {
    if (CreateDirectoryA(path.c_str(), nullptr)) return true;
    const DWORD error = GetLastError();
    // A folder that already exists returns false without a trace; ForceDirectories checks
    // existence afterwards instead.
    if (error != ERROR_ALREADY_EXISTS) TraceFailure("CreateDirectory", path, error);
    return false;
}

bool SetAttributes(const std::string& path, DWORD attributes) {
    if (SetFileAttributesA(path.c_str(), attributes)) return true;
    TraceFailure("SetFileAttributes", path, GetLastError());
    return false;
}

namespace {

// The attributes a copy carries over. The archive bit is the file system's to set on a new
// file; read-only is set once the copy is written and closed.
const DWORD kCopiedAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Reads `from` to its end into `to`; `bytes` receives how many were copied.
bool CopyContents(HANDLE from, HANDLE to, std::uint64_t& bytes) {
    // 64 KiB per read, on the stack.
    char buffer[64 * 1024];
    bytes = 0;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(from, buffer, sizeof buffer, &read, nullptr)) return false;
        // A successful read of zero bytes is the end of the file.
        if (read == 0) return true;
        DWORD written = 0;
        // A short write counts as a failure, so a full disk cannot pass as a complete copy.
        if (!WriteFile(to, buffer, read, &written, nullptr) || written != read) return false;
        bytes += read;
    }
}

// Returns false with the thread's last error still the failing call's, so callers can read
// GetLastError after a failed copy.
bool FailCopy(const char* call, const std::string& path) {
    const DWORD error = GetLastError();
    TraceFailure(call, path, error);
    SetLastError(error);
    return false;
}

// GetFileInformationByHandleEx's answer for FileBasicInfo (class 0).
struct BasicFileInfo {
    LARGE_INTEGER creationTime;
    LARGE_INTEGER lastAccessTime;
    LARGE_INTEGER lastWriteTime;
    LARGE_INTEGER changeTime;
    DWORD attributes;
};
using BasicInfoQuery = BOOL(WINAPI*)(HANDLE, int, void*, DWORD);

// The attributes and last-write time of an open file in one question where Windows has one
// (Vista on; under Wine it needs no round trip to the server); before that, through its path.
bool SourceFacts(HANDLE file, const std::string& path, DWORD& attributes, FILETIME& written) {
    // Looked up once, at the first call; a kernel32 without the export leaves it null and every
    // call uses the path-based fallback.
    static const BasicInfoQuery query = reinterpret_cast<BasicInfoQuery>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetFileInformationByHandleEx")));
    BasicFileInfo info;
    if (query && query(file, 0, &info, sizeof info)) {
        attributes = info.attributes;
        written.dwLowDateTime = info.lastWriteTime.LowPart;
        // The 64-bit LARGE_INTEGER time is split into FILETIME's two halves.
        written.dwHighDateTime = static_cast<DWORD>(info.lastWriteTime.HighPart);
        return true;
    }
    // The fallback reads attributes by path but the time through the open handle.
    attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && GetFileTime(file, nullptr, nullptr, &written);
}

}  // namespace

HANDLE OpenCopySource(const std::string& source) {
    // Others may read the source meanwhile, nobody may write it: so the target cannot be the
    // source itself under another name, which CREATE_ALWAYS would empty.
    return CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// What CopyFile makes of it (contents, last-write time, attributes, an existing target
// replaced or refused as CopyFile refuses it), in fewer calls: CopyFile looks the new target up
// twice (under Wine each lookup of a name not yet there reads its whole folder) and asks for
// everything known of the source, which together cost a small file a fifth of its copy.
bool CopyOneFile(const std::string& source, const std::string& target, std::uint64_t& bytes) {
    FileHandle from(OpenCopySource(source));
    if (!from.Valid()) return FailCopy("CreateFile", source);
    return CopyOpenFile(from.Get(), source, target, bytes);
}

bool CopyOpenFile(HANDLE from, const std::string& source, const std::string& target,
                  std::uint64_t& bytes) {
    DWORD attributes = 0;
    FILETIME written;
    if (!SourceFacts(from, source, attributes, written)) return FailCopy("GetFileTime", source);
    // Source READONLY|ARCHIVE (0x21) gives 0x21 & 0x7 & ~0x1 = 0, so the target is created
    // FILE_ATTRIBUTE_NORMAL; only hidden and system are applied at creation.
    const DWORD created = attributes & kCopiedAttributes & ~FILE_ATTRIBUTE_READONLY;
    FileHandle to(CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              created ? created : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!to.Valid()) return FailCopy("CreateFile", target);
    if (!CopyContents(from, to.Get(), bytes) ||
        !SetFileTime(to.Get(), nullptr, nullptr, &written)) {
        // The error is saved before the handle closes, the handle is closed so the partial target
        // can be deleted, and the error is restored for FailCopy to report.
        const DWORD error = GetLastError();
        to.Reset();
        DeleteFileA(target.c_str());
        SetLastError(error);
        return FailCopy("CopyFile", source + " -> " + target);
    }
    to.Reset();
    // In the example above the target ends with 0x21 & 0x7 = 0x1, read-only; a source without
    // read-only needs no further call.
    if ((attributes & FILE_ATTRIBUTE_READONLY) &&
        !SetFileAttributesA(target.c_str(), attributes & kCopiedAttributes)) {
        return FailCopy("SetFileAttributes", target);
    }
    return true;
}

// For callers that do not need the byte count.
bool CopyOneFile(const std::string& source, const std::string& target) {
    std::uint64_t bytes = 0;
    return CopyOneFile(source, target, bytes);
}

bool MoveOneFile(const std::string& source, const std::string& target) {
    // MoveFileA does not replace an existing target, so such a rename fails and is traced.
    if (MoveFileA(source.c_str(), target.c_str())) return true;
    TraceFailure("MoveFile", source + " -> " + target, GetLastError());
    return false;
}

bool MoveOneFileEx(const std::string& source, const std::string& target, DWORD flags) {
    if (MoveFileExA(source.c_str(), target.c_str(), flags)) return true;
    TraceFailure("MoveFileEx", source + " -> " + target, GetLastError());
    return false;
}

std::string ShortPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    // A length of MAX_PATH or more is the size the short name would need, so that case, like a
    // failure, returns the path unchanged.
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : path;
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::string& path) {
    // Works on the path without its trailing backslash; an empty result is refused.
    const std::string dir = NormalizeDir(path, false);
    if (dir.empty()) return false;
    if (DirectoryExists(dir)) return true;
    const std::string parent = FileDirOf(dir);
    // Parents are created first, recursing until FileDirOf gives nothing new; their results are
    // ignored because the final existence check decides.
    if (!parent.empty() && parent != dir) ForceDirectories(parent);
    MakeFolder(dir);
    // Success means the directory exists now, whether this call or someone else created it.
    return DirectoryExists(dir);
}

bool AppendToFile(const std::string& file, const std::string& text, std::uint64_t fileTime) {
    // OPEN_ALWAYS creates a missing file; other processes may keep reading and writing it
    // meanwhile.
    FileHandle handle(CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.Valid()) {
        TraceFailure("CreateFile", file, GetLastError());
        return false;
    }
    DWORD written = 0;
    bool complete =
        SetFilePointer(handle.Get(), 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
        WriteFile(handle.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    if (!complete) TraceFailure("WriteFile", file, GetLastError());
    // A non-zero stamp sets creation, access and write time alike, even when the write failed; its
    // failure is traced but does not change the result.
    if (fileTime != 0) {
        FILETIME stamp;
        // fileTime is a FILETIME held in 64 bits, split into its low and high 32 bits.
        stamp.dwLowDateTime = static_cast<DWORD>(fileTime & 0xFFFFFFFFu);
        stamp.dwHighDateTime = static_cast<DWORD>(fileTime >> 32);
        if (!SetFileTime(handle.Get(), &stamp, &stamp, &stamp))
            TraceFailure("SetFileTime", file, GetLastError());
    }
    return complete;
}

double DiskFreeBytes(const std::string& path) {
    std::string root;
    // Only the first character is taken as the drive letter: "d:\setup" gives "D:\"; an empty path
    // passes null, which asks for the current directory's drive.
    if (!path.empty()) root = std::string(1, UpperText(path.substr(0, 1))[0]) + ":\\";
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceA(root.empty() ? nullptr : root.c_str(), &sectorsPerCluster,
                           &bytesPerSector, &freeClusters, &totalClusters)) {
        // -1 tells a failed query apart from a drive with no free space.
        return -1;
    }
    // Computed in double so the product of the three 32-bit counts cannot overflow: 8 sectors of
    // 512 bytes times 1,000,000 clusters gives 4,096,000,000.
    return static_cast<double>(sectorsPerCluster) * bytesPerSector * freeClusters;
}

unsigned long TotalFileKilobytes(const std::vector<std::string>& files, std::uint64_t knownBytes) {
    std::uint64_t bytes = knownBytes;
    for (const std::string& file : files) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data) ||
            (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        bytes += (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    // Rounded up: 1 byte gives 1, 1024 gives 1, 1025 gives 2.
    const std::uint64_t kilobytes = (bytes + 1023) / 1024;
    // Totals beyond 0xFFFFFFFF kilobytes are clamped rather than wrapped.
    return static_cast<unsigned long>(std::min<std::uint64_t>(kilobytes, 0xFFFFFFFFu));
}

std::string FindFileBelow(const std::string& directory, const std::string& name,
                          const SearchProgress& keepGoing) {
    // An empty name finds nothing without walking the tree.
    if (name.empty()) return "";
    SearchState state{keepGoing};
    return FileBelow(directory, name, state);
}

std::string FindDirBelow(const std::string& directory, const std::string& name,
                         const SearchProgress& keepGoing) {
    if (name.empty()) return "";
    SearchState state{keepGoing};
    return DirBelow(directory, name, state);
}

std::string FindFileOnDrives(const std::string& name, UINT driveType,
                             const SearchProgress& keepGoing) {
    return SearchDrivesOfType(driveType, name, keepGoing, FileBelow);
}

std::string FindDirOnDrives(const std::string& name, UINT driveType,
                            const SearchProgress& keepGoing) {
    return SearchDrivesOfType(driveType, name, keepGoing, DirBelow);
}

std::vector<SearchDrive> SearchDrives() {
    // A copy of the test list is returned, so callers cannot change it.
    if (drivesForTest) return *drivesForTest;
    std::vector<SearchDrive> drives;
    // C to Z only; A and B are never searched. Every letter is listed with its type, used or not.
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        drives.emplace_back(root, GetDriveTypeA(root.c_str()));
    }
    return drives;
}

void SetSearchDrivesForTest(const std::vector<SearchDrive>* drives) {
    // The list is copied, so the caller's vector need not outlive the call.
    drivesForTest.reset(drives ? new std::vector<SearchDrive>(*drives) : nullptr);
}

// Tests the mask's folder prefix: "C:\*.*" gives "C:\" and "*.txt" gives "".
bool IsRootOrEmptyMask(const std::string& mask) { return IsRootOrEmptyDir(FolderPrefix(mask)); }

bool DeleteFiles(const std::string& mask, bool clearAttributes) {
    // Such a mask deletes nothing and returns false; otherwise the result is true whatever each
    // deletion did.
    if (IsRootOrEmptyMask(mask)) return false;
    const std::string folder = FolderPrefix(mask);
    for (const std::string& name : FileNames(mask)) {
        const std::string path = folder + name;
        // Clearing the attributes first lets read-only files be deleted.
        if (clearAttributes) SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
        RemoveFile(path);
    }
    return true;
}

void DeleteTree(const std::string& directory, bool clearAttributes) {
    if (IsRootOrEmptyDir(directory)) return;
    // Files go first, so the second listing holds what is left, mostly subdirectories.
    DeleteFiles(Child(directory, "*.*"), clearAttributes);
    for (const Entry& entry : ListEntries(Child(directory, "*.*"))) {
        const std::string path = Child(directory, entry.name);
        if (clearAttributes) SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
        // A reparse point is removed as an entry of its own; the tree it points to is not emptied.
        if (!entry.IsLink()) DeleteTree(path, clearAttributes);
        RemoveFolder(path);
    }
    // The directory itself is removed last, once its contents are gone.
    RemoveFolder(directory);
}

void CopyTree(const std::string& source, const std::string& target) {
    const std::string from = NormalizeDir(source, false);
    const std::string to = NormalizeDir(target, false);
    // Copying a folder onto itself, or from a missing one, does nothing.
    if (EqualText(from, to) || !DirectoryExists(from)) return;
    // Copying a tree into itself would copy its own copy again, level after level.
    if (PosText(NormalizeDir(from, true), to) == 1) return;
    if (!ForceDirectories(to)) return;
    // Files are copied before subdirectories; a failed file or subtree is skipped and the rest
    // still copied.
    for (const std::string& name : FileNames(Child(from, "*.*"))) {
        CopyOneFile(Child(from, name), Child(to, name));
    }
    for (const std::string& name : SubdirectoryNames(from)) {
        CopyTree(Child(from, name), Child(to, name));
    }
}

int CopyFiles(const std::string& mask, const std::string& target, bool createDirs) {
    if (IsRootOrEmptyMask(mask)) return 0;
    // Without wildcards it is a plain copy counted 0 or 1, and createDirs is not used.
    if (!HasWildcard(mask) && !HasWildcard(target)) {
        return CopyOneFile(mask, target) ? 1 : 0;
    }
    const std::string pattern = TargetPattern(target);
    const std::string targetFolder = FolderPrefix(pattern);
    // Mask "C:\src\*.txt" into existing "C:\dst" gives pattern and folder "C:\dst\", and every
    // name is kept.
    if (createDirs && !targetFolder.empty()) ForceDirectories(targetFolder);
    // A target folder that does not exist, and could not or was not to be created, copies nothing.
    if (!targetFolder.empty() && !DirectoryExists(NormalizeDir(targetFolder, false))) return 0;
    // A captureless lambda converts to the function pointer ForEachMatch takes.
    return ForEachMatch(mask, pattern, targetFolder,
                        [](const std::string& from, const std::string& to) {
                            return CopyOneFile(from, to);
                        });
}

int RenameFiles(const std::string& mask, const std::string& target) {
    if (IsRootOrEmptyMask(mask)) return 0;
    if (!HasWildcard(mask) && !HasWildcard(target)) {
        return MoveOneFile(mask, target) ? 1 : 0;
    }
    // Targets stay in the mask's own folder: only the target's name pattern is used, so
    // "C:\a\*.txt" to "*.bak" moves "C:\a\x.txt" to "C:\a\x.bak".
    return ForEachMatch(mask, TargetPattern(target), FolderPrefix(mask), MoveOneFile);
}

bool RenameDir(const std::string& source, const std::string& target) {
    if (!DirectoryExists(source)) return false;
    std::string parent = FileDirOf(target);
    // A bare name renames in place: source "C:\a\old" with target "new" gives "C:\a\new".
    if (parent.empty()) parent = FileDirOf(NormalizeDir(source, false));
    const std::string name = FileNameOf(target);
    if (!DirectoryExists(parent) || name.empty()) return false;
    const std::string destination = Child(parent, name);
    // Writes the source and destination of each directory rename to standard output.
    std::cout << ">" << source << "<    >" << destination << "<" << std::endl;
    return MoveOneFile(source, destination);
}

}  // namespace installer
