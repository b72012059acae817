/*
 * Wraps Win32 windows in Window objects by registering one class per WindowKind. Our own classes
 * fall back on DefWindowProcA, while superclasses of standard controls keep the control's
 * procedure as the base. CreateWindowExA passes the object's pointer, which Procedure stores in
 * the window's user data at WM_NCCREATE and clears at WM_NCDESTROY. In between, every message goes
 * to the virtual HandleMessage, which reflects WM_COMMAND, WM_NOTIFY and the colour messages to
 * the sending control's object. FromHandle finds such an object only for windows of this process
 * and of our classes. Caption, bounds, visibility and the like check hwnd_ first, and do nothing
 * or return empty or zero before a handle exists.
 */
#include "Window.h"

#include <commctrl.h>
#include <richedit.h>

#include <map>
#include <stdexcept>

#include "ControlName.h"
#include "ExceptionDialog.h"

namespace ui {

ControlArgs At(const std::string& name, int left, int top, int width, int height,
               const std::string& caption) {
    ControlArgs args;
    args.name = name;
    args.left = left;
    args.top = top;
    args.width = width;
    args.height = height;
    args.caption = caption;
    return args;
}

namespace {

struct ClassInfo {
    const char* name;   // our class
    // A null base means DefWindowProcA is the fallback.
    const char* base;   // the standard class it wraps; null for our own
};

ClassInfo InfoOf(WindowKind kind) {
    switch (kind) {
        case WindowKind::Form: return {"KorvanForm", nullptr};
        case WindowKind::Container: return {"KorvanContainer", nullptr};
        case WindowKind::Message: return {"KorvanMessage", nullptr};
        case WindowKind::Button: return {"KorvanButton", "BUTTON"};
        case WindowKind::Static: return {"KorvanStatic", "STATIC"};
        case WindowKind::Edit: return {"KorvanEdit", "EDIT"};
        case WindowKind::ComboBox: return {"KorvanComboBox", "COMBOBOX"};
        case WindowKind::UpDown: return {"KorvanUpDown", UPDOWN_CLASSA};
        case WindowKind::TabControl: return {"KorvanTabControl", WC_TABCONTROLA};
        case WindowKind::ListView: return {"KorvanListView", WC_LISTVIEWA};
        case WindowKind::ProgressBar: return {"KorvanProgressBar", PROGRESS_CLASSA};
        case WindowKind::RichEdit: return {"KorvanRichEdit", RICHEDIT_CLASSA};
    }
    // Reached only for a value outside the enumerators.
    throw std::logic_error("unknown window kind");
}

// The procedure each of our classes falls back on, by class name. Filled once per class
// on the window thread before its first window exists.
std::map<std::string, WNDPROC>& BaseProcedures() {
    // Keyed by our class name. A name present here marks the class as registered and as ours,
    // which IsOurClass and BaseProcedureOf rely on.
    static std::map<std::string, WNDPROC> procedures;
    return procedures;
}

void LoadControlLibraries(WindowKind kind) {
    static bool commonControls = false;
    // The flag is set only when InitCommonControlsEx succeeds, so a failed call is tried again
    // with the next new class.
    if (!commonControls) {
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_WIN95_CLASSES | ICC_TAB_CLASSES |
                                                      ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS |
                                                      ICC_LISTVIEW_CLASSES};
        commonControls = InitCommonControlsEx(&init) != FALSE;
    }
    if (kind == WindowKind::RichEdit) {
        // The static loads the rich-edit library once, with the first rich-edit class, so that
        // GetClassInfoExA can find the library's class.
        static HMODULE richEdit = LoadLibraryA("riched20.dll");
        (void)richEdit;
    }
}

// Registers our class for `kind` once; returns its procedure to fall back on, null on failure.
WNDPROC EnsureClass(WindowKind kind, WNDPROC procedure) {
    ClassInfo info = InfoOf(kind);
    auto& procedures = BaseProcedures();
    auto known = procedures.find(info.name);
    // A class is registered once; later windows of that kind reuse the stored fallback.
    if (known != procedures.end()) return known->second;

    LoadControlLibraries(kind);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    WNDPROC base = DefWindowProcA;
    if (info.base) {
        // Superclassing: the standard class's settings are copied, and its procedure is kept as
        // the fallback and replaced by ours. When the class cannot be found the result is null,
        // and CreateHandle fails.
        if (!GetClassInfoExA(nullptr, info.base, &windowClass)) return nullptr;
        base = windowClass.lpfnWndProc;
        windowClass.cbSize = sizeof windowClass;
    } else {
        windowClass.style = CS_DBLCLKS;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        // System-colour brushes are given as the colour index plus one.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        // A Form takes the executable's icon resource with id 1, or the standard application icon
        // when that cannot be loaded.
        windowClass.hIcon = kind == WindowKind::Form ? LoadIcon(instance, MAKEINTRESOURCE(1))
                                                     : nullptr;
        if (kind == WindowKind::Form && !windowClass.hIcon)
            windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    }
    // Cleared so our class is registered as local to this program even when the copied standard
    // class was global.
    windowClass.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    windowClass.hInstance = instance;
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = info.name;
    if (!RegisterClassExA(&windowClass)) return nullptr;
    // Stored only after registration succeeds, so a failed registration is tried again on the next
    // call.
    procedures[info.name] = base;
    return base;
}

WNDPROC BaseProcedureOf(HWND window) {
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    auto& procedures = BaseProcedures();
    auto known = procedures.find(className);
    // A class not registered here falls back on DefWindowProcA.
    return known == procedures.end() ? DefWindowProcA : known->second;
}

bool IsOurClass(HWND window) {
    char className[64] = {};
    if (!GetClassNameA(window, className, sizeof className)) return false;
    // Windows of other classes, standard controls included, are not ours even inside this process.
    return BaseProcedures().count(className) != 0;
}

}  // namespace

