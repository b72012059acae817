#pragma once
// The files of a package directory as Setup sees them: names are given the Windows way
// ("Pages\index.htm") and found ignoring letter case, as Windows (and Wine) find them. Pure
// standard C++: no windows.h.
#include <string>

class TPackageDir {
public:
    explicit TPackageDir(std::string dir) : dir_(std::move(dir)) {}

    const std::string& Dir() const { return dir_; }
    // Whether the directory exists and can be listed.
    bool Readable() const;
    // The file `name` (relative, "\" or "/" separated) exists in the package.
    bool HasFile(const std::string& name) const;
    bool HasDirectory(const std::string& name) const;
    // The whole file; false when it cannot be read.
    bool ReadFile(const std::string& name, std::string& text) const;
    // The last-write time of the file in the package, 0 when unknown.
    long long FileTime(const std::string& name) const;

private:
    // The path of `name` on this system with each part matched ignoring case; "" when a part
    // is not there.
    std::string Resolve(const std::string& name) const;
    std::string dir_;
};
