/*
 * Finds package files the way Windows does, regardless of letter case, on a file system that may
 * be case-sensitive. Resolve splits a name on "\" or "/" and walks it one part at a time through
 * FindEntry, which starts from the package directory. The public queries resolve first and then
 * ask std::filesystem, using error codes instead of exceptions. An unresolved part makes each of
 * them answer false or 0.
 */
#include "PackageDir.h"

#include <filesystem>
#include <system_error>

#include "TextFile.h"
#include "Utils.h"

using namespace installer;

namespace fs = std::filesystem;

namespace {

// The entry of `dir` named `part`, letter case ignored; "" when there is none.
fs::path FindEntry(const fs::path& dir, const std::string& part) {
    std::error_code error;
    const fs::path exact = dir / part;
    // The exact spelling is tried first. Only when it is absent is the directory listed to find an
    // entry whose name differs in case.
    if (fs::exists(exact, error)) return exact;
    // A listing error ends the scan, and the part counts as absent.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (EqualText(it->path().filename().string(), part)) return it->path();
    }
    return {};
}

}  // namespace

bool TPackageDir::Readable() const {
    std::error_code error;
    return fs::is_directory(dir_, error);
}

std::string TPackageDir::Resolve(const std::string& name) const {
    fs::path path = dir_;
    std::string part;
    // A trailing separator is appended so that the last part is flushed through FindEntry like the
    // others.
    const std::string text = name + "\\";
    for (char c : text) {
        if (c != '\\' && c != '/') {
            part += c;
            continue;
        }
        // Empty parts and "." are skipped, so "Pages//a.htm" and ".\a.htm" both resolve. An empty
        // name resolves to the package directory itself.
        if (part.empty() || part == ".") {
            part.clear();
            continue;
        }
        path = FindEntry(path, part);
        if (path.empty()) return "";
        part.clear();
    }
    return path.string();
}

bool TPackageDir::HasFile(const std::string& name) const {
    const std::string path = Resolve(name);
    std::error_code error;
    // A blank name never counts as a file, even though Resolve returns a path for it.
    return !path.empty() && !TrimText(name).empty() && fs::is_regular_file(path, error);
}

bool TPackageDir::HasDirectory(const std::string& name) const {
    const std::string path = Resolve(name);
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool TPackageDir::ReadFile(const std::string& name, std::string& text) const {
    const std::string path = Resolve(name);
    if (path.empty()) return false;
    return ReadTextFile(path, text);
}

long long TPackageDir::FileTime(const std::string& name) const {
    const std::string path = Resolve(name);
    std::error_code error;
    if (path.empty()) return 0;
    const auto time = fs::last_write_time(path, error);
    // The value is the file clock's raw tick count, so it is comparable only with other values
    // returned by this method.
    return error ? 0 : static_cast<long long>(time.time_since_epoch().count());
}
