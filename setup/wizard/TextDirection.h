#pragma once
// How a loaded licence or readme text is shown. Pure: no windows.h.
#include <string>

namespace setup {

// Right to left when the text has fewer ASCII letters than bytes 0xE0 to 0xFA (Hebrew and
// Arabic letters of their code pages). Asked only for the right-to-left character sets.
bool ReadsRightToLeft(const std::string& text);
// A ".txt" file (any letter case) is loaded as plain text, anything else as rich text.
bool LoadsAsPlainText(const std::string& fileName);

}  // namespace setup
