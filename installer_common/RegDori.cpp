// Shortcuts in the shell folders: shell links and Internet shortcut files.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <fstream>

#include "Files.h"
#include "Handles.h"
#include "RegKey.h"
#include "RegOp.h"
#include "MsgBox.h"
#include "Utils.h"
#include "VerText.h"

namespace installer {

namespace {

// The leading backslash is skipped by ReadFolderValue, which opens the key at kShellFoldersKey +
// 1.
const char kShellFoldersKey[] =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// ShellFolderPath indexes this table by the kind itself after its range check, so the order of the
// entries must follow the kind numbers.
const char* const kFolderValueNames[] = {"Desktop", "Start Menu", "Programs",
                                         "Startup", "Personal",   "Sendto"};

// Owns one COM reference, released once on destruction; copying is deleted so that it cannot be
// released twice.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (pointer_) pointer_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return pointer_; }
    T* Get() const { return pointer_; }
    // Hands the pointer's address to a creating or querying call. It does not release a pointer
    // already held, so it is used only on an empty ComPtr.
    void** Out() { return reinterpret_cast<void**>(&pointer_); }

private:
    T* pointer_ = nullptr;
};

bool ReadFolderValue(HKEY root, const std::string& name, std::string& folder) {
    RegKey key;
    if (!key.Open(root, kShellFoldersKey + 1, KEY_READ)) return false;
    char buffer[MAX_PATH * 2] = {};
    // One byte less than the buffer leaves a zero at the end even when a value has no terminator
    // of its own. Only string types count as found; REG_EXPAND_SZ text comes back unexpanded.
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    bool found = RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS &&
                 (type == REG_SZ || type == REG_EXPAND_SZ);
    if (found) folder = buffer;
    return found;
}

void WriteInternetShortcut(const std::string& path, const std::string& target,
                           const std::string& workDir, const std::string& iconFile,
                           int iconIndex) {
    // Internet shortcut files are INI-style text with CRLF line ends. The icon lines are written
    // only together with an icon file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "[InternetShortcut]\r\n" << "URL=" << target << "\r\n";
    if (!iconFile.empty())
        file << "IconFile=" << iconFile << "\r\n" << "IconIndex=" << iconIndex << "\r\n";
    if (!workDir.empty()) file << "WorkingDirectory=" << workDir << "\r\n";
}

void WriteShellLink(const std::string& path, const std::string& target,
                    const std::string& parameters, const std::string& workDir,
                    const std::string& iconFile, int iconIndex, int show) {
    ComSession com;
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                link.Out())))
        return;
    link->SetArguments(parameters.c_str());
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(workDir.c_str());
    link->SetShowCmd(show);
    if (!iconFile.empty()) link->SetIconLocation(iconFile.c_str(), iconIndex);
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out()))) return;
    // One wide character per ANSI byte is the most a conversion can produce, so path.size() + 1
    // includes room for the terminator.
    std::wstring widePath(path.size() + 1, L'\0');
    int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &widePath[0],
                                     static_cast<int>(widePath.size()));
    if (length > 0) file->Save(widePath.c_str(), TRUE);
}

}  // namespace

std::string ShellFolderPath(int kind, bool allUsers) {
    if (kind < kDoriDesktop || kind > kDoriSendTo) return "";
    HKEY root = allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    std::string name = kFolderValueNames[kind];
    std::string folder;
    // Falls back to the value named "common " plus the folder name under the same root. The result
    // is "" for an unknown kind or when neither value exists.
    if (!ReadFolderValue(root, name, folder)) ReadFolderValue(root, "common " + name, folder);
    return folder;
}

std::string CreateDori(int kind, const std::string& subFolder, bool allUsers,
                       const std::string& name, const std::string& target,
                       const std::string& parameters, const std::string& workDir,
                       const std::string& iconFile, int iconIndex, int show) {
    const std::string shellFolder = ShellFolderPath(kind, allUsers);
    if (shellFolder.empty()) return "";
    const std::string folder = DoriFolderPath(shellFolder, subFolder);
    // A failure here only shows an error box; the shortcut is still written and the recorded path
    // is still returned.
    if (!ForceDirectories(folder))
        ErrorBox(folder + "\\n\\nUnable to create Dori Directory!\\n(RegOp.CreateDori)");

    // URL targets become .url files written as text; all other targets become .lnk shell links
    // through COM.
    if (IsUrl(target)) {
        WriteInternetShortcut(folder + "\\" + name + ".url", target, workDir, iconFile, iconIndex);
    } else {
        WriteShellLink(folder + "\\" + name + ".lnk", target, parameters, workDir, iconFile,
                       iconIndex, show);
    }
    return DoriRecordedPath(kind, shellFolder, subFolder, name, target);
}

}  // namespace installer
