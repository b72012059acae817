#pragma once
// Where the system-operation tests find the programs and libraries of fixtures/.
#include <windows.h>

#include <string>

#include "scratch_dir.h"

namespace opstest {

inline std::string Fixture(const std::string& fileName) {
    return testsupport::BinaryPath("tests/installer_common/fixtures/" + fileName);
}

// Copies a fixture into the folder under a name of the test's choosing; the copy's path.
inline std::string CopyFixture(const std::string& fileName, const std::string& folder,
                               const std::string& copyName) {
    std::string copy = folder + "\\" + copyName;
    CopyFileA(Fixture(fileName).c_str(), copy.c_str(), FALSE);
    return copy;
}

inline bool HkcuKeyExists(const std::string& subKey) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

inline const char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Points one shell-folder value at a folder of the test and restores it afterwards.
class ShellFolderOverride {
public:
    ShellFolderOverride(HKEY root, const std::string& name, const std::string& folder)
        : root_(root), name_(name) {
        RegCreateKeyExA(root, kShellFolders, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                        nullptr);
        char buffer[1024] = {};
        DWORD size = sizeof buffer;
        existed_ = RegQueryValueExA(key_, name.c_str(), nullptr, &type_,
                                    reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
        original_.assign(buffer, size);
        RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>(folder.size() + 1));
    }
    ~ShellFolderOverride() {
        if (existed_)
            RegSetValueExA(key_, name_.c_str(), 0, type_,
                           reinterpret_cast<const BYTE*>(original_.data()),
                           static_cast<DWORD>(original_.size()));
        else
            RegDeleteValueA(key_, name_.c_str());
        RegCloseKey(key_);
    }

private:
    HKEY root_;
    std::string name_;
    HKEY key_ = nullptr;
    bool existed_ = false;
    DWORD type_ = REG_SZ;
    std::string original_;
};

}  // namespace opstest
