#include "LineFile.h"

#ifdef _WIN32
#include <share.h>
#endif

namespace setup {


namespace {

const char kLineEnd[] = "\r\n";
const unsigned long long kLineEndSize = 2;

// The bytes of lines[firstLine] from its character `firstChar` on and of every later line,
// each completed by CR LF; `offset` is where they go in the file. `lastStart` receives the
// offset at which the last line starts.
std::string TailBytes(const std::vector<std::string>& lines, size_t firstLine, size_t firstChar,
                      unsigned long long offset, unsigned long long& lastStart) {
    std::string bytes;
    lastStart = offset;
    for (size_t i = firstLine; i < lines.size(); ++i) {
        const size_t from = i == firstLine ? firstChar : 0;
        // A line continued in place starts before `offset`, where its bytes on disk do.
        lastStart = offset + bytes.size() - from;
        bytes.append(lines[i], from, std::string::npos);
        bytes += kLineEnd;
    }
    return bytes;
}

// Open for reading and writing, others allowed to read only: the file is ours while we hold it.
std::FILE* OpenShared(const std::string& path, bool truncate) {
    const char* mode = truncate ? "w+b" : "r+b";
#ifdef _WIN32
    return _fsopen(path.c_str(), mode, _SH_DENYWR);
#else
    return std::fopen(path.c_str(), mode);
#endif
}

}  // namespace

bool TLineFile::Save(const std::string& path, const std::vector<std::string>& lines) {
    // In place only while the lines merely grew at their end since the last save to this path;
    // anything else is written afresh.
    const bool grewOnly = !path_.empty() && path == path_ && lines.size() >= savedLines_ &&
                          (savedLines_ == 0 || lines[savedLines_ - 1].size() >= lastLineLength_);
    const bool extend = grewOnly && OpenToExtend(path);

    size_t firstLine = 0;
    size_t firstChar = 0;
    unsigned long long offset = 0;
    if (extend && savedLines_ > 0) {
        // Nothing grew and nothing was added: the file already holds every line.
        const bool lastGrew = lines[savedLines_ - 1].size() > lastLineLength_;
        if (lines.size() == savedLines_ && !lastGrew) return true;
        if (lastGrew) {
            // Completed in place, over its CR LF.
            firstLine = savedLines_ - 1;
            firstChar = lastLineLength_;
            offset = lastLineOffset_ + lastLineLength_;
        } else {
            // Only new lines: they follow where the file ends, no need to move there.
            firstLine = savedLines_;
            offset = savedBytes_;
        }
    }
    unsigned long long lastStart = 0;
    const std::string bytes = TailBytes(lines, firstLine, firstChar, offset, lastStart);

    if (!extend) {
        Close();
        file_ = OpenShared(path, true);
    }
    // On failure the state stays that of the last good save, so the next save writes again
    // whatever this one could not.
    if (!file_ || !WriteAt(offset, bytes)) {
        Close();
        return false;
    }

    path_ = path;
    savedLines_ = lines.size();
    lastLineLength_ = lines.empty() ? 0 : lines.back().size();
    lastLineOffset_ = lines.empty() ? 0 : lastStart;
    savedBytes_ = lines.empty() ? 0 : lastStart + lastLineLength_ + kLineEndSize;
    return true;
}

bool TLineFile::OpenToExtend(const std::string& path) {
    if (file_) return true;
    file_ = OpenShared(path, false);
    if (!file_) return false;
    // A file changed while it was closed is not trusted.
    if (std::fseek(file_, 0, SEEK_END) == 0) {
        const long size = std::ftell(file_);
        if (size >= 0 && static_cast<unsigned long long>(size) == savedBytes_) return true;
    }
    Close();
    return false;
}

// True only when every byte reached the system. A held file stands where the last save ended
// (savedBytes_), so appending needs no seek.
bool TLineFile::WriteAt(unsigned long long offset, const std::string& bytes) {
    if (offset != savedBytes_ && std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
           std::fflush(file_) == 0;
}

void TLineFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void TLineFile::Reset() {
    Close();
    path_.clear();
    savedLines_ = 0;
    lastLineLength_ = 0;
    lastLineOffset_ = 0;
    savedBytes_ = 0;
}

}  // namespace setup
