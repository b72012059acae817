#include "LineFile.h"

#include <fstream>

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

// True only when every byte reached the system.
bool WriteThrough(std::fstream& file, const std::string& bytes) {
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return static_cast<bool>(file);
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
        if (lines.size() == savedLines_ && lines.back().size() == lastLineLength_) return true;
        firstLine = savedLines_ - 1;
        firstChar = lastLineLength_;
        offset = lastLineOffset_ + lastLineLength_;
    }
    unsigned long long lastStart = 0;
    const std::string bytes = TailBytes(lines, firstLine, firstChar, offset, lastStart);

    if (extend) {
        file_.seekp(static_cast<std::streamoff>(offset));
    } else {
        file_.close();
        file_.clear();
        file_.open(path, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    }
    // On failure the state stays that of the last good save, so the next save writes again
    // whatever this one could not.
    if (!file_ || !WriteThrough(file_, bytes)) {
        file_.close();
        file_.clear();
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
    if (!file_.is_open()) {
        file_.clear();
        file_.open(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!file_) return false;
    }
    file_.seekg(0, std::ios::end);
    const std::streamoff size = file_.tellg();
    // A file changed behind our back is not trusted.
    if (size >= 0 && static_cast<unsigned long long>(size) == savedBytes_) return true;
    file_.close();
    file_.clear();
    return false;
}

void TLineFile::Close() {
    file_.close();
    file_.clear();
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
