/*
 * Holds the billboard's rules that need no window: reading the 19-field data record, splitting the
 * record from the item list, stepping through the items, and sizing the window. BillboardSteps
 * switches between a load phase and a display phase. The window therefore loads item n on one
 * step, shows it on the next, and then loads item n + 1.
 */
#include "BillboardRules.h"

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Only the exact text "1" counts as true; "2", " 1" or a missing field give false.
bool FieldIsOne(const std::string& record, int index) { return DelimItem(record, index) == "1"; }

// Any non-empty field is taken as it stands; an empty one keeps the default.
std::string TextOr(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

BillboardData ParseBillboardData(const std::string& record) {
    BillboardData data;
    data.waitForAll = FieldIsOne(record, 0);
    data.framed = FieldIsOne(record, 1);
    data.sizeToPicture = FieldIsOne(record, 2);
    data.gradient = FieldIsOne(record, 3);
    data.transparent = FieldIsOne(record, 4);
    data.location = TextOr(DelimItem(record, 5), data.location);
    data.offsetX = DecimalOr(DelimItem(record, 6), data.offsetX);
    data.offsetY = DecimalOr(DelimItem(record, 7), data.offsetY);
    data.color1 = ColorSetting(DelimItem(record, 8), data.color1);
    data.color2 = ColorSetting(DelimItem(record, 9), data.color2);
    data.fontName = TextOr(DelimItem(record, 10), data.fontName);
    data.fontSize = DecimalOr(DelimItem(record, 11), data.fontSize);
    data.fontColor = ColorSetting(DelimItem(record, 12), data.fontColor);
    data.charset = DecimalOr(DelimItem(record, 13), data.charset);
    data.fontStyle = DecimalOr(DelimItem(record, 14), data.fontStyle);
    data.width = DecimalOr(DelimItem(record, 15), data.width);
    data.height = DecimalOr(DelimItem(record, 16), data.height);
    data.margin = DecimalOr(DelimItem(record, 17), data.margin);
    data.interval = DecimalOr(DelimItem(record, 18), data.interval);
    return data;
}

BillboardSource BillboardSourceOf(const std::string& data, const std::vector<std::string>& files) {
    BillboardSource source{data, files};
    if (source.data.empty() && !source.items.empty()) {
        source.data = source.items.front();
        source.items.erase(source.items.begin());
    }
    return source;
}

bool IsTextItem(const std::string& name) { return EndsWithText(name, ".txt"); }

// Trace for two items: Load 0, Display 0, Load 1, Display 1, None, Finished. For no items it is
// None, then Finished.
BillboardSteps::Action BillboardSteps::Step() {
    Action action = Action::None;
    // item_ is set before index_ moves, so Item() names the item of this very step.
    item_ = index_;
    if (loadPhase_) {
        if (index_ < count_) action = Action::Load;
        loadPhase_ = false;
        return action;
    }
    if (index_ < count_) {
        action = Action::Display;
    } else {
        active_ = false;
        action = Action::Finished;
    }
    // index_ also moves on after Finished, so later steps keep returning Finished.
    ++index_;
    loadPhase_ = true;
    return action;
}

BillboardLayout LayOutBillboard(const BillboardData& data, bool picture, int pictureWidth,
                                int pictureHeight) {
    BillboardLayout layout;
    // Sizing to the picture applies only to a picture; a text always gets the fixed width and
    // height.
    if (data.sizeToPicture && picture) {
        layout.clientWidth = pictureWidth + 2 * data.margin;
        layout.clientHeight = pictureHeight + 2 * data.margin;
        layout.pictureLeft = data.margin;
        layout.pictureTop = data.margin;
        return layout;
    }
    layout.clientWidth = data.width;
    layout.clientHeight = data.height;
    // The picture is centred; one larger than the fixed size gets a negative offset.
    layout.pictureLeft = (data.width - pictureWidth) / 2;
    layout.pictureTop = (data.height - pictureHeight) / 2;
    return layout;
}

ButtonSpot CloseButtonSpot(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight) {
    ButtonSpot spot;
    // A 322-pixel client with a 75-pixel button gives left 239; a button wider than the client
    // gets 0.
    spot.left = MaxOf(0, clientWidth - buttonWidth - 8);
    spot.top = MaxOf(0, clientHeight - buttonHeight - 8);
    return spot;
}

}  // namespace setup
