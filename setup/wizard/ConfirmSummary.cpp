/*
 * Builds the confirmation page's summary lines from the chosen folder, program folder, ticked
 * shortcuts and user details, each value indented under its caption.
 */
#include "ConfirmSummary.h"

namespace setup {


namespace {

// The captions of the four shortcuts, in the order of TConfirmChoices' arrays.
const char* const kShortcutCaptions[4] = {"Start Menu Shortcut:", "Desktop Shortcut:",
                                          "SendTo Shortcut:", "StartUp Shortcut:"};

// The user lines spell out the same three spaces and add a tab.
const char kIndent[] = "   ";

}  // namespace

// Each ticked shortcut adds a blank line, its caption and its indented link name. The user section
// appears whenever the page exists, showing only its heading when both values are empty.
std::vector<std::string> ConfirmSummaryLines(const TConfirmChoices& choices) {
    std::vector<std::string> lines = {"Target Directory", kIndent + choices.targetDir, "",
                                      "Start/Program Menu Entry:",
                                      kIndent + choices.programFolder};
    for (size_t i = 0; i < choices.shortcutChecked.size(); ++i) {
        if (!choices.shortcutChecked[i]) continue;
        lines.push_back("");
        lines.push_back(kShortcutCaptions[i]);
        lines.push_back(kIndent + choices.linkNames[i]);
    }
    if (choices.hasUserInformationPage) {
        lines.push_back("");
        lines.push_back("User Information:");
        if (!choices.userName.empty()) lines.push_back("   Name:    \t" + choices.userName);
        if (!choices.company.empty()) lines.push_back("   Company: \t" + choices.company);
    }
    return lines;
}

}  // namespace setup
