#pragma once
// The four optional shortcuts of the shortcut page (Start Menu, Desktop, SendTo, StartUp):
// their link names from the script and how their check boxes close up. Pure: no windows.h.
#include <array>
#include <string>

namespace setup {

// A link name as the script gives it: a leading "^" is dropped and ticks the box at start.
struct TLinkName {
    std::string name;
    bool checked = false;
};
TLinkName ParseLinkName(const std::string& setting);

struct TBoxSlot {
    bool visible = false;
    int top = 0;
};
// A box whose link name is empty is hidden; the others keep their order and take the slots
// from the top (`tops` are the four boxes' tops as laid out). A hidden box keeps its top.
std::array<TBoxSlot, 4> CloseUpShortcutBoxes(const std::array<std::string, 4>& linkNames,
                                             const std::array<int, 4>& tops);

}  // namespace setup
