#pragma once
// The billboard's text layout that needs no window: the character-set line, the "~" lines
// drawn at twice the size, and wrapping word by word to the available width. Pure: no
// windows.h; the drawing hands in a function that measures a text.
#include <functional>
#include <string>
#include <vector>

namespace setup {

// When the first line, read as a delimited list, has a first field that is an integer from 0
// to 255, that line is removed and its number returned; otherwise -1 and the lines stay.
int TakeCharsetLine(std::vector<std::string>& lines);

// The width of a text at the base size (doubled false) or at twice the size.
using TextWidth = std::function<int(const std::string& text, bool doubled)>;

// Whether a line is drawn at twice the size, and the line without its first "~".
bool IsDoubledLine(const std::string& line);
std::string WithoutTilde(const std::string& line);

// Each line cut into pieces no wider than `available` where blanks allow it: a piece starts
// with the first word and its blank and takes each following word (with its blank) while the
// piece so far plus the word (without blank) fits; a word with no blank after it is added when
// it fits the same way. A remaining text without a blank is one piece, however wide. Pieces of
// a "~" line are measured at twice the size and each begins with "~".
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int available,
                                   const TextWidth& width);

}  // namespace setup