Window::~Window() { DestroyHandle(); }

void Window::DestroyHandle() {
    // hwnd_ is cleared in WM_NCDESTROY, so a window that is already destroyed is not destroyed
    // again.
    if (hwnd_) DestroyWindow(hwnd_);
}

bool Window::CreateHandle(WindowKind kind, HWND parent, const ControlArgs& args, DWORD style,
                          DWORD exStyle) {
    // Registers the class on first use with Procedure as its procedure; baseProcedure_ receives
    // the messages that HandleMessage does not take.
    baseProcedure_ = EnsureClass(kind, &Window::Procedure);
    if (!baseProcedure_) return false;
    name_ = args.name;
    // A message-only window has HWND_MESSAGE as parent but must not get WS_CHILD.
    if (parent && kind != WindowKind::Message) style |= WS_CHILD;
    if (args.visible) style |= WS_VISIBLE;
    if (!args.enabled) style |= WS_DISABLED;
    // The last argument passes this to WM_NCCREATE, where Procedure binds the object to the handle
    // before CreateWindowExA returns.
    HWND created = CreateWindowExA(exStyle | args.exStyle, InfoOf(kind).name, args.caption.c_str(),
                                   style | args.style, args.left, args.top, args.width,
                                   args.height, parent, nullptr, GetModuleHandleA(nullptr), this);
    if (!created) return false;
    // The name is recorded against the handle here and removed again in WM_NCDESTROY.
    SetControlName(created, name_);
    if (parent && kind != WindowKind::Message) {
        // A control takes its parent's font, so a form's font reaches the controls placed on it;
        // FALSE skips the redraw.
        HFONT parentFont = reinterpret_cast<HFONT>(SendMessageA(parent, WM_GETFONT, 0, 0));
        if (parentFont) SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(parentFont), FALSE);
    }
    return true;
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* self = nullptr;
    if (message == WM_NCCREATE) {
        // lpCreateParams is the this that CreateHandle passed. Setting hwnd_ now lets messages
        // sent during creation already reach a bound object.
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        if (self) self->hwnd_ = window;
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    }
    // Messages that arrive before WM_NCCREATE, or for a window created without an object, go
    // straight to the class's fallback procedure.
    if (!self) return CallWindowProcA(BaseProcedureOf(window), window, message, wParam, lParam);

    LRESULT result = 0;
    // Handled outside HandleMessage: the base runs first, then the user data and hwnd_ are
    // cleared, so FromHandle and later messages no longer reach the object.
    if (message == WM_NCDESTROY) {
        RemoveControlName(window);
        result = self->CallBase(message, wParam, lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return result;
    }
    try {
        result = self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        HandleCurrentException();
    }
    return result;
}

