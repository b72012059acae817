/*
 * Fills rich-edit controls from markup text. RenderBoldMarkup appends plain runs at the end of the
 * control and records where each bold stretch lands, using the control's own length. It bolds the
 * stretches once all text is in. PrepareRichText wraps that with font sizing and label-like
 * styling, switching read-only off while writing and on again afterwards. MakeRightToLeftRichEdit
 * rebuilds a control with right-to-left styles and points the caller's handle at the copy.
 */
#include "RichEd.h"

#include <richedit.h>

#include <utility>
#include <vector>

#include "MsgBoxText.h"
#include "Utils.h"

namespace installer {

namespace {

// Character positions as the control counts them (a line break is one character).
LONG TextLength(HWND edit) {
    GETTEXTLENGTHEX request = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    return static_cast<LONG>(
        SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0));
}

// Collapsing the selection to the end (-1, -1) and replacing it makes each call an append; an
// empty text sends nothing.
void AppendText(HWND edit, const std::string& text) {
    if (text.empty()) return;
    CHARRANGE end = {-1, -1};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void MakeBold(HWND edit, LONG start, LONG length) {
    CHARRANGE range = {start, start + length};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = CFE_BOLD;
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void SetFontPoints(HWND edit, int points) {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    format.dwMask = CFM_SIZE;
    // yHeight is in twips, 20 per point, so 7 points gives 140.
    format.yHeight = points * 20;
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

int ScreenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Deletes everything up to and including the tag found at position at in both strings.
void CutThrough(std::string& text, std::string& upper, size_t at, size_t tagLength) {
    // Both strings shrink by the same count, which keeps upper aligned with text so that positions
    // found in upper index text.
    text.erase(0, at + tagLength);
    upper.erase(0, at + tagLength);
}

}  // namespace

void RenderBoldMarkup(HWND edit, const std::string& source) {
    std::string text = source;
    // Tags are searched in the uppercased copy so "<b>" matches too, while text keeps the original
    // case for output.
    std::string upper = UpperText(source);
    std::vector<std::pair<LONG, LONG>> stretches;
    for (bool found = true; found;) {
        found = false;
        size_t open = upper.find("<B>");
        if (open != std::string::npos) {
            AppendText(edit, text.substr(0, open));
            CutThrough(text, upper, open, 3);
            found = true;
        }
        size_t close = upper.find("</B>");
        if (close != std::string::npos) {
            // The length is measured before appending, so the stretch covers just the appended
            // run. For "a<B>bc</B>d": "a" is appended, then start is 1, "bc" is appended and the
            // stretch is (1, 2); "d" follows after the loop.
            LONG start = TextLength(edit);
            AppendText(edit, text.substr(0, close));
            CutThrough(text, upper, close, 4);
            if (stretches.size() < kMaxBoldStretches)
                stretches.emplace_back(start, TextLength(edit) - start);
            found = true;
        }
    }
    AppendText(edit, text);
    // The recorded positions stay valid because nothing is inserted before a stretch after it was
    // measured.
    for (const auto& stretch : stretches) MakeBold(edit, stretch.first, stretch.second);
    // Leave no stretch selected: a focused control would show it highlighted.
    CHARRANGE start = {0, 0};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
}

void PrepareRichText(HWND edit, const std::string& text) {
    // Above 96 pixels per inch, all text in the control is set to 7 points.
    if (ScreenPixelsPerInch() > 96) SetFontPoints(edit, 7);
    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    SetWindowTextA(edit, "");
    RenderBoldMarkup(edit, ExpandEscapes(text));

    SendMessageA(edit, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
    LONG_PTR style = GetWindowLongPtrA(edit, GWL_STYLE);
    // The removed border and tab-stop styles, and the client edge below, take visible effect once
    // SetWindowPos with SWP_FRAMECHANGED recomputes the frame.
    SetWindowLongPtrA(edit, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_BORDER | WS_TABSTOP));
    LONG_PTR exStyle = GetWindowLongPtrA(edit, GWL_EXSTYLE);
    SetWindowLongPtrA(edit, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
}

void MakeRightToLeftRichEdit(HWND& edit, int charset) {
    if (!IsRightToLeftCharset(charset)) return;
    HWND parent = GetParent(edit);
    RECT bounds = {};
    GetWindowRect(edit, &bounds);
    // GetWindowRect gives screen coordinates; mapping the RECT's two corners gives the
    // parent-client position that CreateWindowEx expects for a child.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    char className[64] = {};
    GetClassNameA(edit, className, sizeof className);
    DWORD style = static_cast<DWORD>(GetWindowLongPtrA(edit, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(edit, GWL_EXSTYLE));
    exStyle |= WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    // One extra character holds the terminator GetWindowTextA writes; the string is then cut to
    // the count it returns.
    std::string text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(edit, &text[0], static_cast<int>(text.size()))));

    HWND replacement = CreateWindowExA(
        exStyle, className, "", style, bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(edit))),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(edit, GWLP_HINSTANCE)), nullptr);
    // When creation fails, the original control and the caller's handle stay unchanged.
    if (!replacement) return;
    SendMessageA(replacement, WM_SETFONT, SendMessageA(edit, WM_GETFONT, 0, 0), FALSE);
    SetWindowTextA(replacement, text.c_str());
    SendMessageA(replacement, EM_SETREADONLY, (style & ES_READONLY) != 0, 0);
    // The copy takes the old control's place in the tab order.
    SetWindowPos(replacement, edit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(edit);
    // The caller's handle now names the copy, since the old control was destroyed above.
    edit = replacement;
}

}  // namespace installer
