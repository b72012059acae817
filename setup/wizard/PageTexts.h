#pragma once
// The page texts that are put together from several language texts. Pure: no windows.h.
#include <functional>
#include <string>

namespace setup {

// The language lookup: text of section and key ("" when there is none).
using LangLookup = std::function<std::string(const std::string& section, const std::string& key)>;

// Every "PROG_NAME" replaced by the product name.
std::string WithProgName(const std::string& text, const std::string& progName);

// Welcome s1 + (s2, or five CR LF pairs) + CR LF + (s4, or three CR LF pairs) + s3, then
// "PROG_NAME" replaced.
std::string WelcomeText(const LangLookup& lang, bool closeRecommendation, bool adwareDisclaimer,
                        const std::string& progName);
// "s0" to "s3": 1 for the name asked, plus 2 for the company asked.
std::string UserInfoKey(bool requestUserName, bool requestCompanyName);
// Shortcuts s1, followed by CR LF + s2 when any of the four link names is not empty.
std::string ShortcutIntroText(const LangLookup& lang, bool anyLinkName);
// Complete s0, followed by "<p><p>" + s1 when the launch is proposed.
std::string CompleteText(const LangLookup& lang, bool proposeLaunch);
// Complete s0 + "<p><p>" + s2; with character set 177 the byte 0xFE is appended.
std::string CompleteRestartText(const LangLookup& lang, int charset);

}  // namespace setup
