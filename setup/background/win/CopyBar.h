#pragma once
// TCopyBarForm: the small bar that stands in for the wizard while files are copied with
// billboards. It shows the run's progress and a Cancel button, and owns the billboard.
#include <functional>
#include <memory>
#include <string>

#include "Billboard.h"
#include "Button.h"
#include "Form.h"
#include "ProgressBar.h"

namespace setup {

class TScript;

class TCopyBarForm : public ui::Form {
public:
    // What the copy bar asks of the wizard that created it.
    struct Wizard {
        std::function<bool()> copyInProgress;
        std::function<bool()> confirmExit;
        std::function<bool()> exitDialogOpen;   // the billboard holds still meanwhile
        std::function<void()> stopCopy;         // the run stops before its next file
        std::function<std::string(const std::string&)> sourceFile;   // an item's package path
    };

    TCopyBarForm();
    ~TCopyBarForm() override;

    // Creates the bar (hidden) owned by `owner`, placed at the bottom centre of the work
    // area; false when Windows refused.
    bool CreateCopyBar(HWND owner, const TScript& script, const Wizard& wizard);

    void FormShow();
    void CancelButtonClick();
    // At the end of the run: waits for the billboard when the data asks so, frees it and
    // hides the bar.
    void FinishCopyBar();
    bool CopyBarCancelled() const { return cancelled_; }
    void FormClose();
    TBillboardForm* Billboard() const { return billboard_.get(); }

    ui::ProgressBar ProgressBar1;
    ui::Button CancelButton;

private:
    const TScript* script_ = nullptr;
    Wizard wizard_;
    bool cancelled_ = false;
    std::unique_ptr<TBillboardForm> billboard_;
};

}  // namespace setup
