/*
 * Answers every interaction without a person. DefaultButton picks the button that Enter would
 * press from the MB_ type and default-button bits, and ButtonName turns it into the text that Tell
 * hands to the sink. File and folder dialogs report "Cancel". The constructor installs the object
 * through SetInteraction and the destructor reinstates whatever it replaced. ShellOpen is passed
 * on to a real Win32Interaction member.
 */
#include "UnattendedInteraction.h"

#include "Form.h"

namespace ui {

namespace {

// The buttons of each MB_ set, left to right as the box shows them.
std::vector<int> ButtonSet(UINT flags) {
    // Any type value not listed here, MB_OK included, has the single OK button.
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        default: return {IDOK};
    }
}

}  // namespace

int DefaultButton(UINT flags) {
    const std::vector<int> buttons = ButtonSet(flags);
    // MB_DEFBUTTON1 to MB_DEFBUTTON4 give 0 to 3. MB_YESNO | MB_DEFBUTTON2 yields index 1, which
    // is IDNO; MB_OKCANCEL | MB_DEFBUTTON3 yields index 2, past the end of the set, so IDOK.
    const size_t index = (flags & MB_DEFMASK) >> 8;   // MB_DEFBUTTON2 is 0x100
    return index < buttons.size() ? buttons[index] : buttons.front();
}

std::string ButtonName(int button) {
    switch (button) {
        case IDOK: return "OK";
        case IDCANCEL: return "Cancel";
        case IDABORT: return "Abort";
        case IDRETRY: return "Retry";
        case IDIGNORE: return "Ignore";
        case IDYES: return "Yes";
        case IDNO: return "No";
        case IDTRYAGAIN: return "Try Again";
        case IDCONTINUE: return "Continue";
        default: return std::to_string(button);
    }
}

UnattendedInteraction::UnattendedInteraction(Sink sink)
    : previous_(SetInteraction(this)), sink_(std::move(sink)) {}

UnattendedInteraction::~UnattendedInteraction() { SetInteraction(previous_); }

void UnattendedInteraction::Tell(const std::string& kind, const std::string& caption,
                                 const std::string& text, const std::string& answer) {
    // An empty sink drops the record; the answer returned to the caller is the same either way.
    if (sink_) sink_({kind, caption, text, answer});
}

int UnattendedInteraction::MessageBox(HWND, const std::string& text, const std::string& caption,
                                      UINT flags) {
    const int button = DefaultButton(flags);
    Tell("MessageBox", caption, text, ButtonName(button));
    return button;
}

std::vector<std::string> UnattendedInteraction::OpenFileDialog(const FileDialogRequest& request) {
    // The proposed file name goes in the text field, since a file dialog has no message text.
    Tell("OpenFileDialog", request.title, request.fileName, "Cancel");
    return {};
}

std::string UnattendedInteraction::SaveFileDialog(const FileDialogRequest& request) {
    Tell("SaveFileDialog", request.title, request.fileName, "Cancel");
    return std::string();
}

std::string UnattendedInteraction::BrowseForFolder(HWND, const std::string& title,
                                                   const std::string& startDir) {
    Tell("BrowseForFolder", title, startDir, "Cancel");
    return std::string();
}

bool UnattendedInteraction::ShellOpen(HWND owner, const std::string& verb,
                                      const std::string& target, const std::string& parameters,
                                      const std::string& directory, int showCommand) {
    return shell_.ShellOpen(owner, verb, target, parameters, directory, showCommand);
}

int UnattendedInteraction::ShowModal(const std::string& name, const std::function<int()>&) {
    Tell("ShowModal", name, "", ButtonName(IDCANCEL));
    // Logged as "Cancel", and mrCancel is returned without calling show, so no window is created.
    return mrCancel;
}

}  // namespace ui
