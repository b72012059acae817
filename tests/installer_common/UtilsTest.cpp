/*
 * Tests the string helpers. Delimited lists use their first character as the delimiter and close
 * every item with it, so an unclosed tail is not an item. Positions from PosText and LastPos count
 * from 1, with 0 meaning not found. The remaining tests cover text before and after a separator,
 * ASCII-only case folding, padding, replacing, escape expansion and trimming.
 */
#include <gtest/gtest.h>

#include "Utils.h"

using namespace installer;

namespace {

struct ItemCase {
    const char* list;
    int index;
    const char* expected;
};

TEST(DelimList, CountAndItem) {
    // Only closed items count: "|a|b" has one, "||" has one empty item, and "" has none.
    EXPECT_EQ(DelimCount("|a|b|"), 2);
    EXPECT_EQ(DelimCount("|a|b"), 1);
    EXPECT_EQ(DelimCount(""), 0);
    EXPECT_EQ(DelimCount("||"), 1);
    EXPECT_EQ(DelimCount(",Welcome,License,"), 2);

    const ItemCase cases[] = {
        {"|a|b|c|", 0, "a"},  {"|a|b|c|", 2, "c"},        {"|a|b|", 5, ""},
        {"|a|b", 1, ""},      {"||", 0, ""},               {"", 0, ""},
        {"|a|b|", -1, ""},    {",Welcome,License,", 1, "License"},
        {"| a |b|", 0, " a "}, {"|Center|Top/Left|", 1, "Top/Left"},
    };
    for (const ItemCase& c : cases) {
        // Indexes that are negative or past the closed items give an empty string, and spaces
        // inside an item are kept.
        EXPECT_EQ(DelimItem(c.list, c.index), c.expected) << c.list << " at " << c.index;
    }
}

TEST(DelimList, ItemsAgreeWithItemAtEveryIndex) {
    // DelimItems must match DelimItem at every index up to DelimCount, including the empty list
    // "|" and the empty item in ",Welcome,,License,".
    for (const char* list : {"|a|b|c|", "|a|b", "||", "", "|", ",Welcome,,License,", "|x"}) {
        std::vector<std::string> expected;
        for (int i = 0; i < DelimCount(list); ++i) expected.push_back(DelimItem(list, i));
        EXPECT_EQ(DelimItems(list), expected) << list;
    }
}

struct SetCase {
    const char* list;
    int index;
    const char* value;
    const char* expected;
};

TEST(DelimList, SetItemRebuildsTheList) {
    const SetCase cases[] = {
        {"", 2, "x", "|||x|"},
        {"|a|b", 0, "z", "|z|"},            // the unterminated b is dropped
        {"|a|b|", 1, "c", "|a|c|"},
        {"|a|b|", 3, "d", "|a|b||d|"},
        {",a,b,", 0, "", ",,b,"},            // keeps the list's own delimiter
        {"|a|", -1, "x", "|a|"},
        {"", 0, "", "||"},
    };
    for (const SetCase& c : cases) {
        std::string list = c.list;
        // The list is rebuilt from its closed items, and missing ones are added empty: "" with
        // index 2 becomes "|||x|". An empty list uses a pipe, and a negative index leaves the list
        // unchanged.
        DelimSetItem(list, c.index, c.value);
        EXPECT_EQ(list, c.expected) << c.list << " [" << c.index << "] = " << c.value;
    }
}

TEST(DelimList, IndexOfTrimsListAndNameButNotFields) {
    const struct {
        const char* list;
        const char* name;
        int expected;
    } cases[] = {
        {"  |A|b|  ", "a", 0},   {"|A|b|", "B", 1},     {"|A|b|", "", -1},
        {"", "a", -1},           {"|A|b|", " b\t", 1},  {"| a|b|", "a", -1},
        {"|a|b", "b", -1},       {"|x|a|a|", "A", 1},   {"\r\n", "a", -1},
    };
    for (const auto& c : cases) {
        // The list and name are trimmed and compared without case, but fields keep their spaces,
        // so " a" does not match "a". The first match wins, and an unclosed item is never found.
        EXPECT_EQ(DelimIndexOf(c.list, c.name), c.expected) << c.list << " / " << c.name;
    }
}

TEST(StringHelpers, BeforeAfterAndPositions) {
    EXPECT_EQ(TextBefore("key=value", "="), "key");
    EXPECT_EQ(TextBefore("keyvalue", "="), "");
    EXPECT_EQ(TextAfter("key=value=x", "="), "value=x");
    // TextAfter returns the whole string when the separator is missing or empty, while TextBefore
    // returns "".
    EXPECT_EQ(TextAfter("keyvalue", "="), "keyvalue");
    EXPECT_EQ(TextAfter("keyvalue", ""), "keyvalue");
    EXPECT_EQ(TextBefore("keyvalue", ""), "");
    EXPECT_EQ(TextAfter("a::b", "::"), ":b");  // only the separator's first character is skipped
    EXPECT_EQ(ReverseText("abc"), "cba");
    EXPECT_EQ(ReverseText(""), "");

    // LastPos gives the 1-based position of the last match: the second ";" in "a;b;c" is at 4.
    EXPECT_EQ(LastPos(";", "a;b;c"), 4);
    EXPECT_EQ(LastPos("x", "a;b;c"), 0);
    EXPECT_EQ(LastPos("", "abc"), 0);
    EXPECT_EQ(PosText("DIR", "c:\\dir\\Dir"), 4);
    EXPECT_EQ(PosText("q", "abc"), 0);
    EXPECT_EQ(PosText("", "abc"), 0);
}

TEST(StringHelpers, CaseFoldingIsAsciiOnly) {
    EXPECT_TRUE(EqualText("Setup.TXT", "setup.txt"));
    EXPECT_FALSE(EqualText("\xC4", "\xE4"));  // Latin-1 letters compare as they are
    EXPECT_FALSE(EqualText("abc", "abcd"));
    EXPECT_TRUE(EndsWithText("Program.EXE", ".exe"));
    EXPECT_FALSE(EndsWithText("exe", ".exe"));
    // Every string ends with the empty suffix.
    EXPECT_TRUE(EndsWithText("abc", ""));
}

TEST(StringHelpers, Padding) {
    EXPECT_EQ(Spaces(3), "   ");
    EXPECT_EQ(Spaces(0), "");
    EXPECT_EQ(Spaces(-2), "");
    EXPECT_EQ(PadZeros("7", 3), "007");
    // PadZeros pads to the width but never shortens a longer string.
    EXPECT_EQ(PadZeros("1234", 3), "1234");
    EXPECT_EQ(PadZeros("", 2), "00");
    EXPECT_EQ(MaxOf(-3, 2), 2);
    EXPECT_EQ(MaxOf(5, 5), 5);
    EXPECT_EQ(BoolText(true), "TRUE");
    EXPECT_EQ(BoolText(false), "FALSE");
    EXPECT_EQ(BoolDigit(true), '1');
    EXPECT_EQ(BoolDigit(false), '0');
}

TEST(StringHelpers, Replace) {
    const struct {
        const char* s;
        const char* oldText;
        const char* newText;
        const char* sensitive;
        const char* insensitive;
    } cases[] = {
        {"a.b.c", ".", "\\", "a\\b\\c", "a\\b\\c"},
        {"<App>x<APP>", "<app>", "C:", "<App>x<APP>", "C:xC:"},
        {"Keep <Dir> Case", "<dir>", "d", "Keep <Dir> Case", "Keep d Case"},
        {"aaa", "a", "aa", "aaaaaa", "aaaaaa"},   // a replacement holding the text ends
        {"abc", "", "x", "abc", "abc"},
        {"", "a", "b", "", ""},
    };
    for (const auto& c : cases) {
        // ReplaceAll compares case-sensitively and ReplaceAllText does not. Inserted text is not
        // searched again, so "aaa" becomes six a's. An empty search text leaves the string
        // unchanged.
        EXPECT_EQ(ReplaceAll(c.s, c.oldText, c.newText), c.sensitive) << c.s;
        EXPECT_EQ(ReplaceAllText(c.s, c.oldText, c.newText), c.insensitive) << c.s;
    }
}

TEST(StringHelpers, ExpandEscapes) {
    // Backslash-n and <P>, in either case, become CRLF, and backslash-t becomes a tab.
    EXPECT_EQ(ExpandEscapes("a\\nb<P>c"), "a\r\nb\r\nc");
    EXPECT_EQ(ExpandEscapes("x\\ty<p>"), "x\ty\r\n");
    // A backslash not followed by n or t stays as it is.
    EXPECT_EQ(ExpandEscapes("no escapes \\ here"), "no escapes \\ here");
}

TEST(StringHelpers, TrimAndUpper) {
    EXPECT_EQ(TrimText(" \t a b \r\n"), "a b");
    // Control characters below space are trimmed too, so a string made only of them becomes empty.
    EXPECT_EQ(TrimText("\x01\x02"), "");
    // Only ASCII letters are raised; the Latin-1 byte stays as it is.
    EXPECT_EQ(UpperText("abc\xE4z"), "ABC\xE4Z");
}

}  // namespace
