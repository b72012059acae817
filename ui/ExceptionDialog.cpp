/*
 * Shows an escaped exception in an error box. The caption and ownerOf are set by the Application
 * layer and read again each time a dialog is shown.
 */
#include "ExceptionDialog.h"

#include <cctype>
#include <exception>

#include "UserInteraction.h"

namespace ui {

namespace {

std::string caption;
HWND (*ownerOf)() = nullptr;

}  // namespace

std::string ExceptionCaption() {
    if (!caption.empty()) return caption;
    char path[MAX_PATH] = {};
    std::string name(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    // "C:\\Tools\\app.exe" gives "app"; only the last dot is removed, so "a.b.exe" gives "a.b".
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

void SetExceptionCaption(const std::string& text) { caption = text; }

void SetExceptionOwner(HWND (*owner)()) { ownerOf = owner; }

void ShowExceptionDialog(const std::string& message) {
    std::string text = message.empty() ? "An unexpected error occurred" : message;
    // "Disk full" becomes "Disk full.", while "Failed!" stays as it is.
    if (std::isalnum(static_cast<unsigned char>(text.back()))) text += '.';
    HWND owner = ownerOf ? ownerOf() : nullptr;
    Interaction().MessageBox(owner, text, ExceptionCaption(), MB_OK | MB_ICONSTOP);
}

void HandleCurrentException() {
    try {
        // Rethrows the exception being handled, so this must run inside a catch block.
        throw;
    } catch (const std::exception& error) {
        ShowExceptionDialog(error.what());
    } catch (...) {
        ShowExceptionDialog("Unknown exception");
    }
}

}  // namespace ui
