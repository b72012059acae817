#include "WindowPlace.h"

#include <climits>

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// The names in the order of the switch below.
const char kLocations[] =
    "|Center|Top/Left|Top/Right|Bottom/Left|Bottom/Right|Top/Center|Bottom/Center|Left/Center|"
    "Right/Center|Hide|";

// Sizes and margins come partly from the script, so the sums are taken wide and brought back
// into range rather than left to overflow.
int Clamped(long long value) {
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

WindowSpot PlaceWindow(const std::string& location, int margin, const PlaceArea& area,
                       int windowWidth, int windowHeight) {
    const long long left = area.left;
    const long long top = area.top;
    const long long m = margin;
    // Integer division truncates toward zero, for a negative free size as well.
    const long long centerX = left + area.freeWidth / 2;
    const long long centerY = top + area.freeHeight / 2;
    const long long nearX = left + m;
    const long long nearY = top + m;
    const long long farX = left + area.freeWidth - m;
    const long long farY = top + area.freeHeight - m;

    long long x = centerX;
    long long y = centerY;
    switch (DelimIndexOf(kLocations, location)) {
        case 1: x = nearX; y = nearY; break;      // Top/Left
        case 2: x = farX; y = nearY; break;       // Top/Right
        case 3: x = nearX; y = farY; break;       // Bottom/Left
        case 4: x = farX; y = farY; break;        // Bottom/Right
        case 5: y = nearY; break;                 // Top/Center
        case 6: y = farY; break;                  // Bottom/Center
        case 7: x = nearX; break;                 // Left/Center
        case 8: x = farX; break;                  // Right/Center
        case 9:                                   // Hide
            x = 5LL - windowWidth;
            y = 5LL - windowHeight;
            break;
        default: break;                           // Center, or a name that is none of them
    }
    return WindowSpot{Clamped(x), Clamped(y)};
}

DialogLocation ParseDialogLocation(const std::string& setting) {
    DialogLocation location;
    location.name = DelimItem(setting, 0);
    location.offsetX = DecimalOr(DelimItem(setting, 1), 0);
    location.offsetY = DecimalOr(DelimItem(setting, 2), 0);
    return location;
}

}  // namespace setup
