/*
 * Joins language texts into page texts: each function takes the lookup, picks sections and keys by
 * its flags, and the welcome text also gets the product name put in.
 */
#include "PageTexts.h"

#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// A count of zero or less gives "".
std::string CrLfs(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\r\n";
    return text;
}

}  // namespace

std::string WithProgName(const std::string& text, const std::string& progName) {
    return ReplaceAll(text, "PROG_NAME", progName);
}

// The product name is put in after the join, so every part, s3 and s4 included, gets it.
std::string WelcomeText(const LangLookup& lang, bool closeRecommendation, bool adwareDisclaimer,
                        const std::string& progName) {
    // The blank lines stand in for an omitted paragraph so the page keeps its layout.
    const std::string text = lang("Welcome", "s1") +
                             (closeRecommendation ? lang("Welcome", "s2") : CrLfs(5)) + "\r\n" +
                             (adwareDisclaimer ? lang("Welcome", "s4") : CrLfs(3)) +
                             lang("Welcome", "s3");
    return WithProgName(text, progName);
}

// Examples: name only gives "s1", company only "s2", both "s3", neither "s0".
std::string UserInfoKey(bool requestUserName, bool requestCompanyName) {
    return "s" + std::to_string((requestUserName ? 1 : 0) + (requestCompanyName ? 2 : 0));
}

std::string ShortcutIntroText(const LangLookup& lang, bool anyLinkName) {
    std::string text = lang("Shortcuts", "s1");
    if (anyLinkName) text += "\r\n" + lang("Shortcuts", "s2");
    return text;
}

std::string CompleteText(const LangLookup& lang, bool proposeLaunch) {
    std::string text = lang("Complete", "s0");
    if (proposeLaunch) text += "<p><p>" + lang("Complete", "s1");
    return text;
}

std::string CompleteRestartText(const LangLookup& lang, int charset) {
    std::string text = lang("Complete", "s0") + "<p><p>" + lang("Complete", "s2");
    // 177: the Hebrew character set.
    if (charset == 177) text += '\xFE';
    return text;
}

}  // namespace setup
