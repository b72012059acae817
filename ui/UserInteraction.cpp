/*
 * Holds the process-wide pointer to the installed interaction and the Win32 implementation behind
 * it. Interaction() returns the installed object, or a function-static Win32Interaction when none
 * is installed. SetInteraction swaps the pointer and hands back the old one so a test double can
 * restore it. Both file dialogs fill their structure through MakeOpenFileName and convert the
 * bar-separated filter with DialogFilter; the open dialog splits its returned buffer with
 * SplitMultiSelect.
 */
#include "UserInteraction.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

namespace ui {

namespace {

// Not owned; null means the real interaction is in force.
UserInteraction* installed = nullptr;

// Fills an OPENFILENAMEA from the request; `buffer` receives the chosen name(s).
OPENFILENAMEA MakeOpenFileName(const FileDialogRequest& request, const std::string& filter,
                               std::vector<char>& buffer) {
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    // The OPENFILENAMEA only points into filter and request, so both must live until the dialog
    // returns, as they do in the callers.
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrInitialDir = request.initialDir.empty() ? nullptr : request.initialDir.c_str();
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.lpstrDefExt =
        request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    // Copies at most size - 1 characters, so the buffer keeps a terminating zero; a longer
    // proposed name is cut.
    request.fileName.copy(buffer.data(), buffer.size() - 1);
    return dialog;
}

// A multi-select answer is "folder\0name1\0name2\0\0", or one full path when only one was chosen.
std::vector<std::string> SplitMultiSelect(const std::vector<char>& buffer) {
    std::vector<std::string> parts;
    // Each part starts after the previous part's zero, and the empty string at the double zero
    // ends the loop. For "C:\dir\0a.txt\0b.txt\0\0" the parts are "C:\dir", "a.txt" and "b.txt",
    // giving "C:\dir\a.txt" and "C:\dir\b.txt".
    for (const char* p = buffer.data(); *p; p += parts.back().size() + 1) parts.emplace_back(p);
    if (parts.size() <= 1) return parts;
    std::string folder = parts.front();
    // A drive root such as "C:\" already ends in a backslash, so none is added.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    std::vector<std::string> paths;
    for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
    return paths;
}

}  // namespace

UserInteraction& Interaction() {
    static Win32Interaction real;
    return installed ? *installed : real;
}

UserInteraction* SetInteraction(UserInteraction* replacement) {
    UserInteraction* previous = installed;
    installed = replacement;
    return previous;
}

std::string DialogFilter(const std::string& barSeparated) {
    if (barSeparated.empty()) return std::string();
    std::string filter = barSeparated;
    for (char& c : filter)
        if (c == '|') c = '\0';
    // Each part ends in a zero and the list ends in an empty string, the double zero the common
    // dialogs look for; "A|*.a" becomes "A\0*.a\0\0".
    filter.push_back('\0');
    filter.push_back('\0');
    return filter;
}

int Win32Interaction::MessageBox(HWND owner, const std::string& text, const std::string& caption,
                                 UINT flags) {
    // Qualified: windows.h turns this member's own name into MessageBoxA.
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

std::vector<std::string> Win32Interaction::OpenFileDialog(const FileDialogRequest& request) {
    std::string filter = DialogFilter(request.filter);
    // A multi-select answer holds the folder and every chosen name, so it gets a far larger buffer
    // than a single path.
    std::vector<char> buffer(request.multiSelect ? 64 * 1024 : MAX_PATH * 2, '\0');
    OPENFILENAMEA dialog = MakeOpenFileName(request, filter, buffer);
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (request.multiSelect) dialog.Flags |= OFN_ALLOWMULTISELECT;
    if (!GetOpenFileNameA(&dialog)) return {};
    return SplitMultiSelect(buffer);
}

std::string Win32Interaction::SaveFileDialog(const FileDialogRequest& request) {
    std::string filter = DialogFilter(request.filter);
    std::vector<char> buffer(MAX_PATH * 2, '\0');
    OPENFILENAMEA dialog = MakeOpenFileName(request, filter, buffer);
    // No OFN_FILEMUSTEXIST here, because a save may name a file that does not exist yet.
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameA(&dialog)) return std::string();
    return std::string(buffer.data());
}

namespace {

// Selects the start folder once the browser is up.
int CALLBACK BrowseCallback(HWND browser, UINT message, LPARAM, LPARAM startDir) {
    // startDir is the pointer that browse.lParam carries; TRUE tells the browser it is a path
    // string rather than an item id list.
    if (message == BFFM_INITIALIZED && startDir) {
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, startDir);
    }
    return 0;
}

}  // namespace

std::string Win32Interaction::BrowseForFolder(HWND owner, const std::string& title,
                                              const std::string& startDir) {
    char chosen[MAX_PATH] = {};
    BROWSEINFOA browse = {};
    browse.hwndOwner = owner;
    browse.pszDisplayName = chosen;
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    // My Computer by its folder id, so the root is found on a Windows of any language; where
    // the shell cannot say, the browser starts at the desktop.
    LPITEMIDLIST root = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(owner, CSIDL_DRIVES, &root))) browse.pidlRoot = root;
    browse.lpfn = BrowseCallback;
    browse.lParam = startDir.empty() ? 0 : reinterpret_cast<LPARAM>(startDir.c_str());
    LPITEMIDLIST item = SHBrowseForFolderA(&browse);
    // The root id list is freed only after the modal browser has returned.
    if (root) CoTaskMemFree(root);
    if (!item) return std::string();
    // An item outside the file system has no path, and the result is then empty.
    bool ok = SHGetPathFromIDListA(item, chosen);
    CoTaskMemFree(item);
    return ok ? std::string(chosen) : std::string();
}

bool Win32Interaction::ShellOpen(HWND owner, const std::string& verb, const std::string& target,
                                 const std::string& parameters, const std::string& directory,
                                 int showCommand) {
    HINSTANCE result = ShellExecuteA(owner, verb.empty() ? nullptr : verb.c_str(), target.c_str(),
                                     parameters.empty() ? nullptr : parameters.c_str(),
                                     directory.empty() ? nullptr : directory.c_str(), showCommand);
    // ShellExecute reports success as a value above 32.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

int Win32Interaction::ShowModal(const std::string&, const std::function<int()>& show) {
    return show();
}

}  // namespace ui
