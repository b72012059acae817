/*
 * Linux versions of the image builder's file-system calls. Listing uses readdir, filters names by
 * mask, then checks each with stat. Identity is compared by device and inode, folders are created
 * with mkdir, and writes use a loop that refuses a symbolic link at the target.
 */
#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <memory>

namespace voka {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// Windows matches "*.*" against every name, with or without a dot, and ignores case.
bool MatchesMask(const std::string& mask, const char* name) {
    // Short-cut needed because fnmatch would demand a dot in the name for "*.*".
    if (mask == "*.*" || mask == "*") return true;
    return fnmatch(mask.c_str(), name, FNM_CASEFOLD) == 0;
}

}  // namespace

char PathSeparator() { return '/'; }

bool ListOrdinaryFiles(const std::string& directory, const std::string& mask,
                       std::vector<std::string>& names) {
    // An empty directory opens "/", and the stat path built below becomes "/name".
    std::string folder = directory.empty() ? "/" : directory;
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) return false;
    while (const dirent* entry = readdir(dir.get())) {
        // Skips ".", ".." and every dot-file, which is how Linux marks hidden files.
        if (entry->d_name[0] == '.') continue;
        if (!MatchesMask(mask, entry->d_name)) continue;
        struct stat info;
        std::string path = directory + PathSeparator() + entry->d_name;
        // stat follows links, so a link to a regular file is listed. Entries that vanish or fail
        // stat are skipped silently.
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.emplace_back(entry->d_name);
    }
    return true;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    struct stat a;
    struct stat b;
    if (stat(first.c_str(), &a) != 0 || stat(second.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool MakeDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    struct stat info;
    // errno is read straight after mkdir, before stat can change it. An existing path counts only
    // when it is a directory.
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    // O_NOFOLLOW makes open fail when the last component of the path is a symbolic link.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried. A partial write advances and loops; a zero or failing
        // write stops the loop.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    // A failing close also counts as a failed write.
    return close(fd) == 0 && written == bytes.size();
}

}  // namespace voka
