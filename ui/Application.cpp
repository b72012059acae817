/*
 * Runs the program's message loop and keeps the state that one run shares: the main form, the
 * terminated flag and the help file. Loop hands Terminate to the main form, so that closing the
 * form posts the quit message, and registers MainWindow as the owner of the exception dialog. Both
 * are undone when the loop ends.
 */
#include "Application.h"

#include "ExceptionDialog.h"
#include "Form.h"
#include "UserInteraction.h"

namespace ui {

Form* Application::mainForm_ = nullptr;
bool Application::terminated_ = false;
std::string Application::helpFile_;

int Application::Run(Form& mainForm) { return Loop(mainForm, true); }

int Application::RunHidden(Form& mainForm) { return Loop(mainForm, false); }

int Application::Loop(Form& mainForm, bool show) {
    mainForm_ = &mainForm;
    terminated_ = false;
    // Form::Close calls this after hiding the main form, and that ends the loop below.
    mainForm.SetMainForm(&Application::Terminate);
    SetExceptionOwner(&MainWindow);
    if (show) {
        mainForm.Show();
    } else {
        // RunHidden raises the same handlers that Show would, but leaves the window hidden.
        if (mainForm.OnBeforeShow) mainForm.OnBeforeShow();
        if (mainForm.OnShow) mainForm.OnShow();
    }
    // Runs until the quit message itself arrives, so that none is left behind for a message
    // box shown after the loop.
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
    mainForm_ = nullptr;
    SetExceptionOwner(nullptr);
    mainForm.SetMainForm(nullptr);
    // GetMessageA returns -1 on error, which also ends the loop; the exit code is then 0.
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

void Application::Dispatch(MSG& message) {
    // Tab and arrow keys move between the controls of our forms as in a dialog.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // Only messages for a window inside one of our forms go through dialog navigation, and a
    // message handled there is not dispatched again.
    if (root && Form::IsForm(root) && IsDialogMessageA(root, &message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void Application::ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            // The quit message taken here would never reach GetMessageA in Loop, so it is posted
            // again with the same code.
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop of Run()
            return;
        }
        Dispatch(message);
    }
}

void Application::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

std::string Application::ExeName() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

std::string Application::ExeDir() {
    std::string path = ExeName();
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Application::Title() { return ExceptionCaption(); }

void Application::SetTitle(const std::string& title) { SetExceptionCaption(title); }

HWND Application::MainWindow() { return mainForm_ ? mainForm_->Handle() : nullptr; }

bool Application::HelpContents(HWND owner) {
    if (helpFile_.empty()) return false;
    std::string path = helpFile_;
    // "C:\\x.chm" and "\\\\server\\x.chm" count as absolute; "help\\x.chm" becomes ExeDir() +
    // "\\help\\x.chm".
    bool absolute = path.size() > 1 && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    if (!absolute) path = ExeDir() + "\\" + path;
    return Interaction().ShellOpen(owner, "open", path, "", ExeDir(), SW_SHOWNORMAL);
}

void Application::ShowException(const std::string& message) { ShowExceptionDialog(message); }

void Application::HandleException() { HandleCurrentException(); }

}  // namespace ui
