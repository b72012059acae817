/*
 * Checks two text rules: whether text reads right to left, decided by counting letters, and
 * whether a file loads as plain text, decided by its extension.
 */
#include "TextDirection.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// Text reads right to left only when its right-to-left letters outnumber the others; equal counts
// stay left to right. The cases bracket the counted bytes: 0xE0 and 0xFA count, 0xDF and 0xFB do
// not. The full string length is read, NUL bytes included.
TEST(TextDirection, RightToLeftByLetterCount) {
    struct Case {
        const char* label;
        std::string text;
        bool rightToLeft;
    } cases[] = {
        {"Empty", "", false},
        {"Latin", "Licence agreement", false},
        {"Hebrew", "\xF9\xEC\xE5\xED", true},
        {"MoreHebrew", "ab \xE0\xE1\xE2", true},
        {"EqualCounts", "abc\xE0\xE1\xE2", false},
        {"BytesJustOutside", "\xDF\xFB\xFF\xC0", false},
        {"LowestAndHighest", "Z\xE0\xFA", true},
        {"NoLetters", "123 !?\r\n", false},
        {"NulBytesCounted", std::string("\0\xE5\0", 3), true},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadsRightToLeft(c.text), c.rightToLeft) << c.label;
}

// Only a final .txt counts, in any case. A dot in a folder name is not taken as the extension,
// with either separator.
TEST(TextDirection, PlainTextByExtension) {
    struct Case {
        const char* fileName;
        bool plain;
    } cases[] = {
        {"Readme.txt", true},          {"LICENSE.TXT", true},          {"a.Txt", true},
        {"Readme.rtf", false},         {"Readme", false},              {"", false},
        {"txt", false},                {".txt", true},                 {"Readme.", false},
        {"Readme.txt.rtf", false},     {"Readme.rtf.txt", true},       {"Readme.text", false},
        {"C:\\v1.txt\\Readme", false}, {"C:\\v1.0\\Readme.txt", true}, {"docs/v2.txt/x", false},
        {"docs/notes.txt", true},      {"C:Readme.txt", true},         {"C:\\a.b\\c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadsAsPlainText(c.fileName), c.plain) << c.fileName;
}

}  // namespace
