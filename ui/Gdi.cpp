/*
 * Builds GDI fonts from a face name and a point size scaled to the screen's vertical resolution,
 * derives bold or underlined copies of an existing font, and checks whether a font family is
 * installed. CreatePointFont fills a FontSpec and passes it to CreateFontOf, which converts points
 * to pixels through ScreenPixelsPerInch; the caller owns every returned HFONT, for example by
 * wrapping it in a Font.
 */
#include "Gdi.h"

namespace ui {

HFONT CreatePointFont(const std::string& face, int points, bool bold, bool underline) {
    FontSpec spec;
    spec.face = face;
    spec.points = points;
    spec.bold = bold;
    spec.underline = underline;
    return CreateFontOf(spec);
}

HFONT CreateFontOf(const FontSpec& spec) {
    LOGFONTA font = {};
    // A negative height asks for the character height, not the cell height; MulDiv rounds, so 8
    // points at 96 pixels per inch gives 8*96/72 = 10.67, stored as -11.
    font.lfHeight = -MulDiv(spec.points, ScreenPixelsPerInch(), 72);
    font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = spec.italic ? TRUE : FALSE;
    font.lfUnderline = spec.underline ? TRUE : FALSE;
    font.lfStrikeOut = spec.strikeOut ? TRUE : FALSE;
    font.lfCharSet = spec.charset;
    lstrcpynA(font.lfFaceName, spec.face.c_str(), LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

int ScreenPixelsPerInch() {
    WindowDc screen(nullptr);
    return GetDeviceCaps(screen.Dc(), LOGPIXELSY);
}

namespace {

// Returning 0 ends the enumeration at the first matching family.
int CALLBACK NoteFontFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

bool FontInstalled(const std::string& face) {
    // A name that would not fit the face field is refused rather than truncated into another
    // family's name.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    bool found = false;
    WindowDc screen(nullptr);
    EnumFontFamiliesExA(screen.Dc(), &wanted, NoteFontFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

HFONT CreateStyledFont(HFONT base, bool bold, bool underline) {
    LOGFONTA font = {};
    HGDIOBJ source = base ? static_cast<HGDIOBJ>(base) : GetStockObject(DEFAULT_GUI_FONT);
    // The copy keeps every other attribute of the source, including its height and face.
    if (!GetObjectA(source, sizeof font, &font)) return nullptr;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = underline ? TRUE : FALSE;
    return CreateFontIndirectA(&font);
}

}  // namespace ui
