/*
 * Creates the readme viewer as a hidden dialog-bordered form, placed by hand in the middle of the
 * work area, with one read-only, vertically scrolled rich-edit box filling its client area.
 */
#include "ReadMe.h"

namespace setup {


namespace {

constexpr int kOuterWidth = 600;
constexpr int kOuterHeight = 400;

}  // namespace

bool TReadmeForm::CreateViewer(HWND owner, const std::string& caption) {
    ui::FormArgs args;
    args.name = "ReadmeForm";
    args.caption = caption;
    args.border = ui::BorderStyle::Dialog;
    args.owner = owner;
    // The form is not centred for us because SetBounds below centres it in the work area. For
    // example, a 1920-wide area gives a left of (1920 - 600) / 2 = 660.
    args.centred = false;
    if (!Create(args)) return false;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SetBounds(work.left + (work.right - work.left - kOuterWidth) / 2,
              work.top + (work.bottom - work.top - kOuterHeight) / 2, kOuterWidth, kOuterHeight);
    ui::RichEditOptions options;
    options.readOnly = true;
    options.scrollBars = ui::ScrollBars::Vertical;
    // The client size is read after SetBounds, so the box fills the 600 x 400 window less its
    // caption and borders.
    return RichEdit1.Create(*this, ui::At("RichEdit1", 0, 0, ClientWidth(), ClientHeight()),
                            options);
}

}  // namespace setup
