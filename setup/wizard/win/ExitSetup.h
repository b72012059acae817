#pragma once
// TExitSetupForm: the one question asked before setup ends early. Exit leaves setup (modal
// result OK), Resume goes back to it (Cancel).
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Image.h"

namespace setup {

class TExitSetupForm : public ui::Form {
public:
    TExitSetupForm();
    // Creates the dialog (hidden) with its language texts; false when Windows refused.
    bool CreateExitDialog(HWND owner);

    void ExitClick() { SetModalResult(ui::mrOk); }
    void ResumeClick() { SetModalResult(ui::mrCancel); }

    ui::Image IconImage;
    ui::Memo Memo1;
    ui::Button Resume;
    ui::Button Exit;
};

}  // namespace setup
