/*
 * Pins down how message-box bodies are laid out: two leading CR LF pairs, each line followed by 20
 * blanks and CR LF, then one closing CR LF. It also covers line splitting, the right-to-left
 * charset test, and the one-line record written for an unattended answer.
 */
#include <gtest/gtest.h>

#include "MsgBoxText.h"

using namespace installer;

namespace {

// The right margin added after every body line.
const std::string pad(20, ' ');

// A literal backslash-n or backslash-t in the text becomes a line break or a tab; an empty text
// gives the application family no line at all, while the top family still writes one padded empty
// line.
TEST(MsgBoxText, BothFamiliesPadEveryLineAndFrameTheBody) {
    const struct {
        const char* text;
        std::string app;
        std::string top;
    } cases[] = {
        {"a\\nb", "\r\n\r\na" + pad + "\r\nb" + pad + "\r\n\r\n",
         "\r\n\r\na" + pad + "\r\nb" + pad + "\r\n\r\n"},
        {"one\r\ntwo", "\r\n\r\none" + pad + "\r\ntwo" + pad + "\r\n\r\n",
         "\r\n\r\none" + pad + "\r\ntwo" + pad + "\r\n\r\n"},
        // Only the application family pads the lines that "<p>" opens.
        {"a<p>b", "\r\n\r\na" + pad + "\r\nb" + pad + "\r\n\r\n",
         "\r\n\r\na\r\nb" + pad + "\r\n\r\n"},
        {"", "\r\n\r\n\r\n", "\r\n\r\n" + pad + "\r\n\r\n"},
        {"tab\\there", "\r\n\r\ntab\there" + pad + "\r\n\r\n",
         "\r\n\r\ntab\there" + pad + "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppBoxBody(c.text), c.app) << c.text;
        EXPECT_EQ(TopBoxBody(c.text), c.top) << c.text;
    }
}

TEST(MsgBoxText, SplitLinesAcceptsEveryLineEnd) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A trailing line end adds no empty last line, but each of two bare line ends closes an empty
    // line.
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(SplitLines("\n\n"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(MsgBoxText, HebrewAndArabicReadRightToLeft) {
    for (int charset : {177, 178}) EXPECT_TRUE(IsRightToLeftCharset(charset)) << charset;
    for (int charset : {0, 1, 176, 179, 238}) EXPECT_FALSE(IsRightToLeftCharset(charset)) << charset;
}

TEST(MsgBoxText, AnUnattendedAnswerIsTheBoxOnOneLine) {
    // A box's text as the message boxes lay it out: blank lines, margins of 20 blanks, CR LF.
    const std::string body = "\r\n\r\nC:\\Pkg\\a.txt                    \r\n"
                             "File not found!                    \r\n\r\n";
    // Blank lines and margins collapse into single spaces between the caption, the lines and the
    // answer; an empty body leaves only caption and answer.
    EXPECT_EQ(UnattendedAnswerLine("Error", body, "OK"),
              "Answered unattended: [Error] C:\\Pkg\\a.txt File not found! -> OK");
    EXPECT_EQ(UnattendedAnswerLine("ExitSetup", "", "Cancel"),
              "Answered unattended: [ExitSetup] -> Cancel");
}

}  // namespace
