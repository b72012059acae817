/*
 * Builds the one Exit Setup question. CreateExitDialog creates the hidden form, then a warning
 * icon, a read-only memo with the language's question and the Resume and Exit buttons, wired to
 * ResumeClick (modal result Cancel) and ExitClick (OK). For a right-to-left character set the memo
 * and both buttons read right to left. Then every control takes the language's character set, and
 * showing the form puts the focus on Resume.
 */
#include "ExitSetup.h"

#include <vector>

#include "Ctrls.h"
#include "MsgBox.h"
#include "SLang.h"
#include "Utils.h"

namespace setup {

using namespace installer;

using ui::At;

TExitSetupForm::TExitSetupForm() = default;

bool TExitSetupForm::CreateExitDialog(HWND owner) {
    ui::FormArgs args;
    args.name = "ExitSetupForm";
    args.caption = LangText("ExitSetup", "Caption");
    args.clientWidth = 395;
    args.clientHeight = 178;
    args.fontName = "Tahoma";
    args.border = ui::BorderStyle::Dialog;
    args.owner = owner;
    if (!Create(args)) return false;

    IconImage.Create(*this, At("IconImage", 16, 16, 32, 32));
    IconImage.LoadIcon(LoadIconA(nullptr, IDI_WARNING), GetSysColor(COLOR_BTNFACE));
    Memo1.Create(*this, At("Memo1", 64, 16, 313, 121), ui::ScrollBars::None, /*readOnly=*/true);
    // Borderless: the question reads as text on the dialog, not as a box to type in.
    SetWindowLongPtrA(Memo1.Handle(), GWL_EXSTYLE,
                      GetWindowLongPtrA(Memo1.Handle(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
    // The plain border bit is cleared too, so that neither the 3D edge nor a flat frame is left.
    SetWindowLongPtrA(Memo1.Handle(), GWL_STYLE,
                      GetWindowLongPtrA(Memo1.Handle(), GWL_STYLE) & ~WS_BORDER);
    // Style bits changed after creation take effect only once the frame is recomputed; without
    // SWP_FRAMECHANGED the old edge stays drawn.
    SetWindowPos(Memo1.Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // The memo takes the dialog's face colour, so its box cannot be seen.
    Memo1.SetColor(GetSysColor(COLOR_BTNFACE));
    Memo1.SetText(ExpandEscapes(LangText("ExitSetup", "s1")));

    Resume.Create(*this, At("Resume", 216, 144, 75, 25, LangText("Buttons", "Resume")));
    Exit.Create(*this, At("Exit", 304, 144, 75, 25, LangText("Buttons", "ExitSetup")));
    Resume.OnClick = [this] { ResumeClick(); };
    Exit.OnClick = [this] { ExitClick(); };
    if (IsRightToLeftCharset(LangCharset())) {
        const std::vector<ui::Window*> texts = {&Memo1, &Resume, &Exit};
        for (ui::Window* control : texts) SetRightToLeftReading(*control);
    }
    // This runs after the reading-order styles, so the children and then the form take the charset
    // last.
    ApplyFontCharset(*this, LangCharset());
    // Resume is the active control: Enter does not leave setup by accident.
    OnShow = [this] { Resume.SetFocus(); };
    return true;
}

}  // namespace setup
