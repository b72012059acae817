#pragma once
// The confirmation page's summary of the choices made. Pure: no windows.h.
#include <array>
#include <string>
#include <vector>

namespace setup {

struct TConfirmChoices {
    std::string targetDir;
    std::string programFolder;
    std::array<bool, 4> shortcutChecked{};      // Start Menu, Desktop, SendTo, StartUp
    std::array<std::string, 4> linkNames;
    bool hasUserInformationPage = false;
    std::string userName;
    std::string company;
};

// The lines of the summary, in the order the page shows them.
std::vector<std::string> ConfirmSummaryLines(const TConfirmChoices& choices);

}  // namespace setup
