#include "Ctrls.h"

#include <richedit.h>
#include <shlwapi.h>

#include <vector>

#include "Gdi.h"
#include "MsgBox.h"
#include "RichEd.h"
#include "TextDirection.h"
#include "TextFile.h"

namespace setup {

using namespace installer;

void SetRichText(ui::RichEdit& box, const std::string& text, int charset) {
    if (IsRightToLeftCharset(charset) && !box.RightToLeft()) box.SetRightToLeft(true);
    PrepareRichText(box.Handle(), text);
}

namespace {

// The box's text in the ANSI code page of the character set (1255 Hebrew, 1256 Arabic): what
// the reader sees, whatever the file's markup and the system's own code page.
std::string ShownText(const ui::RichEdit& box, int charset) {
    GETTEXTLENGTHEX lengthOf = {GTL_NUMBYTES | GTL_PRECISE, charset == 178 ? 1256u : 1255u};
    const LRESULT length =
        SendMessageA(box.Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthOf), 0);
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GETTEXTEX get = {static_cast<DWORD>(text.size()), GT_DEFAULT, lengthOf.codepage, nullptr,
                     nullptr};
    const LRESULT copied = SendMessageA(box.Handle(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                        reinterpret_cast<LPARAM>(&text[0]));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace

bool LoadTextFile(ui::RichEdit& box, const std::string& path, int charset) {
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    const bool plain = LoadsAsPlainText(path);
    if (plain) {
        box.Clear();
        box.AppendText(text);
    } else {
        box.LoadRtf(text);
    }
    // The direction follows the letters the reader sees; rich text carries them as escapes.
    if (IsRightToLeftCharset(charset))
        box.SetRightToLeft(ReadsRightToLeft(plain ? text : ShownText(box, charset)));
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

}  // namespace setup
