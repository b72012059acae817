/*
 * Knows the wizard's pages by dialog name, finds the copy page in the script's page list, steps
 * the script's current page while skipping the components page unless Custom was chosen, and sets
 * the Back and Next buttons for the current page.
 */
#include "WizardPages.h"

#include <vector>

#include "SScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// FindPage returns the first entry whose name matches ignoring case.
const TPageInfo kPages[] = {
    {"WelcomeDlg", 1, "Welcome", "Welcome"},
    {"LicenseDlg", 2, "License", "License"},
    {"ReadmeDlg", 3, "Readme", "Readme"},
    {"UserInformationDlg", 4, "UserInfo", "User Information"},
    {"DestinationDlg", 5, "Destination", "Destination"},
    {"SetupTypeDlg", 6, "SetupType", "Setup Type"},
    {"CustomDlg", 7, "Components", "Custom"},
    {"AssociateDlg", 12, "Associate", "Associate"},
    {"ShortcutsDlg", 8, "Shortcuts", "Shortcuts"},
    {"ConfirmSetupDlg", 9, "Confirm", "Confirm Setup"},
    {"CopyFilesDlg", 10, "CopyFiles", "Copy Files"},
    {"CopyFilesDlgHide", 0, "", ""},
    {"CompleteDlg", 11, "Complete", "Complete"},
};

// The components page only has a use when the Custom setup type is chosen.
bool SkipsCustomPage(const TScript& script, bool customChosen) {
    // The current page is compared exactly here, letter case included, unlike the ignoring-case
    // lookups elsewhere in the file.
    return !customChosen && script.CurrentPage() == "CustomDlg";
}

}  // namespace

const TPageInfo* FindPage(const std::string& name) {
    for (const TPageInfo& page : kPages) {
        if (EqualText(page.name, name)) return &page;
    }
    return nullptr;
}

// The list is split on its delimiter, each item trimmed and compared ignoring case; -1 when
// neither copy page is listed.
int CopyPageIndex(const std::string& dialogs) {
    const std::vector<std::string> pages = DelimItems(dialogs);
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string page = TrimText(pages[i]);
        if (EqualText(page, "CopyFilesDlg") || EqualText(page, "CopyFilesDlgHide"))
            return static_cast<int>(i);
    }
    return -1;
}

// Only one extra step is taken, past the components page.
void StepNext(TScript& script, bool customChosen) {
    script.NextPage();
    if (SkipsCustomPage(script, customChosen)) script.NextPage();
}

void StepBack(TScript& script, bool customChosen) {
    script.PreviousPage();
    if (SkipsCustomPage(script, customChosen)) script.PreviousPage();
}

TButtonStates WizardButtonStates(const std::string& currentPage, int pageIndex,
                                 bool licenseAccepted) {
    const bool copying =
        EqualText(currentPage, "CopyFilesDlg") || EqualText(currentPage, "CopyFilesDlgHide");
    TButtonStates states;
    // Back is disabled on the first page, while copying and on the Complete page.
    states.backEnabled = pageIndex > 0 && !copying && !EqualText(currentPage, "CompleteDlg");
    // Next stays disabled on the licence page until it is accepted, and always while copying.
    states.nextEnabled = !copying && (licenseAccepted || !EqualText(currentPage, "LicenseDlg"));
    return states;
}

}  // namespace setup
