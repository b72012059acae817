#pragma once
// Where a window goes inside an area: the wizard, the background picture, the copy bar and the
// billboard all use the same ten location names. Pure: no windows.h.
#include <string>

namespace setup {

// The area a window is placed in: its left and top, and its size minus the window's size.
struct PlaceArea {
    int left = 0;
    int top = 0;
    int freeWidth = 0;
    int freeHeight = 0;
};

struct WindowSpot {
    int left = 0;
    int top = 0;
};

// The window's left and top for a location name ("Center", "Top/Left", ..., "Hide"), looked up
// ignoring case; a name that is not one of the ten counts as "Center". Halves truncate toward
// zero. "Hide" puts the window at 5 minus its width and height, almost wholly off screen.
WindowSpot PlaceWindow(const std::string& location, int margin, const PlaceArea& area,
                       int windowWidth, int windowHeight);

// The SET_DIALOG_LOCATION setting: a delimited list of the location name and an x and a y
// offset (0 when missing or not a number).
struct DialogLocation {
    std::string name;
    int offsetX = 0;
    int offsetY = 0;
};
DialogLocation ParseDialogLocation(const std::string& setting);

}  // namespace setup
