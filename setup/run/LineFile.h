#pragma once
// A text file of CR LF lines that always holds every line given so far, kept up to date by
// appending rather than rewriting, so a long run stays linear. Used for Setup.log and
// UnInstall.txt. The file stays open between saves (one write per save, no open and close per
// line, no asking for its size), shared for reading only: on Windows nobody else can write or
// delete it meanwhile. Each save reaches the system before it returns, so a process that dies
// leaves every line saved. Pure: no windows.h (standard C files).
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace setup {

class TLineFile {
public:
    TLineFile() = default;
    TLineFile(const TLineFile&) = delete;
    TLineFile& operator=(const TLineFile&) = delete;
    ~TLineFile() { Close(); }

    // Makes the file at `path` hold exactly `lines`. Lines saved before are not written again:
    // new lines are appended, and a last line that has grown since it was saved is completed
    // in place. The whole file is written afresh when the path differs from the last save's,
    // or, on opening it again after a close, the file no longer has the size this object left
    // it at. When the file cannot be written nothing is remembered, so the next save writes
    // what is missing. Only the last saved line may have changed since the last save (it may
    // only grow); earlier lines must be as they were. False when the file could not be
    // written.
    bool Save(const std::string& path, const std::vector<std::string>& lines);

    // Closes the file; the next save opens it again and, when it still has the size this
    // object left it at, extends it.
    void Close();
    // Forget the saved state and close the file: the next save writes the whole file.
    void Reset();

private:
    bool OpenToExtend(const std::string& path);
    bool WriteAt(unsigned long long offset, const std::string& bytes);

    std::FILE* file_ = nullptr;    // open on path_ after a good save
    std::string path_;
    size_t savedLines_ = 0;        // lines written and complete on disk
    size_t lastLineLength_ = 0;    // length of the last saved line when it was saved
    unsigned long long lastLineOffset_ = 0;   // byte offset where the last saved line starts
    unsigned long long savedBytes_ = 0;       // size of the file as left
};

}  // namespace setup
