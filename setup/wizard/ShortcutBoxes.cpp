/*
 * Reads the shortcut page's link names and moves the visible check boxes up into the slots left by
 * hidden ones.
 */
#include "ShortcutBoxes.h"

namespace setup {


TLinkName ParseLinkName(const std::string& setting) {
    // A lone "^" gives an empty name that is ticked.
    if (!setting.empty() && setting[0] == '^') return TLinkName{setting.substr(1), true};
    return TLinkName{setting, false};
}

std::array<TBoxSlot, 4> CloseUpShortcutBoxes(const std::array<std::string, 4>& linkNames,
                                             const std::array<int, 4>& tops) {
    std::array<TBoxSlot, 4> slots;
    size_t nextSlot = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (linkNames[i].empty()) {
            slots[i] = TBoxSlot{false, tops[i]};
        } else {
            // Example: names {"", "A", "", "B"} with tops {10,30,50,70} give hidden 10, visible
            // 10, hidden 50, visible 30; nextSlot never passes i.
            slots[i] = TBoxSlot{true, tops[nextSlot++]};
        }
    }
    return slots;
}

}  // namespace setup
