/*
 * Prepares billboard text for drawing: it removes an optional leading character-set line and wraps
 * each line with a width function that the caller supplies. For a "~" line, WrapLine drops its
 * first tilde and takes pieces from the front of the rest until nothing is left. It puts "~" back
 * in front of every piece, so the drawing still knows to use twice the size.
 */
#include "WrappedText.h"

#include "DecimalText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

int TakeCharsetLine(std::vector<std::string>& lines) {
    if (lines.empty()) return -1;
    int charset = 0;
    // A first field such as 300 or "Hello" leaves the line in place and gives -1; an empty list
    // also gives -1.
    if (!ParseDecimal(DelimItem(lines.front(), 0), charset) || charset < 0 || charset > 255) {
        return -1;
    }
    lines.erase(lines.begin());
    return charset;
}

// A tilde anywhere in the line counts, not only at its start.
bool IsDoubledLine(const std::string& line) { return line.find('~') != std::string::npos; }

std::string WithoutTilde(const std::string& line) {
    std::string text = line;
    const size_t tilde = text.find('~');
    // Only the first tilde goes; any later one stays in the text.
    if (tilde != std::string::npos) text.erase(tilde, 1);
    return text;
}

namespace {

// The next word of `rest` with its blank, or the whole rest when it has no blank.
std::string TakeWord(std::string& rest) {
    const size_t blank = rest.find(' ');
    // The end index includes the blank itself, so a word keeps its trailing blank.
    const size_t end = blank == std::string::npos ? rest.size() : blank + 1;
    std::string word = rest.substr(0, end);
    rest.erase(0, end);
    return word;
}

std::string TrailingBlankRemoved(const std::string& word) {
    if (!word.empty() && word.back() == ' ') return word.substr(0, word.size() - 1);
    return word;
}

// One piece taken from the front of `rest`.
std::string TakePiece(std::string& rest, int available, bool doubled, const TextWidth& width) {
    // A rest with no blank at all becomes one piece, whatever its width.
    if (rest.find(' ') == std::string::npos) {
        std::string piece = rest;
        rest.clear();
        return piece;
    }
    // The first word is always taken, even when it alone is wider than available.
    std::string piece = TakeWord(rest);
    while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        const std::string word = rest.substr(0, blank == std::string::npos ? rest.size() : blank + 1);
        // With available 100, a piece "Hello " of width 40 and a next word "world " measured as
        // "world" at 35 give 75, so the word is added.
        if (width(piece, doubled) + width(TrailingBlankRemoved(word), doubled) > available) break;
        piece += TakeWord(rest);
    }
    return piece;
}

void WrapLine(const std::string& line, int available, const TextWidth& width,
              std::vector<std::string>& pieces) {
    const bool doubled = IsDoubledLine(line);
    std::string rest = doubled ? WithoutTilde(line) : line;
    // An empty line stays an empty line.
    if (rest.empty()) {
        // An empty "~" line keeps its marker, so it still takes a double-height row.
        pieces.push_back(doubled ? "~" : "");
        return;
    }
    while (!rest.empty()) {
        const std::string piece = TakePiece(rest, available, doubled, width);
        pieces.push_back(doubled ? "~" + piece : piece);
    }
}

}  // namespace

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int available,
                                   const TextWidth& width) {
    std::vector<std::string> pieces;
    for (const std::string& line : lines) WrapLine(line, available, width, pieces);
    return pieces;
}

}  // namespace setup
