/*
 * The page text builders read language texts through a LangLookup and join them with CRLF or
 * "<p>". Lang answers from a fixed section/key map and returns "" for any other pair.
 */
#include "PageTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace setup;

namespace {

// The language texts the pages are built from; a text that is not here reads as "".
std::string Lang(const std::string& section, const std::string& key) {
    static const std::map<std::pair<std::string, std::string>, std::string> texts = {
        {{"Welcome", "s1"}, "Welcome to PROG_NAME. "},
        {{"Welcome", "s2"}, "Close other programs."},
        {{"Welcome", "s3"}, "PROG_NAME, prog_name, PROG_NAMEPROG_NAME."},
        {{"Welcome", "s4"}, "No adware."},
        {{"Shortcuts", "s1"}, "Choose shortcuts."},
        {{"Shortcuts", "s2"}, "Name them."},
        {{"Complete", "s0"}, "Done."},
        {{"Complete", "s1"}, "Start it now?"},
        {{"Complete", "s2"}, "Restart now."},
    };
    auto text = texts.find({section, key});
    return text == texts.end() ? "" : text->second;
}

// WelcomeText puts s1 first. Then comes s2, or five CRLFs when the close flag is off, then one
// CRLF. Next is s4, or three CRLFs when the adware flag is off, and s3 comes last. For example,
// with both flags off there are 5+1+3 = 9 CRLFs. Only uppercase PROG_NAME is replaced, including
// back-to-back copies of it.
TEST(PageTexts, WelcomeText) {
    const std::string end = "Korvan, prog_name, KorvanKorvan.";
    struct Case {
        bool close;
        bool adware;
        std::string text;
    } cases[] = {
        {true, true, "Welcome to Korvan. Close other programs.\r\nNo adware." + end},
        {false, true, "Welcome to Korvan. \r\n\r\n\r\n\r\n\r\n\r\nNo adware." + end},
        {true, false, "Welcome to Korvan. Close other programs.\r\n\r\n\r\n\r\n" + end},
        {false, false, "Welcome to Korvan. \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + end},
    };
    for (const Case& c : cases) {
        // WithProgName replaces in a single pass, so a name that contains PROG_NAME is not
        // expanded again.
        EXPECT_EQ(WelcomeText(Lang, c.close, c.adware, "Korvan"), c.text) << c.close << c.adware;
    }
    // A product name holding the placeholder is put in once.
    EXPECT_EQ(WithProgName("PROG_NAME!", "My PROG_NAME"), "My PROG_NAME!");
    EXPECT_EQ(WithProgName("none", "Korvan"), "none");
}

// The key reads as a two-bit number: the first flag adds 1 and the second adds 2, so both together
// give "s3".
TEST(PageTexts, UserInfoKey) {
    EXPECT_EQ(UserInfoKey(false, false), "s0");
    EXPECT_EQ(UserInfoKey(true, false), "s1");
    EXPECT_EQ(UserInfoKey(false, true), "s2");
    EXPECT_EQ(UserInfoKey(true, true), "s3");
}

// The shortcut intro adds CRLF and s2 when its flag is set, and CompleteText adds "<p><p>" and s1.
// CompleteRestartText always appends "<p><p>" and s2. It then adds a 0xFE byte only for charset
// 177, not for 0 or 178.
TEST(PageTexts, ShortcutAndCompleteTexts) {
    EXPECT_EQ(ShortcutIntroText(Lang, false), "Choose shortcuts.");
    EXPECT_EQ(ShortcutIntroText(Lang, true), "Choose shortcuts.\r\nName them.");
    EXPECT_EQ(CompleteText(Lang, false), "Done.");
    EXPECT_EQ(CompleteText(Lang, true), "Done.<p><p>Start it now?");
    struct Case {
        int charset;
        const char* text;
    } cases[] = {{0, "Done.<p><p>Restart now."},
                 {177, "Done.<p><p>Restart now.\xFE"},
                 {178, "Done.<p><p>Restart now."}};
    for (const Case& c : cases) {
        EXPECT_EQ(CompleteRestartText(Lang, c.charset), c.text) << c.charset;
    }
}

// When every text is missing, only the fixed separators and the charset byte remain.
TEST(PageTexts, MissingTextsReadEmpty) {
    const LangLookup none = [](const std::string&, const std::string&) { return std::string(); };
    EXPECT_EQ(WelcomeText(none, true, true, "Korvan"), "\r\n");
    EXPECT_EQ(ShortcutIntroText(none, true), "\r\n");
    EXPECT_EQ(CompleteRestartText(none, 177), "<p><p>\xFE");
}

}  // namespace
