#include "Ctrls.h"

#include <shlwapi.h>

#include <vector>

#include "Gdi.h"
#include "MsgBox.h"
#include "RichEd.h"
#include "TextDirection.h"
#include "TextFile.h"

void SetRichText(ui::RichEdit& box, const std::string& text, int charset) {
    if (IsRightToLeftCharset(charset) && !box.RightToLeft()) box.SetRightToLeft(true);
    PrepareRichText(box.Handle(), text);
}

bool LoadTextFile(ui::RichEdit& box, const std::string& path, int charset) {
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    if (IsRightToLeftCharset(charset)) box.SetRightToLeft(ReadsRightToLeft(text));
    if (LoadsAsPlainText(path)) {
        box.Clear();
        box.AppendText(text);
    } else {
        box.LoadRtf(text);
    }
    box.SetBackground(GetSysColor(COLOR_WINDOW));
    return true;
}

void SetRightToLeftReading(ui::Window& control) {
    HWND handle = control.Handle();
    if (!handle) return;
    const LONG_PTR exStyle = GetWindowLongPtrA(handle, GWL_EXSTYLE);
    SetWindowLongPtrA(handle, GWL_EXSTYLE, exStyle | WS_EX_RTLREADING | WS_EX_RIGHT);
    InvalidateRect(handle, nullptr, TRUE);
}

namespace {

BOOL CALLBACK ApplyToChild(HWND child, LPARAM charset) {
    if (ui::Window* control = ui::Window::FromHandle(child)) {
        control->SetFontCharset(static_cast<BYTE>(charset));
    }
    return TRUE;
}

}  // namespace

void ApplyFontCharset(ui::Window& window, int charset) {
    // The controls were given the form's font when they were made; each gets its own copy
    // (keeping its style) before the form lets go of the font they share.
    EnumChildWindows(window.Handle(), ApplyToChild, charset);
    window.SetFontCharset(static_cast<BYTE>(charset));
}

void SetCompactPath(ui::Window& label, const std::string& path) {
    std::vector<char> text(path.begin(), path.end());
    text.resize(path.size() + MAX_PATH + 1, '\0');
    {
        ui::WindowDc dc(label.Handle());
        ui::SelectObjectScope font(dc.Dc(), label.CurrentFont());
        PathCompactPathA(dc.Dc(), text.data(), static_cast<UINT>(label.Width()));
    }
    label.SetCaption(text.data());
}

void AddHoverUnderline(ui::Window& box) {
    ui::Window* target = &box;
    box.OnMouseEnter = [target] { target->SetFontStyle(false, true); };
    box.OnMouseLeave = [target] { target->SetFontStyle(false, false); };
}
