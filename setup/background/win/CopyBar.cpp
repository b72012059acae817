/*
 * Runs the small copy progress bar near the bottom centre of the work area and owns the billboard
 * beside it. At the first show it builds the billboard from the script's billboard data and file
 * list, turning each item into a path with wizard.sourceFile. Cancel asks the wizard to confirm
 * and then stops the copy. FinishCopyBar waits for the billboard when its record asks for that,
 * then hides the bar. Only the script's address is kept, so the script must outlive the bar.
 */
#include "CopyBar.h"

#include "BillboardRules.h"
#include "SScript.h"
#include "Wait.h"
#include "WindowPlace.h"

namespace setup {

using namespace installer;

TCopyBarForm::TCopyBarForm() {
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    CancelButton.OnClick = [this] { CancelButtonClick(); };
}

TCopyBarForm::~TCopyBarForm() = default;

bool TCopyBarForm::CreateCopyBar(HWND owner, const TScript& script, const Wizard& wizard) {
    script_ = &script;
    wizard_ = wizard;
    ui::FormArgs args;
    args.name = "CopyBarForm";
    args.clientWidth = 324;
    args.clientHeight = 42;
    args.fontName = "Tahoma";
    args.border = ui::BorderStyle::None;
    args.dialogFrame = true;
    args.owner = owner;
    if (!Create(args)) return false;
    ProgressBar1.Create(*this, ui::At("ProgressBar1", 11, 14, 227, 14), ui::ProgressRange{0, 100, 1});
    CancelButton.Create(*this, ui::At("CancelButton", 251, 10, 60, 23, "Cancel"));
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const PlaceArea area{work.left, work.top, (work.right - work.left) - Width(),
                         (work.bottom - work.top) - Height()};
    // The bar is placed at Bottom/Center of the work area with a margin of 10.
    const WindowSpot spot = PlaceWindow("Bottom/Center", 10, area, Width(), Height());
    SetBounds(spot.left, spot.top, Width(), Height());
    return true;
}

void TCopyBarForm::FormShow() {
    WaitProcessing(100);
    // The billboard is created only at the first show.
    if (billboard_) return;
    const BillboardSource source = BillboardSourceOf(
        script_->Text(ScriptCommand::SET_BILLBOARD_DATA),
        script_->List(ScriptCommand::SET_BILLBOARD_FILE));
    std::vector<std::string> items;
    for (const std::string& item : source.items) items.push_back(wizard_.sourceFile(item));
    billboard_ = std::make_unique<TBillboardForm>();
    if (!billboard_->CreateBillboard(Handle(), source.data, items, false)) {
        // When Windows refuses the billboard, the bar carries on without one.
        billboard_.reset();
        return;
    }
    // The billboard holds still while the wizard's Exit Setup dialog is open.
    billboard_->HoldStill = wizard_.exitDialogOpen;
    billboard_->Show();
}

void TCopyBarForm::CancelButtonClick() {
    const bool copying = wizard_.copyInProgress();
    // When the user does not confirm, the copy and the billboard go on unchanged.
    if (copying && !wizard_.confirmExit()) return;
    if (copying) {
        // Leaving setup was confirmed: the run stops before its next file, as it does for the
        // wizard's own Cancel, and what it placed so far is in the uninstall records.
        cancelled_ = true;
        if (wizard_.stopCopy) wizard_.stopCopy();
    }
    // When no copy is running, Cancel only closes the billboard.
    billboard_.reset();
}

void TCopyBarForm::FinishCopyBar() {
    if (billboard_ && billboard_->Data().waitForAll) {
        billboard_->ShowCloseButton();
        while (billboard_ && billboard_->Active()) WaitProcessing(100);
    }
    billboard_.reset();
    Hide();
}

void TCopyBarForm::FormClose() { billboard_.reset(); }

}  // namespace setup
