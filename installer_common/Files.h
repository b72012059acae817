#pragma once
// File and directory operations of the installers' custom file steps, the run-time directory
// search and the free-space display. None reports an error to the user or raises one: callers
// see failures only through the Boolean or count results, and every failed Windows call writes
// a debug line with the call, the path and the Windows error. Paths are plain Windows paths; a
// wildcard may stand in the last component of a mask ("C:\src\*.txt").
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace installer {

// --- One file or folder ----------------------------------------------------------------------
// Each is the Windows call it names, with its result. A failure is traced, except that the
// removes do not trace a file or folder that is not there and MakeFolder not one that is.
bool RemoveFile(const std::string& path);                             // DeleteFile
bool RemoveFolder(const std::string& path);                           // RemoveDirectory
bool MakeFolder(const std::string& path);                             // CreateDirectory
bool SetAttributes(const std::string& path, DWORD attributes);        // SetFileAttributes
bool CopyOneFile(const std::string& source, const std::string& target);  // CopyFile, replacing
// The same, `bytes` receiving the size of the copy.
bool CopyOneFile(const std::string& source, const std::string& target, std::uint64_t& bytes);
// The source of a copy opened as CopyOneFile opens it (read, shared only for reading);
// INVALID_HANDLE_VALUE when it cannot be (not traced). The caller closes it.
HANDLE OpenCopySource(const std::string& source);
// CopyOneFile from a source already open; `source` is its path, for the failure's trace.
bool CopyOpenFile(HANDLE from, const std::string& source, const std::string& target,
                  std::uint64_t& bytes);
bool MoveOneFile(const std::string& source, const std::string& target);  // MoveFile
bool MoveOneFileEx(const std::string& source, const std::string& target, DWORD flags);

// The short (8.3) form of an existing path; the path as given where Windows has none (a
// missing file, a volume without short names).
std::string ShortPathOf(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the directory with every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);

// Appends `text` to the file, creating it when missing. A nonzero `fileTime` (a FILETIME as
// one number, UTC) becomes the file's time stamp; 0 keeps the one the write set. True when the
// whole text was written.
bool AppendToFile(const std::string& file, const std::string& text, std::uint64_t fileTime);
// Free bytes on the drive of `path` (its first letter; the current drive for ""), or -1 when
// Windows cannot tell.
double DiskFreeBytes(const std::string& path);
// The sizes of the files added up, and `knownBytes` with them, in kilobytes rounded up; a file
// that is missing counts 0.
unsigned long TotalFileKilobytes(const std::vector<std::string>& files,
                                 std::uint64_t knownBytes = 0);

// --- Depth-first searches -------------------------------------------------------------------
// Directories are visited in the order the file system lists them; links (junctions, symbolic
// links) are not followed, so a search always ends. `keepGoing`, when given, is called once per
// directory visited; when it returns false the search stops and reports nothing found. An
// empty name is never searched for and gives "".
using SearchProgress = std::function<bool(const std::string& directory)>;

// The first file named `name` in `directory` or below; "" when none.
std::string FindFileBelow(const std::string& directory, const std::string& name,
                          const SearchProgress& keepGoing = nullptr);
// The first directory (from `directory` itself on) whose whole path ends with `name` ignoring
// case: "\App" matches only a directory called App, "App" also "MyApp".
std::string FindDirBelow(const std::string& directory, const std::string& name,
                         const SearchProgress& keepGoing = nullptr);
// FindFileBelow from the root of each drive C: to Z: of the given Windows drive type
// (DRIVE_FIXED, DRIVE_REMOTE), in letter order; the first hit.
std::string FindFileOnDrives(const std::string& name, UINT driveType,
                             const SearchProgress& keepGoing = nullptr);
std::string FindDirOnDrives(const std::string& name, UINT driveType,
                            const SearchProgress& keepGoing = nullptr);

// The drives the searches visit: root folder and drive type.
using SearchDrive = std::pair<std::string, UINT>;
std::vector<SearchDrive> SearchDrives();
// Makes the drive searches visit `drives` (copied) instead of C: to Z:; null restores them.
// Tests use it to search a folder of their own instead of whole disks.
void SetSearchDrivesForTest(const std::vector<SearchDrive>* drives);

// --- Copy, rename, delete -------------------------------------------------------------------

// The mask of a file operation names no folder, or a drive root or a lone "\" (what an unset
// directory expands to): the copy, rename and delete operations refuse it.
bool IsRootOrEmptyMask(const std::string& mask);

// Deletes every file that matches the mask; `clearAttributes` first makes read-only files
// deletable. False, deleting nothing, for a mask refused by IsRootOrEmptyMask; otherwise true.
bool DeleteFiles(const std::string& mask, bool clearAttributes);
// Deletes the directory and everything below it. Does nothing for "" and for a drive root or
// a lone "\" (what an unset directory expands to). Links below it are removed, never followed.
void DeleteTree(const std::string& directory, bool clearAttributes);
// Copies the tree `source` into `target`, replacing files. Does nothing when both are the same
// directory, when `source` is not a directory, or when `target` lies inside `source`.
void CopyTree(const std::string& source, const std::string& target);
// Copies the files matching `mask` to `target` (a directory, or a directory and a name
// pattern, see TargetNameFor); with `createDirs` the target directory is created first.
// Without a "*" in either, copies one file. Returns the number of files copied (0 for a mask
// refused by IsRootOrEmptyMask).
int CopyFiles(const std::string& mask, const std::string& target, bool createDirs);
// Renames the files matching `mask` inside their own directory to the pattern of `target`.
// Without a "*" in either, moves one file. Returns the number of files renamed (0 for a mask
// refused by IsRootOrEmptyMask).
int RenameFiles(const std::string& mask, const std::string& target);
// Renames or moves a directory to `target` (a full path, or a bare new name beside `source`).
// Writes the trace line ">source<    >new path<" to the debug channel.
bool RenameDir(const std::string& source, const std::string& target);

}  // namespace installer
