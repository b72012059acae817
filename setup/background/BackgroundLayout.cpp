/*
 * Computes the background window's drawing values without a window: the colour of each gradient
 * row, colour and font settings read with their defaults, point sizes scaled to the screen, and
 * title places. The functions share no state. PlaceTitle takes what the drawing measured for one
 * title and returns where its text and suffix go, together with the y at which the next title of
 * the group starts.
 */
#include "BackgroundLayout.h"

#include <cmath>

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Shift 0 gives red, 8 green and 16 blue of a 0x00BBGGRR value.
int Component(ColorValue color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

int GradientComponent(int from, int to, int y, int height) {
    // From 0 to 255 with y 1 of height 2, step is 127.5, which rounds to 128; from 200 to 100 it
    // is -50, giving 150.
    const double step = static_cast<double>(y) * (to - from) / height;
    // Rounded to the nearest integer, halves away from zero.
    return (from + static_cast<int>(std::lround(step))) & 0xFF;
}

}  // namespace

ColorValue GradientRowColor(ColorValue c1, ColorValue c2, int y, int height) {
    if (height <= 0) return c1;
    ColorValue color = 0;
    // The top byte of the result always stays 0.
    for (int shift : {0, 8, 16}) {
        const int value =
            GradientComponent(Component(c1, shift), Component(c2, shift), y, height);
        color |= static_cast<ColorValue>(value) << shift;
    }
    return color;
}

ColorValue ColorSetting(const std::string& text, ColorValue fallback) {
    int value = 0;
    if (!ParseDecimal(text, value)) return fallback;
    return static_cast<ColorValue>(value);
}

FontRecord ParseFontRecord(const std::string& record) {
    FontRecord font;
    const std::string name = DelimItem(record, 0);
    // An empty name keeps the default "Arial".
    if (!name.empty()) font.name = name;
    font.size = DecimalOr(DelimItem(record, 1), font.size);
    font.color = ColorSetting(DelimItem(record, 2), font.color);
    font.charset = DecimalOr(DelimItem(record, 3), font.charset);
    font.style = DecimalOr(DelimItem(record, 4), font.style);
    return font;
}

int ScaledPointSize(int points, int pixelsPerInch) {
    if (pixelsPerInch <= 0) return points;
    // 16 points at 120 pixels per inch give 16 * 96 / 120 = 12.8, truncated to 12.
    return points * 96 / pixelsPerInch;
}

int TitleIndent(const FontRecord& top, const FontRecord& top2) {
    // Sizes 24 and 16 give 8 / 7 = 1; when the second font is larger the indent is negative,
    // truncated toward zero.
    return (top.size - top2.size) / 7;
}

TitlePlace PlaceTitle(const TitleMeasure& measure, const TitleFrame& frame, int y) {
    const int totalWidth = measure.width + (measure.hasSuffix ? measure.suffixWidth : 0);
    int gap = y == 0 ? 10 : y;
    TitlePlace place;
    // nextY uses the gap before the small-screen shrink: y 0 and height 20 give 30 even where the
    // gap drops to 8.
    place.nextY = gap + measure.height;
    int margin = 20;
    if (frame.screenWidth < 1000) {
        margin = 16;
        // On a narrow screen a gap of 10 becomes 8 and the margin becomes 16.
        gap = gap * 4 / 5;
    }
    if (EqualText(frame.side, "Left")) {
        place.x = margin + frame.indent;
    } else if (EqualText(frame.side, "Right")) {
        place.x = frame.clientWidth - totalWidth - margin;
    } else if (EqualText(frame.side, "Center")) {
        // Left adds the indent, Center subtracts it and Right ignores it.
        place.x = (frame.clientWidth - (totalWidth + margin)) / 2 - frame.indent;
    }
    place.top = frame.atBottom ? frame.clientHeight - measure.height - gap : gap;
    int suffixAscent = measure.suffixAscent;
    // With ascent 20 and a half-size suffix ascent of 10, the suffix ascent becomes 9 and
    // suffixTop is top + 11.
    if (measure.ascent / 2 >= suffixAscent) suffixAscent -= 1;
    place.suffixX = place.x + measure.width;
    place.suffixTop = place.top + measure.ascent - suffixAscent;
    return place;
}

}  // namespace setup
