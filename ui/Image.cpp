/*
 * Shows one picture in a child window. LoadFromFile, LoadFromResource and LoadIcon each empty the
 * control with Clear, put a bitmap into bitmap_ with its size in width_ and height_, and repaint;
 * a failed load leaves the control empty. Files go first to LoadImageA as a BMP and then to OLE,
 * which decodes into a screen-compatible bitmap. WM_PAINT calls Draw, which paints a background
 * (the parent form's painting when transparent) and then copies the bitmap at its size, centred or
 * stretched as fit_ says.
 */
#include "Image.h"

#include "Form.h"

#include <ole2.h>
#include <olectl.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace ui {

namespace {

// Releases a COM interface pointer.
template <class Interface>
class ComPtr {
public:
    ~ComPtr() {
        if (pointer_) pointer_->Release();
    }
    Interface** Out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

// Frees a global memory block unless a stream took it over.
class GlobalBlock {
public:
    // A movable block is what CreateStreamOnHGlobal expects to be given.
    explicit GlobalBlock(size_t size) : handle_(GlobalAlloc(GMEM_MOVEABLE, size)) {}
    ~GlobalBlock() {
        if (handle_) GlobalFree(handle_);
    }
    HGLOBAL Get() const { return handle_; }
    // After this call the destructor frees nothing; the caller, here the stream, owns the block.
    HGLOBAL Release() {
        HGLOBAL handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    HGLOBAL handle_;
};

}  // namespace

bool Image::Create(Window& parent, const ControlArgs& args, ImageFit fit) {
    fit_ = fit;
    return CreateHandle(WindowKind::Container, parent.Handle(), args, WS_CLIPSIBLINGS, 0);
}

bool Image::LoadFromFile(const std::string& path) {
    Clear();
    // A file LoadImageA cannot read as a BMP is handed to OLE; the second loader runs only when
    // the first fails.
    bool loaded = LoadBitmapFile(path) || LoadOlePicture(path);
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
    return loaded;
}

void Image::Clear() {
    bitmap_.Reset();
    width_ = height_ = 0;
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

bool Image::LoadFromResource(const std::string& name) {
    Clear();
    bool loaded = TakeBitmap(
        LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
    return loaded;
}

bool Image::LoadIcon(HICON icon, COLORREF background) {
    Clear();
    if (!icon) return false;
    // The bitmap has the system's standard icon size, which is the size DrawIcon draws at.
    const int width = GetSystemMetrics(SM_CXICON);
    const int height = GetSystemMetrics(SM_CYICON);
    Bitmap bitmap;
    {
        WindowDc screen(nullptr);
        bitmap.Reset(CreateCompatibleBitmap(screen.Dc(), width, height));
        HDC dc = CreateCompatibleDC(screen.Dc());
        {
            // The inner scope deselects the bitmap before DeleteDC, so the bitmap is free to be
            // handed to TakeBitmap.
            SelectObjectScope selected(dc, bitmap.Get());
            RECT area = {0, 0, width, height};
            Brush fill(CreateSolidBrush(background));
            FillRect(dc, &area, fill.Get());
            DrawIcon(dc, 0, 0, icon);
        }
        DeleteDC(dc);
    }
    const bool loaded = TakeBitmap(bitmap.Release());
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
    return loaded;
}

bool Image::LoadBitmapFile(const std::string& path) {
    return TakeBitmap(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

// Takes ownership of a loaded bitmap and reads its pixel size; a null handle leaves the control as
// Clear left it.
bool Image::TakeBitmap(HANDLE loaded) {
    if (!loaded) return false;
    bitmap_.Reset(static_cast<HBITMAP>(loaded));
    BITMAP info = {};
    GetObjectA(bitmap_.Get(), sizeof info, &info);
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    return true;
}

bool Image::LoadOlePicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file cannot be a picture, and a zero-sized global block could not hold it.
    if (bytes.empty()) return false;

    GlobalBlock block(bytes.size());
    if (!block.Get()) return false;
    void* memory = GlobalLock(block.Get());
    bytes.copy(static_cast<char*>(memory), bytes.size());
    GlobalUnlock(block.Get());

    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(block.Get(), TRUE, stream.Out()))) return false;
    // Create succeeded with fDeleteOnRelease TRUE, so the block must not be freed here as well;
    // freeing it twice would follow.
    block.Release();   // the stream frees it now
    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicture(stream.operator->(), static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(picture.Out()))))
        return false;

