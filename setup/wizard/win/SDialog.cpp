// TSDialogForm: creation, the controls at their places, the first show and the placement.
#include "SDialog.h"

#include <commctrl.h>

#include "CopyBar.h"
#include "Ctrls.h"
#include "Files.h"
#include "PathText.h"
#include "SLang.h"
#include "SScript.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "Utils.h"
#include "WizardPages.h"

namespace setup {

using namespace installer;

namespace {

using ui::At;

// The wizard's client area; the controls below are laid out in these pixels.
constexpr int kClientWidth = 515;
constexpr int kClientHeight = 351;
// The height of one status line. LayMaskingPanels makes the status panel two of them plus 4, which
// is 36 pixels.
constexpr int kTabHeight = 16;
// The width of the page's controls: the sheet less a margin on both sides.
constexpr int kPageWidth = 350;

// Takes the arguments by value and returns the copy with visible cleared; GroupBox2 is created
// this way.
ui::ControlArgs Invisible(ui::ControlArgs args) {
    args.visible = false;
    return args;
}

// Adds the list-view style with no column header row; both check-box lists use it.
ui::ControlArgs NoHeadings(ui::ControlArgs args) {
    args.style |= LVS_NOCOLUMNHEADER;
    return args;
}

// A read-only, borderless rich-edit box: marked-up language text that reads like a label.
ui::RichEditOptions LabelLike() {
    ui::RichEditOptions options;
    options.readOnly = true;
    options.border = false;
    return options;
}

// A read-only box with a vertical scroll bar, used for the licence and readme files.
ui::RichEditOptions Scrolled() {
    ui::RichEditOptions options;
    options.readOnly = true;
    options.scrollBars = ui::ScrollBars::Vertical;
    return options;
}

}  // namespace

// Placement is bound to OnBeforeShow so the window is moved before it first appears. FormShow also
// calls PlaceOnce, and the placed_ flag makes only the first of the two calls count.
TSDialogForm::TSDialogForm() {
    OnBeforeShow = [this] { PlaceOnce(); };
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
}

TSDialogForm::~TSDialogForm() {
    // The session outlives the wizard: its log lines wait again.
    session_->addLogLine = nullptr;
}

// The order matters. The form's window must exist before its children, and FormCreate needs the
// controls, because LayMaskingPanels reads the positions of PageControl1 and Bevel1.
bool TSDialogForm::CreateWizard() {
    ui::FormArgs args;
    args.name = "SDialogForm";
    args.caption = "Setup";
    args.clientWidth = kClientWidth;
    args.clientHeight = kClientHeight;
    args.fontName = "Tahoma";
    args.fontSize = 8;
    args.border = ui::BorderStyle::Dialog;
    if (!Create(args)) return false;
    CreateControls();
    FormCreate();
    return true;
}

void TSDialogForm::CreateControls() {
    // Panel1's right edge is at 133; the picture is centred in it.
    Panel1.Create(*this, At("Panel1", 10, 14, 123, 260), ui::PanelBevel::None);
    // Image1 sits inside Panel1, so its coordinates are relative to the panel: 120 x 256 inside
    // 123 x 260.
    Image1.Create(Panel1, At("Image1", 1, 2, 120, 256), ui::ImageFit::Center);
    Image1.LoadFromResource("DIALOGPICTURE");

    // The page control starts at 137, four pixels right of the picture panel's edge at 133.
    PageControl1.Create(*this, At("PageControl1", 137, 6, 375, 299));
    CreatePages();

    // Created before the line it sits on, so it stays in front of it.
    Label21.Create(*this, At("Label21", 16, 300, 46, 14, " Tarsel "));
    Label21.SetFontStyle(true, false);
    Label21.SetFontColor(GetSysColor(COLOR_GRAYTEXT));
    // Bevel1's top (307) is the bottom edge that LayMaskingPanels fits its strips to.
    Bevel1.Create(*this, At("Bevel1", 8, 307, 502, 2), ui::BevelShape::TopLine);

    // It is made to look like a link; FormShow gives it its address and shows it only when the
    // address is non-empty.
    CompanyUrlLabel.Create(*this, At("CompanyUrlLabel", 10, 321, 220, 14));
    CompanyUrlLabel.SetFontStyle(false, true);
    CompanyUrlLabel.SetFontColor(RGB(0, 0, 255));
    CompanyUrlLabel.SetHandCursor(true);
    CompanyUrlLabel.OnClick = [this] { CompanyUrlLabelClick(); };

    // Back and Next touch (246 + 80 = 326), and Cancel stands 20 pixels apart at 426.
    BackButton.Create(*this, At("BackButton", 246, 318, 80, 25, "< &Back"));
    NextButton.Create(*this, At("NextButton", 326, 318, 80, 25, "&Next >"));
    CancelButton.Create(*this, At("CancelButton", 426, 318, 80, 25, "&Cancel"));
    BackButton.OnClick = [this] { BackButtonClick(); };
    NextButton.OnClick = [this] { NextButtonClick(); };
    CancelButton.OnClick = [this] { CancelButtonClick(); };

    // Only the handlers are bound here; the intervals are set where the timers are declared.
    StopTimer.OnTimer = [this] { StopTimerTimer(); };
    CopyFilesTimer.OnTimer = [this] { CopyFilesTimerTimer(); };
    SpaceReqTimer.OnTimer = [this] { SpaceReqTimerTimer(); };
}

void TSDialogForm::CreatePages() {
    // Index i is the sheet numbered i + 1, the number a TPageInfo's sheet field holds, so
    // TabSheets[0] is sheet 1.
    for (size_t i = 0; i < TabSheets.size(); ++i) {
        const std::string name = "TabSheet" + std::to_string(i + 1);
        TabSheets[i].Create(PageControl1, At(name, 0, 0, 0, 0, name));
        // Only the page handlers switch sheets; the tab strip lies under the status panel.
        TabSheets[i].SetTabVisible(false);
    }
    CreateWelcomeLicenseReadme();
    CreateUserDestination();
    CreateTypeComponents();
    CreateAssociateShortcuts();
    CreateConfirmCopyComplete();
}

// Sheets 1, 2 and 3: the welcome, licence and readme pages.
void TSDialogForm::CreateWelcomeLicenseReadme() {
    ui::TabSheet& welcome = TabSheets[0];
    RichEdit1.Create(welcome, At("RichEdit1", 8, 8, kPageWidth, 245), LabelLike());

    ui::TabSheet& license = TabSheets[1];
    Label1.Create(license, At("Label1", 8, 6, kPageWidth, 14));
    RichEdit11.Create(license, At("RichEdit11", 8, 24, kPageWidth, 150), Scrolled());
    Label3.Create(license, At("Label3", 8, 180, kPageWidth, 14));
    YesRadioButton.Create(license, At("YesRadioButton", 8, 202, kPageWidth, 18));
    NoRadioButton.Create(license, At("NoRadioButton", 8, 224, kPageWidth, 18), true);
    YesRadioButton.OnClick = [this] { YesRadioButtonClick(); };
    // Both radio buttons run the same handler, so either choice refreshes the licence state on
    // which Next's state depends on LicenseDlg.
    NoRadioButton.OnClick = [this] { YesRadioButtonClick(); };

    ui::TabSheet& readme = TabSheets[2];
    Label10.Create(readme, At("Label10", 8, 6, kPageWidth, 14));
    RichEdit12.Create(readme, At("RichEdit12", 8, 24, kPageWidth, 226), Scrolled());
}

// Sheet 4 is the user page and sheet 5 the destination page.
void TSDialogForm::CreateUserDestination() {
    ui::TabSheet& user = TabSheets[3];
    RichEdit9.Create(user, At("RichEdit9", 8, 8, kPageWidth, 60), LabelLike());
    Label11.Create(user, At("Label11", 8, 80, 120, 14));
    NameEdit.Create(user, At("NameEdit", 8, 96, 300, 21));
    Label12.Create(user, At("Label12", 8, 130, 120, 14));
    CompanyEdit.Create(user, At("CompanyEdit", 8, 146, 300, 21));

    ui::TabSheet& destination = TabSheets[4];
    RichEdit2.Create(destination, At("RichEdit2", 8, 8, kPageWidth, 130), LabelLike());
    GroupBox1.Create(destination, At("GroupBox1", 8, 146, kPageWidth, 56));
    // These two are children of GroupBox1, so 10, 22 and 262, 20 are measured from the group box's
    // corner.
    TargetDirEdit.Create(GroupBox1, At("TargetDirEdit", 10, 22, 244, 21));
    BrowseButton.Create(GroupBox1, At("BrowseButton", 262, 20, 80, 25, "&Browse..."));
    TargetDirEdit.OnChange = [this] { TargetDirEditChange(); };
    BrowseButton.OnClick = [this] { BrowseButtonClick(); };
    Label22.Create(destination, At("Label22", 8, 212, 200, 14));
    Label23.Create(destination, At("Label23", 8, 230, 200, 14));
    // The right-aligned figures end at 208 + 150 = 358, the same right edge as the page-wide
    // controls (8 + 350). Each sits opposite the left label on its row.
    Label24.Create(destination, At("Label24", 208, 212, 150, 14), ui::Alignment::Right);
    Label25.Create(destination, At("Label25", 208, 230, 150, 14), ui::Alignment::Right);
}

void TSDialogForm::CreateTypeComponents() {
    ui::TabSheet& type = TabSheets[5];
    RichEdit7.Create(type, At("RichEdit7", 8, 8, kPageWidth, 40), LabelLike());
    // Sheet 6. The three choices stand 52 pixels apart, at 60, 112 and 164, and each has a
    // 40-pixel description label beside it at x 120.
    TypicalRadioButton.Create(type, At("TypicalRadioButton", 16, 60, 100, 18), true);
    Label17.Create(type, At("Label17", 120, 62, 238, 40), ui::Alignment::Left, true);
    CompactRadioButton.Create(type, At("CompactRadioButton", 16, 112, 100, 18));
    Label18.Create(type, At("Label18", 120, 114, 238, 40), ui::Alignment::Left, true);
    CustomRadioButton.Create(type, At("CustomRadioButton", 16, 164, 100, 18));
    Label19.Create(type, At("Label19", 120, 166, 238, 40), ui::Alignment::Left, true);

    // Sheet 7. Its two columns (250 + 70 = 320) fit inside the 350-wide list.
    ui::TabSheet& components = TabSheets[6];
    RichEdit8.Create(components, At("RichEdit8", 8, 8, kPageWidth, 34), LabelLike());
    Label16.Create(components, At("Label16", 8, 46, 200, 14));
    ListView1.Create(components, NoHeadings(At("ListView1", 8, 62, kPageWidth, 112)),
                     {{"Name", 250}, {"Size", 70, true}}, /*checkBoxes=*/true);
    ListView1.OnSelectItem = [this] { ListView1Change(); };
    // A tick changes the required space, so the figures are recomputed. A change of selection goes
    // to ListView1Change instead.
    ListView1.OnItemChecked = [this](int, bool) { RefreshSpaceFigures(); };
    Label20.Create(components, At("Label20", 8, 180, 200, 14));
    Memo4.Create(components, At("Memo4", 8, 196, kPageWidth, 54), ui::ScrollBars::None,
                 /*readOnly=*/true);
}

void TSDialogForm::CreateAssociateShortcuts() {
    // The sheet numbers do not follow the creation order: associations are sheet 12 and shortcuts
    // are sheet 8.
    ui::TabSheet& associate = TabSheets[11];
    RichEdit6.Create(associate, At("RichEdit6", 8, 8, kPageWidth, 60), LabelLike());
    Label14.Create(associate, At("Label14", 8, 72, 200, 14));
    ListView2.Create(associate, NoHeadings(At("ListView2", 8, 88, kPageWidth, 162)),
                     // The record travels with its row, out of sight, in a column of no width.
                     {{"Extension", 80}, {"Description", 240}, {"Record", 0}}, /*checkBoxes=*/true,
                     /*multiSelect=*/true);
    // This list shares ListView1Change with the components list.
    ListView2.OnSelectItem = [this] { ListView1Change(); };

    ui::TabSheet& shortcuts = TabSheets[7];
    RichEdit3.Create(shortcuts, At("RichEdit3", 8, 8, kPageWidth, 60), LabelLike());
    Label9.Create(shortcuts, At("Label9", 8, 74, kPageWidth, 14));
    ProgramShortCutEdit.Create(shortcuts, At("ProgramShortCutEdit", 8, 90, kPageWidth, 21));
    StartMenuCheckBox.Create(shortcuts, At("StartMenuCheckBox", 8, 124, kPageWidth, 18));
    DesktopCheckBox.Create(shortcuts, At("DesktopCheckBox", 8, 150, kPageWidth, 18));
    SendToCheckBox.Create(shortcuts, At("SendToCheckBox", 8, 176, kPageWidth, 18));
    StartUpCheckBox.Create(shortcuts, At("StartUpCheckBox", 8, 202, kPageWidth, 18));
}

void TSDialogForm::CreateConfirmCopyComplete() {
    // Sheets 9, 10 and 11: the confirm, copy and complete pages.
    ui::TabSheet& confirm = TabSheets[8];
    RichEdit4.Create(confirm, At("RichEdit4", 8, 8, kPageWidth, 60), LabelLike());
    Memo1.Create(confirm, At("Memo1", 8, 72, kPageWidth, 178), ui::ScrollBars::Vertical,
                 /*readOnly=*/true, /*wordWrap=*/false);

    ui::TabSheet& copy = TabSheets[9];
    // The value labels start at 60, right after the 50-wide captions; FormCreate empties them.
    Label4.Create(copy, At("Label4", 8, 70, 50, 14, "File:"));
    Label5.Create(copy, At("Label5", 60, 70, 298, 14));
    Label6.Create(copy, At("Label6", 8, 92, 50, 14, "Folder:"));
    Label7.Create(copy, At("Label7", 60, 92, 298, 14));
    // The bar runs from 0 to 100 in steps of 1.
    ProgressBar1.Create(copy, At("ProgressBar1", 8, 124, kPageWidth, 18), ui::ProgressRange{0, 100, 1});

    ui::TabSheet& complete = TabSheets[10];
    RichEdit5.Create(complete, At("RichEdit5", 8, 8, kPageWidth, 104), LabelLike());
    DisplayReadmeCheckBox.Create(complete, At("DisplayReadmeCheckBox", 8, 124, kPageWidth, 18));
    LaunchCheckBox.Create(complete, At("LaunchCheckBox", 8, 154, kPageWidth, 18));
    // It starts invisible, and FormCreate hides it again. RichEdit10 (from 228) lies within its
    // span (178 to 240), so the two share that space.
    GroupBox2.Create(complete, Invisible(At("GroupBox2", 8, 178, kPageWidth, 62)));
    RadioButton1.Create(GroupBox2, At("RadioButton1", 10, 16, 330, 18), true);
    RadioButton2.Create(GroupBox2, At("RadioButton2", 10, 38, 330, 18));
    RichEdit10.Create(complete, At("RichEdit10", 8, 228, kPageWidth, 24), LabelLike());
}

// Lays four plain panels over the edges of the page control. With l 137, t 6, w 375 and b 307, the
// top strip is (133, 2, 383 x 8), the side strips are 8 wide at x 133 and 508 and 301 high, and
// the status panel is (133, 271, 383 x 36). The status panel covers the page control's bottom from
// 271 to 305.
void TSDialogForm::LayMaskingPanels() {
    const int l = PageControl1.Left();
    const int t = PageControl1.Top();
    const int w = PageControl1.Width();
    const int b = Bevel1.Top();
    const int h = kTabHeight;
    TopStripPanel.Create(*this, At("TopStripPanel", l - 4, t - 4, w + 8, 8), ui::PanelBevel::None);
    LeftStripPanel.Create(*this, At("LeftStripPanel", l - 4, t - 4, 8, b - t),
                          ui::PanelBevel::None);
    RightStripPanel.Create(*this, At("RightStripPanel", l + w - 4, t - 4, 8, b - t),
                           ui::PanelBevel::None);
    StatusPanel.Create(*this, At("StatusPanel", l - 4, b - 2 * h - 4, w + 8, 2 * h + 4),
                       ui::PanelBevel::None);
    StatusPanel.SetFontStyle(true, false);
    // Laid over the page control, so they must be drawn above it.
    for (ui::Panel* panel : {&TopStripPanel, &LeftStripPanel, &RightStripPanel, &StatusPanel}) {
        // HWND_TOP puts each panel first among its siblings; without it the page control, made
        // earlier, could draw over them.
        SetWindowPos(panel->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// Runs once, from CreateWizard, after every control exists. Its steps: empty the copy labels,
// embolden Next, add hover underlines only under themes, then give all controls the language's
// character set. The charset is kept in charset_ for later use.
void TSDialogForm::FormCreate() {
    LayMaskingPanels();
    Label5.SetCaption("");
    Label7.SetCaption("");
    GroupBox2.Hide();
    NextButton.SetFontStyle(true, false);
    if (ThemesActive()) {
        const std::vector<ui::Window*> boxes = {
            &YesRadioButton,    &NoRadioButton,         &TypicalRadioButton, &CompactRadioButton,
            &CustomRadioButton, &StartMenuCheckBox,     &DesktopCheckBox,    &SendToCheckBox,
            &StartUpCheckBox,   &DisplayReadmeCheckBox, &LaunchCheckBox,     &RadioButton1,
            &RadioButton2};
        for (ui::Window* box : boxes) AddHoverUnderline(*box);
    }
    charset_ = LangCharset();
    ApplyFontCharset(*this, charset_);
}

// Only the first show does any work. Placement, the link, the picture and the starting page are
// all set at that point.
void TSDialogForm::FormShow() {
    if (!firstShow_) return;
    firstShow_ = false;
    PlaceOnce();
    // An empty address is no link: nothing to click, nothing for the shell to open.
    const std::string url = Script->Text(ScriptCommand::SET_COMPANY_URL);
    CompanyUrlLabel.SetCaption(url);
    CompanyUrlLabel.SetHint(url);
    CompanyUrlLabel.SetVisible(!url.empty());
    // Only the vertical position changes: three pixels below the top of the Back button, which is
    // 321.
    CompanyUrlLabel.SetBounds(10, BackButton.Top() + 3, CompanyUrlLabel.Width(),
                              CompanyUrlLabel.Height());
    Panel1.SetBevel(Script->Flag(ScriptCommand::SET_DIALOG_BITMAP_3D_FRAME)
                        ? ui::PanelBevel::Lowered
                        : ui::PanelBevel::None);
    // A script bitmap replaces the built-in DIALOGPICTURE resource; only its file-name part is
    // looked for in the source folder.
    const std::string bitmap = Script->Text(ScriptCommand::SET_DIALOG_BITMAP_FILE_NAME);
    if (!bitmap.empty()) Image1.LoadFromFile(SourceFile(bitmap));
    // A silent setup skips straight to the copy page. For example, with "WelcomeDlg,CopyFilesDlg"
    // it starts at position 1. When the list has no copy page, the wizard ends without showing any
    // page.
    Script->SetPageIndex(0);
    if (Script->Flag(ScriptCommand::SET_SILENT_SETUP)) {
        const int copyPage = CopyPageIndex(Script->Text(ScriptCommand::SET_DIALOGS));
        if (copyPage < 0) {
            EndWithoutCopyPage();
            return;
        }
        Script->SetPageIndex(copyPage);
    }
    ShowCurrentPage();
}

// A null area clears the flag, so the work area is used again. The old rectangle is kept but no
// longer read.
void TSDialogForm::SetPlacementArea(const RECT* area) {
    hasPlacementArea_ = area != nullptr;
    if (area) placementArea_ = *area;
}

void TSDialogForm::PlaceOnce() {
    if (placed_) return;
    placed_ = true;
    SetDialogLocation();
}

// The window's outer size comes from GetWindowRect. The free space is the area less that size: a
// 1920-wide area and a 521-wide window leave 1399. PlaceWindow chooses the spot from the
// location's name within that free space. A hidden wizard always uses the "Hide" placement,
// whatever the script asks.
void TSDialogForm::SetDialogLocation() {
    RECT area = placementArea_;
    if (!hasPlacementArea_) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT window;
    GetWindowRect(Handle(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    DialogLocation location = ParseDialogLocation(Script->Text(ScriptCommand::SET_DIALOG_LOCATION));
    if (hidden_) location.name = "Hide";
    PlaceArea place;
    place.left = area.left + location.offsetX;
    place.top = area.top + location.offsetY;
    place.freeWidth = (area.right - area.left) - width;
    place.freeHeight = (area.bottom - area.top) - height;
    const WindowSpot spot = PlaceWindow(location.name, 0, place, width, height);
    SetWindowPos(Handle(), nullptr, spot.left, spot.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// With no source folder set, the folder of the running program is used.
std::string TSDialogForm::SourceDir() const {
    return NormalizeDir(sourceDir_.empty() ? ExeDir(false) : sourceDir_, false);
}

// Only the name's file-name part is joined to the source folder, so any folder given in the name
// is dropped.
std::string TSDialogForm::SourceFile(const std::string& name) const {
    return NormalizeDir(SourceDir(), true) + FileNameOf(name);
}

}  // namespace setup
