/*
 * Shows the installer's two families of message boxes through ui::Interaction(). Top-level boxes
 * are forced to the foreground and followed by a short message-pumping wait; application boxes are
 * owned by the active window and process pending messages after they close.
 */
#include "MsgBox.h"

#include "MsgBoxText.h"
#include "UserInteraction.h"
#include "Wait.h"

namespace installer {

namespace {

const UINT kTopFlags = MB_TOPMOST | MB_SETFOREGROUND | MB_TASKMODAL;  // 0x52000
const UINT kRightToLeftFlags = MB_RIGHT | MB_RTLREADING;                // 0x180000

int AppBox(const std::string& caption, const std::string& text, UINT flags) {
    // The body is reformatted by AppBoxBody before it is shown.
    const int button =
        ui::Interaction().MessageBox(GetActiveWindow(), AppBoxBody(text), caption, flags);
    ProcessMessages();
    return button;
}

}  // namespace

int TopMessageBox(HWND owner, const std::string& caption, const std::string& text, UINT flags) {
    // A null owner becomes the desktop window; the caller's flags are kept and the top flags are
    // added to them.
    const int button = ui::Interaction().MessageBox(owner ? owner : GetDesktopWindow(),
                                                    TopBoxBody(text), caption, flags | kTopFlags);
    WaitPumping(100);
    return button;
}

int TopErrorBox(HWND owner, const std::string& text) {
    return TopMessageBox(owner, "Error", text, MB_ICONERROR);
}

void ErrorBox(const std::string& text) { AppBox("Error", text, MB_ICONERROR); }


void CaptionErrorBox(const std::string& caption, const std::string& text, int charset) {
    AppBox(caption, text, MB_ICONERROR | (IsRightToLeftCharset(charset) ? kRightToLeftFlags : 0));
}

void AttentionBox(const std::string& text) { AppBox("Attention", text, MB_ICONWARNING); }

bool ConfirmBox(const std::string& text, UINT flags) {
    const int button = AppBox("Confirm", text, flags);
    // Any other result, such as Cancel or No, counts as a refusal.
    return button == IDOK || button == IDYES;
}

bool ConfirmYesNo(const std::string& text) { return ConfirmBox(text, MB_YESNO | MB_ICONQUESTION); }

bool ConfirmOkCancel(const std::string& text) {
    return ConfirmBox(text, MB_OKCANCEL | MB_ICONQUESTION);
}

}  // namespace installer
