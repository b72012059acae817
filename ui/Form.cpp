/*
 * Builds a top-level window from FormArgs and handles its showing, closing, modal loop and
 * painting. Create works out the outer size from the requested client size and creates the window
 * hidden. SetVisible raises OnBeforeShow and OnShow only when the form goes from hidden to shown.
 * Close runs the close query, then ends either the modal loop, through modalResult_, or the
 * application, through endApplication_.
 */
#include "Form.h"


namespace ui {

namespace {

DWORD StyleOf(BorderStyle border) {
    switch (border) {
        case BorderStyle::Sizeable: return WS_OVERLAPPEDWINDOW;
        case BorderStyle::Single: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        case BorderStyle::Dialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        case BorderStyle::None: return WS_POPUP;
    }
    // Reached only for a value outside the enum.
    return WS_OVERLAPPEDWINDOW;
}

}  // namespace

Form::~Form() { DestroyHandle(); }

bool Form::Create(const FormArgs& args) {
    DWORD style = StyleOf(args.border) | WS_CLIPCHILDREN;
    // The control-parent style lets IsDialogMessageA move the focus into the form's child
    // controls.
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (args.border == BorderStyle::Dialog || args.dialogFrame) exStyle |= WS_EX_DLGMODALFRAME;
    if (args.stayOnTop) exStyle |= WS_EX_TOPMOST;
    if (args.rightToLeft) exStyle |= WS_EX_LAYOUTRTL;

    RECT outer = {0, 0, args.clientWidth, args.clientHeight};
    // Grows the rectangle from client size to window size for this style, so the client area gets
    // exactly the requested size.
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    int width = outer.right - outer.left;
    int height = outer.bottom - outer.top;
    int left = args.left;
    int top = args.top;
    if (args.centred) {
        // For a window 416 pixels wide on a 1920-pixel screen, left is (1920 - 416) / 2 = 752.
        left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }

    ControlArgs window;
    window.name = args.name;
    window.caption = args.caption;
    window.left = left;
    window.top = top;
    window.width = width;
    window.height = height;
    window.visible = false;
    if (!CreateHandle(WindowKind::Form, nullptr, window, style, exStyle)) return false;
    // The owner is set after creation, through the parent slot that holds a top-level window's
    // owner.
    if (args.owner) SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(args.owner));
    AdoptFont(CreatePointFont(args.fontName, args.fontSize));
    doubleBuffered_ = args.doubleBuffered;
    eraseBackground_ = args.eraseBackground;
    return true;
}

int Form::ClientWidth() const {
    RECT client = {};
    if (Handle()) GetClientRect(Handle(), &client);
    return client.right;
}

int Form::ClientHeight() const {
    RECT client = {};
    if (Handle()) GetClientRect(Handle(), &client);
    return client.bottom;
}

void Form::SetVisible(bool visible) {
    if (!Handle()) return;
    bool wasVisible = Visible();
    if (visible && !wasVisible && OnBeforeShow) OnBeforeShow();
    ShowWindow(Handle(), visible ? SW_SHOW : SW_HIDE);
    if (visible && !wasVisible) {
        UpdateWindow(Handle());
        if (OnShow) OnShow();
    }
}

bool Form::Close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return false;
    if (OnClose) OnClose();
    // A modal form closed by its close box or by Close() returns mrCancel, unless a result was set
    // first.
    if (inModalLoop_ && modalResult_ == mrNone) modalResult_ = mrCancel;
    Hide();
    if (endApplication_) endApplication_();
    return true;
}

int Form::ShowModal() {
    if (!Handle()) return mrCancel;
    HWND owner = GetWindow(Handle(), GW_OWNER);
    // The disabled owner keeps the form modal; it is enabled again before the form is hidden and
    // is then brought to the foreground.
    if (owner) EnableWindow(owner, FALSE);
    modalResult_ = mrNone;
    inModalLoop_ = true;
    Show();
    MSG message;
    // Setting a modal result from a handler, or destroying the window, ends this loop.
    while (modalResult_ == mrNone && Handle()) {
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // A quit message taken here is posted again, so that the application's loop ends as
            // well.
            PostQuitMessage(static_cast<int>(message.wParam));  // the outer loop ends too
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            break;
        }
        if (!IsDialogMessageA(Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    inModalLoop_ = false;
    if (owner) EnableWindow(owner, TRUE);
    Hide();
    if (owner) SetForegroundWindow(owner);
    return modalResult_;
}

bool Form::IsForm(HWND window) {
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    // The class name alone is not enough; FromHandle must also find an object for the window.
    return lstrcmpA(className, "KorvanForm") == 0 && FromHandle(window) != nullptr;
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Close();
            return 0;
        case WM_PAINT:
            if (!OnPaint) break;
            Paint();
            return 0;
        case WM_ERASEBKGND:
            if (eraseBackground_) break;
            // Returning 1 reports the background as erased, so nothing is drawn before OnPaint.
            return 1;
        case WM_TIMER:
            if (!OnTimer) break;
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        default:
            break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void Form::Paint() {
    PaintContext paint(Handle());
    if (!doubleBuffered_) {
        OnPaint(paint.Dc());
        return;
    }
    RECT client;
    GetClientRect(Handle(), &client);
    MemoryDc buffer;
    // The bitmap has the client size; when it cannot be made, painting goes straight to the
    // screen.
    Bitmap bitmap(CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
    if (!bitmap) {
        OnPaint(paint.Dc());
        return;
    }
    {
        SelectObjectScope select(buffer.Dc(), bitmap.Get());
        OnPaint(buffer.Dc());
        BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, buffer.Dc(), 0, 0, SRCCOPY);
    }
}

}  // namespace ui
