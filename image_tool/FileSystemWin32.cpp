/*
 * Windows versions of the image builder's file-system calls. Listing uses FindFirstFileA with an
 * attribute filter, and identity comes from the volume serial and file index. Folders are created
 * with CreateDirectoryA, and whole files are written with a chunked WriteFile loop.
 */
#include "FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "Handles.h"

namespace voka {

namespace {

constexpr DWORD kSkippedAttributes =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// The volume and file index of an existing file; false when it cannot be opened.
bool Identify(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
    // Access 0 opens the file only to query it, and full sharing lets files held open elsewhere
    // still be identified.
    FileHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() && GetFileInformationByHandle(file.Get(), &info);
}

}  // namespace

char PathSeparator() { return '\\'; }

bool ListOrdinaryFiles(const std::string& directory, const std::string& mask,
                       std::vector<std::string>& names) {
    // An empty directory gives "\*.*", the root of the current drive.
    std::string pattern = directory + PathSeparator() + mask;
    WIN32_FIND_DATAA found;
    FindHandle find(FindFirstFileA(pattern.c_str(), &found));
    // No match at all is reported as ERROR_FILE_NOT_FOUND and yields true with no names; any other
    // error yields false.
    if (!find.Valid()) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if ((found.dwFileAttributes & kSkippedAttributes) == 0) names.emplace_back(found.cFileName);
    } while (FindNextFileA(find.Get(), &found));
    // The loop ends when FindNextFileA fails, and only ERROR_NO_MORE_FILES means the listing is
    // complete.
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    if (!Identify(first, a) || !Identify(second, b)) return false;
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool MakeDirectory(const std::string& path) {
    // Any failure is accepted when the path afterwards exists as a directory.
    if (CreateDirectoryA(path.c_str(), nullptr)) return true;
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS creates or truncates the file, and share mode 0 keeps other openers out while
    // it is written.
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        // Each call is capped at 1 MiB so the length fits a DWORD. A call that writes nothing is
        // treated as failure rather than retried forever.
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
        if (!WriteFile(file.Get(), bytes.data() + written, chunk, &count, nullptr) || count == 0)
            return false;
        written += count;
    }
    return true;
}

}  // namespace voka
