#pragma once
// The background window's drawing rules that need no window: the colour of each gradient row,
// the title font records and where a title and its version suffix go. Pure: no windows.h.
#include <cstdint>
#include <string>

namespace setup {

// A Windows colour value (0x00BBGGRR).
using ColorValue = std::uint32_t;

// The colour of row `y` of a vertical gradient `height` rows high from c1 to c2: each of red,
// green and blue is c1's + y * (c2's - c1's) / height rounded to the nearest integer, kept to
// its low eight bits. A height of 0 or less gives c1.
ColorValue GradientRowColor(ColorValue c1, ColorValue c2, int y, int height);

// A colour setting: its decimal value, or `fallback` when it is not a number.
ColorValue ColorSetting(const std::string& text, ColorValue fallback);

// Style bits of font records and billboard texts.
constexpr int kFontBold = 1;
constexpr int kFontItalic = 2;
constexpr int kFontUnderline = 4;
constexpr int kFontStrikeOut = 8;

// SET_TOP_LABEL_FONT, SET_TOP_LABEL_FONT_2, SET_BOTTOM_LABEL_FONT: name|points|colour|charset|
// style; a field that is missing or not a number takes its default.
struct FontRecord {
    std::string name = "Arial";
    int size = 16;
    ColorValue color = 16777215;
    int charset = 1;
    int style = 0;
};
FontRecord ParseFontRecord(const std::string& record);

// A size in points as the screen should show it: size * 96 / pixelsPerInch, truncating, so a
// title keeps its pixel size on a large-font screen.
int ScaledPointSize(int points, int pixelsPerInch);

// How far the second top title is moved in from its side: the difference of the two top
// fonts' sizes (before scaling) divided by 7, truncating.
int TitleIndent(const FontRecord& top, const FontRecord& top2);

// What the drawing measured for one title with the font of its record.
struct TitleMeasure {
    int width = 0;          // w: the text (with its trailing blank when there is a suffix)
    int height = 0;         // h
    int ascent = 0;         // A
    bool hasSuffix = false;
    int suffixWidth = 0;    // w2, at half size
    int suffixAscent = 0;   // a2, at half size
};

// Where one title lands inside the window.
struct TitleFrame {
    std::string side;        // Left, Right, Center (ignoring case); anything else: x = 0
    bool atBottom = false;
    int indent = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int screenWidth = 0;     // below 1000 pixels the titles sit closer to the edges
};

struct TitlePlace {
    int x = 0;
    int top = 0;
    int suffixX = 0;         // the suffix starts right after the text ...
    int suffixTop = 0;       // ... and shares its baseline
    int nextY = 0;           // y after this title: its gap plus its height
};

// The place of a title for the running y (0 for the first title of a group).
TitlePlace PlaceTitle(const TitleMeasure& measure, const TitleFrame& frame, int y);

}  // namespace setup
