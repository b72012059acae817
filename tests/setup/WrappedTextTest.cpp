/*
 * Checks the text helpers against tables of cases: wrapping lines to a pixel width, the tilde that
 * marks a line drawn at double size, and a leading character-set line. Text is measured by
 * FixedWidth, so every break in the tables can be worked out by hand.
 */
#include "WrappedText.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

using Lines = std::vector<std::string>;

// Ten pixels a character, twenty at twice the size.
int FixedWidth(const std::string& text, bool doubled) {
    // With this measure, "one two" is 7 characters, or 70 pixels, and "~Big" counts 3 characters
    // at 20, or 60 pixels.
    return static_cast<int>(text.size()) * (doubled ? 20 : 10);
}

// The rows show that a piece's trailing blank is not measured: at 70, "one two " fits because "one
// two" is exactly 70, while at 69 it breaks after "one ". A tilde anywhere moves to the front of
// every piece, and the whole line is measured doubled.
TEST(WrappedText, WordByWord) {
    struct Case {
        Lines lines;
        int available;
        Lines pieces;
    } cases[] = {
        {{"one two three"}, 70, {"one two ", "three"}},
        {{"one two three"}, 69, {"one ", "two ", "three"}},
        {{"one two three"}, 1000, {"one two three"}},
        {{"abcdefghijkl"}, 50, {"abcdefghijkl"}},            // longer than the width, no blank
        {{"abcdefghij klm"}, 50, {"abcdefghij ", "klm"}},     // a long first word stays whole
        {{"a  b"}, 1000, {"a  b"}},                           // blanks kept
        {{"a   b"}, 20, {"a  ", " b"}},
        {{"", "x y"}, 10, {"", "x ", "y"}},                   // empty lines stay
        {{"~Big words here"}, 100, {"~Big ", "~words ", "~here"}},   // measured doubled
        {{"a~b c"}, 60, {"~ab ", "~c"}},
        {{"~"}, 60, {"~"}},
    };
    for (const Case& c : cases) {
        // The message names the last input line and the width, so a failing row can be found.
        EXPECT_EQ(WrapLines(c.lines, c.available, FixedWidth), c.pieces)
            << c.lines.back() << " in " << c.available;
    }
}

// WithoutTilde drops only the first tilde, as "a~b~c" giving "ab~c" shows.
TEST(WrappedText, TildeLines) {
    EXPECT_TRUE(IsDoubledLine("~Welcome"));
    EXPECT_FALSE(IsDoubledLine("Welcome"));
    EXPECT_EQ(WithoutTilde("~Welcome"), "Welcome");
    EXPECT_EQ(WithoutTilde("a~b~c"), "ab~c");
}

// The first line is taken only when it is a number from 0 to 255 between two matching '|' or '#'
// marks. Otherwise the result is -1 and the lines stay as they were, as the rows for 256, -1 and
// an unclosed "|177" show.
TEST(WrappedText, TheCharacterSetLine) {
    struct Case {
        Lines lines;
        int charset;
        Lines rest;
    } cases[] = {
        {{"|177|", "shalom"}, 177, {"shalom"}},
        {{"#0#"}, 0, {}},
        {{"|255|x|"}, 255, {}},
        {{"|256|", "a"}, -1, {"|256|", "a"}},
        {{"|-1|"}, -1, {"|-1|"}},
        {{"Hello"}, -1, {"Hello"}},
        {{"|177"}, -1, {"|177"}},   // an unterminated field is no field
        {{}, -1, {}},
    };
    // Each case is copied by value because TakeCharsetLine removes the taken line from the vector
    // it is given.
    for (Case c : cases) {
        const Lines before = c.lines;
        EXPECT_EQ(TakeCharsetLine(c.lines), c.charset) << (before.empty() ? "" : before[0]);
        EXPECT_EQ(c.lines, c.rest);
    }
}

}  // namespace