LRESULT Window::CallBase(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(baseProcedure_, hwnd_, message, wParam, lParam);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    LRESULT result = ReflectToSender(message, wParam, lParam, handled);
    if (handled) return result;
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE) TrackMouse(message);
    // Applies only to our own classes, because standard controls already keep their font and paint
    // their background.
    if (baseProcedure_ == DefWindowProcA) {
        // Our own classes keep their font themselves, as the standard controls do.
        if (message == WM_SETFONT) {
            font_ = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(hwnd_, nullptr, TRUE);
            return 0;
        }
        if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(font_);
        if (message == WM_ERASEBKGND && brush_) {
            RECT client;
            GetClientRect(hwnd_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush_.Get());
            // A nonzero result tells Windows the background has been erased.
            return 1;
        }
    }
    return CallBase(message, wParam, lParam);
}

LRESULT Window::ReflectToSender(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
        case WM_COMMAND:
            // Menus and accelerators send lParam 0, for which FromHandle returns null; the message
            // then goes on to the base procedure.
            if (Window* sender = FromHandle(reinterpret_cast<HWND>(lParam))) {
                handled = true;
                // The control receives its own notification code, which is the high word of
                // wParam.
                sender->OnCommand(HIWORD(wParam));
            }
            return 0;
        case WM_NOTIFY:
            if (Window* sender = FromHandle(reinterpret_cast<NMHDR*>(lParam)->hwndFrom)) {
                handled = true;
                return sender->OnNotify(*reinterpret_cast<NMHDR*>(lParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            // The sending control picks its colours; when it returns no brush, the message goes on
            // to the base procedure.
            return OnCtlColorMessage(wParam, lParam, handled);
        default:
            return 0;
    }
}

LRESULT Window::OnCtlColorMessage(WPARAM wParam, LPARAM lParam, bool& handled) {
    Window* sender = FromHandle(reinterpret_cast<HWND>(lParam));
    if (!sender) return 0;
    HBRUSH brush = sender->OnCtlColor(reinterpret_cast<HDC>(wParam));
    if (!brush) return 0;
    handled = true;
    return reinterpret_cast<LRESULT>(brush);
}

HBRUSH Window::OnCtlColor(HDC dc) {
    // The order matters. An own colour wins, then transparency, then a text colour alone, which
    // also needs the window colour as its background.
    if (fontColor_ != CLR_INVALID) SetTextColor(dc, fontColor_);
    if (brush_) {
        SetBkColor(dc, color_);
        return brush_.Get();
    }
    if (transparent_) {
        SetBkMode(dc, TRANSPARENT);
        Window* parent = FromHandle(GetParent(hwnd_));
        // The parent's brush paints behind the text so the control blends into its parent; when
        // the parent is not ours, the button-face brush is used.
        return parent ? parent->BackgroundBrush() : GetSysColorBrush(COLOR_BTNFACE);
    }
    if (fontColor_ != CLR_INVALID) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    return nullptr;
}

HBRUSH Window::BackgroundBrush() const {
    if (brush_) return brush_.Get();
    Window* parent = FromHandle(GetParent(hwnd_));
    // GetParent gives the owner of a top-level window, so the WS_CHILD test stops the walk there;
    // the walk also ends at the first window with its own brush.
    if (parent && GetParent(hwnd_) != hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_CHILD))
        return parent->BackgroundBrush();
    return GetSysColorBrush(COLOR_BTNFACE);
}

Window* Window::FromHandle(HWND window) {
    if (!window || !IsWindow(window)) return nullptr;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The user data of another process's window, or of a class not registered here, is not a
    // Window pointer, so it is read only after both checks.
    if (process != GetCurrentProcessId() || !IsOurClass(window)) return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

std::string Window::Caption() const {
    if (!hwnd_) return std::string();
    int length = GetWindowTextLengthA(hwnd_);
    // One extra byte holds the terminating zero that GetWindowTextA writes; the string is then cut
    // to the count copied, or to zero on failure.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(hwnd_, &text[0], length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

void Window::SetCaption(const std::string& caption) {
    if (hwnd_) SetWindowTextA(hwnd_, caption.c_str());
}

bool Window::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }

void Window::SetEnabled(bool enabled) {
    if (hwnd_) EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Window::Visible() const {
    // Reads the window's own WS_VISIBLE bit, so a child of a hidden form still reports itself
    // visible.
    return hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Window::SetVisible(bool visible) {
    if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

namespace {

// The window's rectangle in its parent's client coordinates (the screen's for a top level).
RECT BoundsInParent(HWND window) {
    RECT bounds = {};
    if (!window) return bounds;
    GetWindowRect(window, &bounds);
    HWND parent = (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
    // Maps both corners: a child at screen (110, 220) whose parent's client origin is at (100,
    // 200) reports Left 10 and Top 20.
    if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

}  // namespace

int Window::Left() const { return BoundsInParent(hwnd_).left; }
int Window::Top() const { return BoundsInParent(hwnd_).top; }
int Window::Width() const {
    RECT r = BoundsInParent(hwnd_);
    return r.right - r.left;
}
int Window::Height() const {
    RECT r = BoundsInParent(hwnd_);
    return r.bottom - r.top;
}

void Window::SetBounds(int left, int top, int width, int height) {
    if (hwnd_) MoveWindow(hwnd_, left, top, width, height, TRUE);
}

void Window::SetFocus() {
    if (hwnd_) ::SetFocus(hwnd_);
}

bool Window::Focused() const { return hwnd_ && GetFocus() == hwnd_; }

void Window::SetColor(COLORREF color) {
    color_ = color;
    // CLR_INVALID removes the own colour, and with it the background painting and the brush that
    // OnCtlColor returns.
    brush_.Reset(color == CLR_INVALID ? nullptr : CreateSolidBrush(color));
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Window::SetFontColor(COLORREF color) {
    fontColor_ = color;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

HFONT Window::CurrentFont() const {
    return hwnd_ ? reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0)) : nullptr;
}

void Window::SetFontStyle(bool bold, bool underline) {
    AdoptFont(CreateStyledFont(CurrentFont(), bold, underline));
}

void Window::SetFontCharset(BYTE charset) {
    LOGFONTA font = {};
    HFONT current = CurrentFont();
    HGDIOBJ source = current ? static_cast<HGDIOBJ>(current) : GetStockObject(DEFAULT_GUI_FONT);
    // Without a font of its own, the window starts from DEFAULT_GUI_FONT; an unchanged charset
    // creates no new font.
    if (!GetObjectA(source, sizeof font, &font) || font.lfCharSet == charset) return;
    font.lfCharSet = charset;
    AdoptFont(CreateFontIndirectA(&font));
}

void Window::TrackMouse(UINT message) {
    // Without a handler, nothing is tracked.
    if (!OnMouseEnter && !OnMouseLeave) return;
    if (message == WM_MOUSELEAVE) {
        mouseInside_ = false;
        if (OnMouseLeave) OnMouseLeave();
        return;
    }
    // mouseInside_ stops each further WM_MOUSEMOVE from asking again until the leave has been
    // reported.
    if (mouseInside_) return;
    mouseInside_ = true;
    // Windows reports the leave only once asked to, for each entry anew.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd_, 0};
    TrackMouseEvent(&track);
    if (OnMouseEnter) OnMouseEnter();
}

void Window::AdoptFont(HFONT font) {
    // A font that could not be created leaves the current one in place.
    if (!font) return;
    Font previous(std::move(ownFont_));  // freed once the window has let go of it
    ownFont_.Reset(font);
    // TRUE redraws the window in the new font.
    if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace ui
