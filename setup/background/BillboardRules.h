#pragma once
// The billboard's rules that need no window: its data record, its items, the order in which
// items are loaded and shown, and its size and the picture's place. Pure: no windows.h.
#include <string>
#include <vector>

#include "BackgroundLayout.h"

namespace setup {

// SET_BILLBOARD_DATA: 19 fields, each with its default when missing or not a number.
struct BillboardData {
    bool waitForAll = false;      // 0: at the end of the copy, wait until all items were shown
    bool framed = false;          // 1: dialog-frame extended style
    bool sizeToPicture = false;   // 2: the window takes each picture's size
    bool gradient = false;        // 3: colour 1 to colour 2; otherwise plain colour 1
    bool transparent = false;     // 4: pictures drawn transparently
    std::string location = "Center";   // 5
    int offsetX = 0;              // 6
    int offsetY = 0;              // 7
    ColorValue color1 = 0;        // 8
    ColorValue color2 = 16711680; // 9
    std::string fontName = "Arial";     // 10
    int fontSize = 14;            // 11
    ColorValue fontColor = 16777215;    // 12
    int charset = 1;              // 13
    int fontStyle = 0;            // 14
    int width = 0;                // 15: client width when not sized to the picture
    int height = 0;               // 16
    int margin = 0;               // 17
    int interval = 1;             // 18: display interval in units of 500 ms
};
BillboardData ParseBillboardData(const std::string& record);

// The record and the items of a billboard: an empty record with a non-empty file list takes
// the list's first entry as the record, and that entry is no item.
struct BillboardSource {
    std::string data;
    std::vector<std::string> items;
};
BillboardSource BillboardSourceOf(const std::string& data, const std::vector<std::string>& files);

// An item whose name ends in ".txt" (ignoring case) is a text; anything else a picture.
bool IsTextItem(const std::string& name);

// The billboard's two-phase step: an item is loaded one step before it is shown. The window
// calls Step() twice at its show and once on every timer tick.
class BillboardSteps {
public:
    enum class Action {
        None,      // nothing to do (load phase after the last item)
        Load,      // load item Index()
        Display,   // display the loaded item Index()
        Finished,  // every item has been shown: inactive, timer off
    };
    explicit BillboardSteps(int itemCount) : count_(itemCount) {}

    // The action of this step; the item it concerns is Item(), read before the next
    // Step().
    Action Step();
    int Item() const { return item_; }
    bool Active() const { return active_; }

private:
    int count_;
    int index_ = 0;
    int item_ = 0;
    bool loadPhase_ = true;
    bool active_ = true;
};

// The billboard's client size and the picture's place in it for the item being displayed.
struct BillboardLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    int pictureLeft = 0;
    int pictureTop = 0;
};
BillboardLayout LayOutBillboard(const BillboardData& data, bool picture, int pictureWidth,
                                int pictureHeight);

// Where the Close button goes: 8 pixels from the bottom right, never beyond the top left.
struct ButtonSpot {
    int left = 0;
    int top = 0;
};
ButtonSpot CloseButtonSpot(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight);

}  // namespace setup
