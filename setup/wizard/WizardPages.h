#pragma once
// The wizard's page table and the rules of moving through the script's page list. Pure: no
// windows.h.
#include <string>

namespace setup {

class TScript;

struct TPageInfo {
    const char* name;         // "WelcomeDlg", ...
    int sheet;                // 1 to 12 for TabSheet1 ... TabSheet12; 0: the sheet in view stays
    const char* section;      // language section of its texts; "" for none
    const char* pictureKey;   // key of its SET_DIALOG_IMAGE entry; "" for none
};

// The page of that name, looked up ignoring case; null for a name that has no page.
const TPageInfo* FindPage(const std::string& name);

// The position of the copy page ("CopyFilesDlg" or "CopyFilesDlgHide", ignoring case and the
// blanks around it) in the stored page list ("," + SET_DIALOGS + ","); -1 when it has none.
int CopyPageIndex(const std::string& dialogs);

// Next and Back over the script's page list: one step, and one more when the page reached is
// exactly "CustomDlg" (letter case counts) while the Custom setup type is not chosen.
void StepNext(TScript& script, bool customChosen);
void StepBack(TScript& script, bool customChosen);

// The navigation buttons' states for the current page.
struct TButtonStates {
    bool backEnabled = false;
    bool nextEnabled = false;
};
// Back: index above 0 and not a copy or the complete page; Next: not a copy page, and on
// "LicenseDlg" only while the licence is accepted. Page names compare ignoring case.
TButtonStates WizardButtonStates(const std::string& currentPage, int pageIndex,
                                 bool licenseAccepted);

}  // namespace setup