    OLE_XSIZE_HIMETRIC himetricWidth = 0;
    OLE_YSIZE_HIMETRIC himetricHeight = 0;
    picture->get_Width(&himetricWidth);
    picture->get_Height(&himetricHeight);
    WindowDc screen(nullptr);
    // HIMETRIC counts hundredths of a millimetre, 2540 to the inch: 5080 units at 96 pixels per
    // inch give 5080*96/2540 = 192 pixels.
    int width = MulDiv(himetricWidth, GetDeviceCaps(screen.Dc(), LOGPIXELSX), 2540);
    int height = MulDiv(himetricHeight, GetDeviceCaps(screen.Dc(), LOGPIXELSY), 2540);
    // A size that rounds to zero pixels would make an unusable bitmap, so the picture is refused.
    if (width <= 0 || height <= 0) return false;

    Bitmap bitmap(CreateCompatibleBitmap(screen.Dc(), width, height));
    MemoryDc memoryDc;
    if (!bitmap || !memoryDc.Dc()) return false;
    {
        SelectObjectScope select(memoryDc.Dc(), bitmap.Get());
        RECT all = {0, 0, width, height};
        FillRect(memoryDc.Dc(), &all, GetSysColorBrush(COLOR_BTNFACE));   // behind transparent parts
        // IPicture draws bottom-up in HIMETRIC: start at the height and go up.
        if (FAILED(picture->Render(memoryDc.Dc(), 0, 0, width, height, 0, himetricHeight,
                                   himetricWidth, -himetricHeight, nullptr)))
            return false;
    }
    // The member is set only after rendering succeeded, so a failure on any earlier step leaves
    // the control empty.
    bitmap_ = std::move(bitmap);
    width_ = width;
    height_ = height;
    return true;
}

void Image::SetFit(ImageFit fit) {
    fit_ = fit;
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

// A picture keeps its orientation in a right-to-left window, whose layout mirrors the rest.
constexpr DWORD kCopyUnmirrored = SRCCOPY | NOMIRRORBITMAP;

// The background is painted first in every case, so the parts of the area the picture does not
// cover are never left unpainted.
void Image::Draw(HDC dc, const RECT& area) const {
    if (transparent_) {
        PaintParentUnder(dc);
    } else {
        FillRect(dc, &area, BackgroundBrush());
    }
    if (!bitmap_) return;
    MemoryDc source;
    SelectObjectScope select(source.Dc(), bitmap_.Get());
    int areaWidth = area.right - area.left;
    int areaHeight = area.bottom - area.top;
    if (fit_ == ImageFit::Stretch) {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, area.left, area.top, areaWidth, areaHeight, source.Dc(), 0, 0, width_,
                   height_, kCopyUnmirrored);
        return;
    }
    int left = area.left;
    int top = area.top;
    if (fit_ == ImageFit::Center) {
        // With an area 100 pixels wide and a picture 60 wide, left moves 20 to the right; a
        // picture larger than the area moves left and is cut equally on both sides.
        left += (areaWidth - width_) / 2;
        top += (areaHeight - height_) / 2;
    }
    if (transparent_) {
        // The colour of the bottom-left pixel is the one that lets the background through.
        TransparentBlt(dc, left, top, width_, height_, source.Dc(), 0, 0, width_, height_,
                       GetPixel(source.Dc(), 0, height_ - 1));
        return;
    }
    BitBlt(dc, left, top, width_, height_, source.Dc(), 0, 0, kCopyUnmirrored);
}

void Image::TakePicture(Image& other) {
    bitmap_ = std::move(other.bitmap_);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    // The window is not erased first, since WM_ERASEBKGND is ignored and Draw repaints the whole
    // client area.
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
    if (other.Handle()) InvalidateRect(other.Handle(), nullptr, FALSE);
}

void Image::SetTransparent(bool transparent) {
    transparent_ = transparent;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void Image::PaintParentUnder(HDC dc) const {
    HWND parent = GetParent(Handle());
    // The parent's painting is reproduced only for a Form with an OnPaint handler; any other
    // parent gets the plain background brush.
    auto* form = dynamic_cast<Form*>(Window::FromHandle(parent));
    if (!form || !form->OnPaint) {
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(dc, &client, BackgroundBrush());
        return;
    }
    POINT offset = {0, 0};
    // Finds this control's top-left corner in the parent's client coordinates.
    MapWindowPoints(Handle(), parent, &offset, 1);
    POINT previous;
    // Moving the viewport origin by minus that offset makes the parent's drawing land in this
    // control at the spot it occupies on the form.
    SetViewportOrgEx(dc, -offset.x, -offset.y, &previous);
    form->OnPaint(dc);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

LRESULT Image::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PaintContext paint(Handle());
            RECT client;
            GetClientRect(Handle(), &client);
            Draw(paint.Dc(), client);
            return 0;
        }
        // Reporting the background as erased prevents a flash, since Draw paints every pixel of
        // the client area itself.
        case WM_ERASEBKGND:
            return 1;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace ui
