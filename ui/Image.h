#pragma once
// A picture on a form: a BMP file, or a JPEG or GIF file decoded by OLE (IPicture). The picture
// is kept as a bitmap owned by the control.
#include <string>

#include "Window.h"

namespace ui {

enum class ImageFit {
    TopLeft,   // drawn at its own size from the top-left corner
    Center,    // drawn at its own size, centred
    Stretch,   // stretched to the control
};

class Image : public Window {
public:
    bool Create(Window& parent, const ControlArgs& args, ImageFit fit = ImageFit::TopLeft);
    // Loads the file (chosen by its content, not its name); false when it is missing or not a
    // picture, and the control is then empty.
    bool LoadFromFile(const std::string& path);
    // Loads a BITMAP resource of the program; false when it has none of that name.
    bool LoadFromResource(const std::string& name);
    // Shows the icon at its own size over the background colour; false when it is null.
    bool LoadIcon(HICON icon, COLORREF background);
    void Clear();
    // Takes over the picture of `other`, which is then empty.
    void TakePicture(Image& other);
    bool Empty() const { return !bitmap_; }
    int PictureWidth() const { return width_; }
    int PictureHeight() const { return height_; }
    void SetFit(ImageFit fit);
    // A transparent picture lets its parent form's painting show through where it has the
    // colour of its bottom-left pixel.
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    // Draws the picture as the control shows it, into `dc` at `area`.
    void Draw(HDC dc, const RECT& area) const;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool LoadBitmapFile(const std::string& path);
    bool TakeBitmap(HANDLE loaded);
    bool LoadOlePicture(const std::string& path);
    void PaintParentUnder(HDC dc) const;

    Bitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
    ImageFit fit_ = ImageFit::TopLeft;
    bool transparent_ = false;
};

}  // namespace ui
