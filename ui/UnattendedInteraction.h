#pragma once
// The interaction of a run that nobody attends (a deployment tool under a service account):
// nothing waits for a person. Every message box takes its default button without being shown,
// every modal window of ours is dismissed as its close box would, and file and folder dialogs
// are cancelled; each answer is handed to a sink (the program's log). The shell still opens
// what it is asked to open.
#include <functional>
#include <string>

#include "UserInteraction.h"

namespace ui {

// One question answered without being shown.
struct UnattendedAnswer {
    std::string kind;      // "MessageBox", "ShowModal", "OpenFileDialog", ...
    std::string caption;   // the box's caption, the dialog's title or name
    std::string text;      // the box's text as it would have been shown
    std::string answer;    // the button taken ("OK", "Yes", ...), "Cancel" for a dialog
};

class UnattendedInteraction : public UserInteraction {
public:
    using Sink = std::function<void(const UnattendedAnswer&)>;

    // Installs itself as the interaction in force; the destructor restores the previous one.
    // `sink` may be empty.
    explicit UnattendedInteraction(Sink sink);
    ~UnattendedInteraction() override;
    UnattendedInteraction(const UnattendedInteraction&) = delete;
    UnattendedInteraction& operator=(const UnattendedInteraction&) = delete;

    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   UINT flags) override;
    std::vector<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;
    std::string BrowseForFolder(HWND owner, const std::string& title,
                                const std::string& startDir) override;
    bool ShellOpen(HWND owner, const std::string& verb, const std::string& target,
                   const std::string& parameters, const std::string& directory,
                   int showCommand) override;
    // Returns mrCancel without running `show`.
    int ShowModal(const std::string& name, const std::function<int()>& show) override;

private:
    void Tell(const std::string& kind, const std::string& caption, const std::string& text,
              const std::string& answer);

    UserInteraction* previous_;
    Sink sink_;
    Win32Interaction shell_;
};

// The button a message box with these flags takes when Enter is pressed: the one that
// MB_DEFBUTTON1 ... MB_DEFBUTTON4 picks from its button set, the first when the set has fewer
// (IDOK, IDYES, IDCANCEL, ...).
int DefaultButton(UINT flags);
// The name of a button as a person reads it: "OK", "Cancel", "Yes", "No", "Abort", "Retry",
// "Ignore", "Try Again", "Continue"; the number for any other.
std::string ButtonName(int button);

}  // namespace ui
