/*
 * Draws the background window's and the billboard's graphics with GDI: a row-by-row gradient,
 * shadowed titles and word-wrapped billboard text. The layout helpers decide positions, sizes and
 * line breaks; the functions here select fonts, measure text with the chosen font and pass the
 * figures on. DrawTitle measures first, hands the figures to PlaceTitle and only then draws.
 * DrawWrappedText changes the caller's TWrappedLines on its first call, so later paints reuse the
 * same lines.
 */
#include "Grafics.h"

#include "Gdi.h"
#include "MsgBox.h"
#include "WrappedText.h"

namespace setup {

using namespace installer;

void GradientFill(HDC dc, ColorValue c1, ColorValue c2, int width, int height) {
    // One one-pixel row per y with its own solid brush, so the colour can change on every row; a
    // height of zero or less draws nothing.
    for (int y = 0; y < height; ++y) {
        ui::Brush brush(CreateSolidBrush(GradientRowColor(c1, c2, y, height)));
        const RECT row = {0, y, width, y + 1};
        FillRect(dc, &row, brush.Get());
    }
}

std::string InstalledFontOr(const std::string& name) {
    // Falls back to Arial whenever the named face is not installed, so a script may name any font.
    return ui::FontInstalled(name) ? name : std::string("Arial");
}

HFONT CreateRecordFont(const std::string& name, int points, int charset, int style) {
    ui::FontSpec spec;
    spec.face = InstalledFontOr(name);
    spec.points = points;
    // Each style bit maps to one flag of the font; other bits are ignored.
    spec.bold = (style & kFontBold) != 0;
    spec.italic = (style & kFontItalic) != 0;
    spec.underline = (style & kFontUnderline) != 0;
    spec.strikeOut = (style & kFontStrikeOut) != 0;
    spec.charset = static_cast<BYTE>(charset);
    return ui::CreateFontOf(spec);
}

namespace {

SIZE TextSize(HDC dc, const std::string& text) {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

int Ascent(HDC dc) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    return metrics.tmAscent;
}

// Black two pixels below and right, then the colour.
void DrawShadowed(HDC dc, const std::string& text, int x, int y, ColorValue color) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, x + 2, y + 2, text.c_str(), static_cast<int>(text.size()));
    SetTextColor(dc, color);
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

int DrawTitle(HDC dc, const TTitle& title, int y) {
    // An empty text draws nothing and leaves y unchanged, so the next title of the group starts
    // where this one would have.
    if (title.text.empty()) return y;
    const bool hasSuffix = !title.suffix.empty();
    // The record's size is scaled by the screen's pixels per inch before the font is made.
    const int points = ScaledPointSize(title.font.size, ui::ScreenPixelsPerInch());
    ui::Font font(CreateRecordFont(title.font.name, points, title.font.charset, title.font.style));
    // The suffix font is made only when there is a suffix, at half the point size by integer
    // division (15 points gives 7).
    ui::Font half(hasSuffix ? CreateRecordFont(title.font.name, points / 2, title.font.charset,
                                               title.font.style)
                            : nullptr);
    // The space keeps the suffix apart from the text, and it is counted in the measured width.
    const std::string text = hasSuffix ? title.text + " " : title.text;
    TitleMeasure measure;
    {
        ui::SelectObjectScope select(dc, font.Get());
        const SIZE size = TextSize(dc, text);
        measure.width = size.cx;
        measure.height = size.cy;
        // The ascents go to PlaceTitle with the widths; each comes from the font selected at the
        // time.
        measure.ascent = Ascent(dc);
    }
    if (hasSuffix) {
        ui::SelectObjectScope select(dc, half.Get());
        measure.hasSuffix = true;
        measure.suffixWidth = TextSize(dc, title.suffix).cx;
        measure.suffixAscent = Ascent(dc);
    }
    TitleFrame frame = title.frame;
    // The frame is copied so the screen's width can be filled in without touching the caller's
    // title.
    frame.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const TitlePlace place = PlaceTitle(measure, frame, y);
    {
        ui::SelectObjectScope select(dc, font.Get());
        // Drawn at the places PlaceTitle returned, each with the same font it was measured with,
        // so width and position agree.
        DrawShadowed(dc, text, place.x, place.top, title.font.color);
    }
    if (hasSuffix) {
        ui::SelectObjectScope select(dc, half.Get());
        DrawShadowed(dc, title.suffix, place.suffixX, place.suffixTop, title.font.color);
    }
    return place.nextY;
}

namespace {

// The base font and the one at twice the size for a text.
struct LineFonts {
    ui::Font base;
    ui::Font doubled;
};

LineFonts MakeFonts(const TTextLook& look, int charset) {
    LineFonts fonts;
    fonts.base.Reset(CreateRecordFont(look.fontName, look.size, charset, look.style));
    fonts.doubled.Reset(CreateRecordFont(look.fontName, look.size * 2, charset, look.style));
    return fonts;
}

void Wrap(HDC dc, const LineFonts& fonts, TWrappedLines& text, int available) {
    // Measures a piece with the font its line will be drawn in, so the wrapping agrees with the
    // drawing.
    auto width = [&](const std::string& piece, bool doubled) {
        ui::SelectObjectScope select(dc, doubled ? fonts.doubled.Get() : fonts.base.Get());
        return static_cast<int>(TextSize(dc, piece).cx);
    };
    text.lines = WrapLines(text.lines, available, width);
    // Marked so that later paints skip both the charset line and the wrapping.
    text.wrapped = true;
}

}  // namespace

void DrawWrappedText(HDC dc, const TTextLook& look, TWrappedLines& text, int margin, int width) {
    // The charset line is taken before the wrap so it is neither wrapped nor drawn, and only once.
    if (!text.wrapped) text.charset = TakeCharsetLine(text.lines);
    // -1, when the lines name no charset, falls back to the look's charset.
    const int charset = text.charset >= 0 ? text.charset : look.charset;
    const LineFonts fonts = MakeFonts(look, charset);
    // A width of 400 with a margin of 10 leaves 380 pixels per line.
    const int available = width - 2 * margin;
    // The fonts are built with the final charset before wrapping, so the widths match what is
    // drawn.
    if (!text.wrapped) Wrap(dc, fonts, text, available);
    const bool rightToLeft = IsRightToLeftCharset(charset);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.color);
    int y = margin;
    for (const std::string& line : text.lines) {
        const bool doubled = IsDoubledLine(line);
        const std::string shown = doubled ? WithoutTilde(line) : line;
        ui::SelectObjectScope select(dc, doubled ? fonts.doubled.Get() : fonts.base.Get());
        int x = margin;
        // Right-aligns the line: with 380 available and a 100-pixel line, x is margin plus 280.
        if (rightToLeft) x += available - TextSize(dc, shown).cx;
        ExtTextOutA(dc, x, y, rightToLeft ? ETO_RTLREADING : 0, nullptr, shown.c_str(),
                    static_cast<UINT>(shown.size()), nullptr);
        // The advance is the height of a space in the font still selected, so a doubled line moves
        // y down by the doubled height.
        y += TextSize(dc, " ").cy;
    }
}

}  // namespace setup
