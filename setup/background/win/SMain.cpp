/*
 * Runs the full-screen background behind the setup wizard. The constructor wires the form's events
 * and timers to the methods. The first show creates and configures the wizard, sets colour,
 * picture and caption, and starts a timer. Half a second later that timer prepares the wizard and
 * shows it, or aborts. From then on a repeating timer keeps this window directly below the wizard.
 * Close requests during the run go through the wizard, and the close itself deletes a registry key
 * and marks the session as closing.
 */
#include "SMain.h"

#include "Application.h"
#include "BackgroundLayout.h"
#include "Grafics.h"
#include "RegOp.h"
#include "SScript.h"
#include "WindowPlace.h"

namespace setup {

using namespace installer;

namespace {

constexpr ColorValue kDefaultColor = 16711680;
constexpr const char* kDynamicDataKey = "HKEY_CURRENT_USER\\Software\\Tarsel_Dyn_Data";

}  // namespace

TSMainForm::TSMainForm() {
    OnShow = [this] { FormShow(); };
    OnPaint = [this](HDC dc) { FormPaint(dc); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
    StartupTimer.OnTimer = [this] { StartupTimerTimer(); };
    SetOnTopTimer.OnTimer = [this] { SetOnTopTimerTimer(); };
}

TSMainForm::~TSMainForm() = default;

bool TSMainForm::CreateBackground() {
    ui::FormArgs args;
    args.name = "SMainForm";
    args.border = ui::BorderStyle::Single;
    args.centred = false;
    args.doubleBuffered = true;
    args.eraseBackground = false;
    // The window is made hidden; it is then sized to the work area, which leaves out the taskbar.
    if (!Create(args)) return false;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    SetBounds(work.left, work.top, work.right - work.left, work.bottom - work.top);
    ui::ControlArgs picture = ui::At("Image1", 0, 0, 0, 0);
    // The picture control starts hidden at zero size; LoadPicture sizes, places and shows it only
    // once a picture has loaded.
    picture.visible = false;
    return Image1.Create(*this, picture);
}

void TSMainForm::FormShow() {
    // A later show must not create a second wizard.
    if (wizard_) return;
    wizard_ = std::make_unique<TSDialogForm>();
    if (!wizard_->CreateWizard()) {
        wizard_.reset();
        // Without a wizard there is nothing to run, so the program ends without asking.
        ForceCloseProg();
        return;
    }
    wizard_->SetSession(*session_);
    wizard_->SetScript(*Script);
    wizard_->SetPresetDirs(presetDirs_);
    wizard_->SetPresetChoices(presetChoices_);
    // An empty source folder is not passed, so the wizard keeps its own default.
    if (!sourceDir_.empty()) wizard_->SetSourceDir(sourceDir_);
    wizard_->SetBackground(this);
    RECT client = {0, 0, ClientWidth(), ClientHeight()};
    // The client rectangle is turned into screen coordinates, its two corners as two points, for
    // the wizard's placement.
    MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    wizard_->SetPlacementArea(&client);
    SetColor(ColorSetting(Script->Text(ScriptCommand::SET_TOP_BG_COLOR), kDefaultColor));
    LoadPicture();
    const std::string caption = "Tarsel - " + Script->Text(ScriptCommand::SET_PROG_NAME);
    SetCaption(caption);
    ui::Application::SetTitle(caption);
    // The wizard is prepared from the timer, not here, so this window is shown and painted first.
    StartupTimer.SetTimerEnabled(true);
}

void TSMainForm::LoadPicture() {
    const std::string name = Script->Text(ScriptCommand::SET_BG_BITMAP_FILE_NAME);
    // Runs only after the wizard exists, since the file is found through the wizard; a missing
    // name or failed load leaves the picture hidden.
    if (name.empty() || !Image1.LoadFromFile(wizard_->SourceFile(name))) return;
    const DialogLocation location =
        ParseDialogLocation(Script->Text(ScriptCommand::SET_BG_BITMAP_LOCATION));
    const int width = Image1.PictureWidth();
    const int height = Image1.PictureHeight();
    // The area is the offsets plus the room left once the picture's size is taken from the client
    // area.
    const PlaceArea area{location.offsetX, location.offsetY, ClientWidth() - width,
                         ClientHeight() - height};
    const WindowSpot spot = PlaceWindow(location.name, 0, area, width, height);
    Image1.SetBounds(spot.left, spot.top, width, height);
    Image1.SetTransparent(Script->Flag(ScriptCommand::SET_BG_BITMAP_TRANSPARENT));
    Image1.Show();
}

void TSMainForm::FormPaint(HDC dc) {
    const TScript& script = *Script;
    const ColorValue top = ColorSetting(script.Text(ScriptCommand::SET_TOP_BG_COLOR), kDefaultColor);
    // Without the bottom-colour flag both ends are the top colour and the fill is uniform.
    const ColorValue bottom =
        script.Flag(ScriptCommand::SET_BOTTOM_BG_COLOR_REQ)
            ? ColorSetting(script.Text(ScriptCommand::SET_BOTTOM_BG_COLOR), kDefaultColor)
            : top;
    GradientFill(dc, top, bottom, Width(), Height());

    const FontRecord topFont = ParseFontRecord(script.Text(ScriptCommand::SET_TOP_LABEL_FONT));
    const FontRecord topFont2 = ParseFontRecord(script.Text(ScriptCommand::SET_TOP_LABEL_FONT_2));
    const FontRecord bottomFont =
        ParseFontRecord(script.Text(ScriptCommand::SET_BOTTOM_LABEL_FONT));
    const int width = ClientWidth();
    const int height = ClientHeight();
    // The first title takes the program's version as its suffix only when the script's flag asks
    // for it.
    TTitle first{script.Text(ScriptCommand::SET_TOP_LABEL_TEXT),
                 script.Flag(ScriptCommand::SET_TOP_LABEL_VER)
                     ? script.Text(ScriptCommand::SET_PROG_VERSION)
                     : std::string(),
                 topFont,
                 {script.Text(ScriptCommand::SET_TOP_LABEL_SIDE), false, 0, width, height}};
    // The second title is indented by an amount taken from both top fonts.
    TTitle second{script.Text(ScriptCommand::SET_TOP_LABEL_TEXT_2), std::string(), topFont2,
                  {script.Text(ScriptCommand::SET_TOP_LABEL_SIDE_2), false,
                   TitleIndent(topFont, topFont2), width, height}};
    TTitle last{script.Text(ScriptCommand::SET_BOTTOM_LABEL_TEXT), std::string(), bottomFont,
                {script.Text(ScriptCommand::SET_BOTTOM_LABEL_SIDE), true, 0, width, height}};
    const int y = DrawTitle(dc, first, 0);
    // The second title starts two pixels below where the first one ends.
    DrawTitle(dc, second, y + 2);
    // The bottom title starts from y 0 as well; its frame's flag is the only one set to true.
    DrawTitle(dc, last, 0);
}

void TSMainForm::StartupTimerTimer() {
    // Turned off first, so the preparation runs only once.
    StartupTimer.SetTimerEnabled(false);
    if (!wizard_) return;
    wizard_->PrepareWizard();
    wizard_->SetRunTimeDirs();
    // A true result means the Setup Start step asked to abort.
    if (wizard_->SetupStartStep()) {
        session_->run.outcome = SetupOutcome::Aborted;
        ForceCloseProg();
        return;
    }
    wizard_->Show();
    // Only from here on does the repeating timer reorder the windows.
    KeepWizardOnTop = true;
}

void TSMainForm::SetOnTopTimerTimer() {
    if (!KeepWizardOnTop || !wizard_ || !wizard_->Handle()) return;
    // Inserting after the wizard's handle puts this window directly below it, without activating
    // it or moving or resizing it.
    SetWindowPos(Handle(), wizard_->Handle(), 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void TSMainForm::FormCloseQuery(bool& canClose) {
    // During the run a close goes through the wizard, which stops the run before its next
    // file and then closes this window; closing here would end the program mid-copy.
    if (wizard_ && session_->run.runInProgress) {
        canClose = false;
        wizard_->Close();
        return;
    }
    canClose = !wizard_ || wizard_->ConfirmExit();
    // Once closing is allowed, the timer stops pulling this window back behind the wizard.
    if (canClose) KeepWizardOnTop = false;
}

void TSMainForm::FormClose() {
    Show();
    // Shown and brought to the top while closing.
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    session_->backgroundClosing = true;
    // The registry key named by kDynamicDataKey is deleted on every close of this window.
    DeleteRegKey(kDynamicDataKey);
}

void TSMainForm::ForceCloseProg() {
    // Set before Close, so the close query that follows finds the exit already confirmed.
    session_->exitConfirmed = true;
    Close();
}

}  // namespace setup
