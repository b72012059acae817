/*
 * Wraps a static control as a clickable label with an optional hand cursor and tooltip. Create
 * sets SS_NOTIFY so clicks arrive as STN_CLICKED, which OnCommand turns into OnClick; SetHint
 * creates a tooltip on the first non-empty hint and afterwards only updates or deactivates it.
 */
#include "Label.h"

#include <commctrl.h>

namespace ui {

bool Label::Create(Window& parent, const ControlArgs& args, Alignment alignment, bool wordWrap) {
    // Without SS_NOTIFY the static control sends no STN_CLICKED, and OnClick would never be
    // raised.
    DWORD style = SS_NOTIFY;
    switch (alignment) {
        case Alignment::Left: style |= wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP; break;
        case Alignment::Center: style |= SS_CENTER; break;
        case Alignment::Right: style |= SS_RIGHT; break;
    }
    SetTransparentBackground(true);
    return CreateHandle(WindowKind::Static, parent.Handle(), args, style, 0);
}

LRESULT Label::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning TRUE keeps default processing from putting the arrow cursor back.
    if (message == WM_SETCURSOR && handCursor_) {
        ::SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

namespace {

// The tool of a label: the label's own window, as seen from its parent.
TOOLINFOA ToolOf(HWND label, char* text) {
    TOOLINFOA tool = {};
    // The oldest structure size is one every common-controls version accepts.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // TTF_IDISHWND makes the whole label window the tool, and TTF_SUBCLASS lets the tooltip watch
    // the label's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(label);
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = text;
    return tool;
}

}  // namespace

void Label::SetHint(const std::string& hint) {
    std::string text = hint;
    TOOLINFOA tool = ToolOf(Handle(), &text[0]);
    // No tooltip is created until a hint has text; an empty hint before then does nothing.
    if (!tooltip_) {
        if (hint.empty()) return;
        tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   GetParent(Handle()), nullptr, GetModuleHandleA(nullptr),
                                   nullptr);
        if (!tooltip_) return;
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        return;
    }
    SendMessageA(tooltip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    // An empty hint keeps the tooltip but switches it off; the next non-empty hint switches it on
    // again.
    SendMessageA(tooltip_, TTM_ACTIVATE, hint.empty() ? FALSE : TRUE, 0);
}

std::string Label::Hint() const {
    if (!tooltip_) return "";
    char text[1024] = {};
    TOOLINFOA tool = ToolOf(Handle(), text);
    SendMessageA(tooltip_, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
}

void Label::OnCommand(WORD code) {
    if (code == STN_CLICKED && OnClick) OnClick();
}

}  // namespace ui
