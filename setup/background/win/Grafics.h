#pragma once
// The drawing of the background window and the billboard: a vertical colour gradient, the
// background's titles and the billboard's word-wrapped text. Where things go is decided by
// the pure units (BackgroundLayout, WrappedText); this unit measures and draws.
#include <windows.h>

#include <string>
#include <vector>

#include "BackgroundLayout.h"

namespace setup {

// Fills the rectangle (0, 0, width, height) row by row from c1 at the top towards c2.
void GradientFill(HDC dc, ColorValue c1, ColorValue c2, int width, int height);

// The font name, or "Arial" when no font of that name is installed.
std::string InstalledFontOr(const std::string& name);

// A font of `points` with the style bits of a font record; the caller deletes it.
HFONT CreateRecordFont(const std::string& name, int points, int charset, int style);

// One title of the background window.
struct TTitle {
    std::string text;
    std::string suffix;      // drawn at half size on the same baseline; empty: none
    FontRecord font;
    TitleFrame frame;
};
// Draws the title (nothing when its text is empty) with its black shadow; returns the y for
// the next title of its group.
int DrawTitle(HDC dc, const TTitle& title, int y);

// The text lines of a billboard item. They are wrapped at the first paint and then kept; the
// character-set line is taken off at the same time, so a repaint cannot take a second one.
struct TWrappedLines {
    std::vector<std::string> lines;
    bool wrapped = false;
    int charset = -1;        // from the first line; -1: the caller's
};

struct TTextLook {
    std::string fontName;
    int style = 0;
    int size = 14;
    ColorValue color = 0;
    int charset = 1;
};

// Draws the lines word-wrapped to `width` less the margins: "~" lines at twice the size,
// right-aligned and right-to-left for the Hebrew and Arabic character sets.
void DrawWrappedText(HDC dc, const TTextLook& look, TWrappedLines& text, int margin, int width);

}  // namespace setup
