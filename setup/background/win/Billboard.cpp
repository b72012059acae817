/*
 * Runs the billboard window. CreateBillboard reads the record and creates the window off screen.
 * FormShow starts the timer and takes two steps, which load and show the first item. After that,
 * each timer tick takes one step of BillboardSteps. A load fills loadedPicture_ or loadedLines_
 * ahead of time. A display goes to a TSetImageThread, which has the window thread run
 * BillboardDisplay: it moves the loaded item on screen, sizes and places the window, and places
 * the Close button. FormPaint draws the background and any text on screen.
 */
#include "Billboard.h"

#include <algorithm>
#include <fstream>

#include "WindowPlace.h"

namespace setup {


void TSetImageThread::Execute() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    Synchronize([this] { billboard_.BillboardDisplay(); });
}

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// The file's lines without their line ends; false when it cannot be read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    // The file is read in binary mode, so the carriage return is removed by hand below; files with
    // CRLF or LF line ends both work.
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // End of file alone still counts as success; only a read error gives false.
    return !file.bad();
}

}  // namespace

TBillboardForm::TBillboardForm() {
    OnShow = [this] { FormShow(); };
    OnPaint = [this](HDC dc) { FormPaint(dc); };
    Button1.OnClick = [this] { Button1Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

TBillboardForm::~TBillboardForm() {
    // A display handed over but not yet run must not touch a window that is going.
    closing_ = true;
    // With the timer off, no tick can start a new step while the window goes; the thread object's
    // destructor calls Stop() before the other members go.
    Timer1.SetTimerEnabled(false);
    displayThread_.reset();
}

bool TBillboardForm::CreateBillboard(HWND owner, const std::string& data,
                                     const std::vector<std::string>& items, bool showCloseButton) {
    data_ = ParseBillboardData(data);
    items_ = items;
    // The step order starts again with the number of items.
    steps_ = BillboardSteps(static_cast<int>(items_.size()));
    ui::FormArgs args;
    args.name = "BillboardForm";
    // This first size lasts only until the first item is displayed.
    args.clientWidth = 322;
    args.clientHeight = 241;
    args.fontName = "Tahoma";
    args.border = ui::BorderStyle::None;
    args.dialogFrame = data_.framed;
    args.centred = false;
    args.eraseBackground = false;
    args.doubleBuffered = true;
    args.owner = owner;
    if (!Create(args)) return false;
    ui::ControlArgs picture = ui::At("Image1", 0, 0, 0, 0);
    picture.visible = false;
    Image1.Create(*this, picture);
    ui::ControlArgs hidden = ui::At("LoadedPicture", 0, 0, 0, 0);
    hidden.visible = false;
    // loadedPicture_ is never shown; it only holds the next picture until its display.
    loadedPicture_.Create(*this, hidden);
    ui::ControlArgs button = ui::At("Button1", 1, 1, kButtonWidth, kButtonHeight, "Close");
    button.visible = showCloseButton;
    Button1.Create(*this, button);
    Button1.SetFontStyle(true, false);
    // Off screen until the first item is displayed.
    SetBounds(-Width() - 5, -Height() - 5, Width(), Height());
    return true;
}

void TBillboardForm::FormShow() {
    // An interval of 0 or less counts as 1, giving 500 ms; an interval of 3 gives 1500 ms.
    Timer1.SetInterval(static_cast<UINT>(std::max(1, data_.interval)) * 500);
    SetColor(data_.color1);
    active_ = true;
    // The two steps load item 0 and then display it; with no items they give None and then
    // Finished.
    BillboardStep();
    BillboardStep();
}

void TBillboardForm::Timer1Timer() {
    // While HoldStill says yes, ticks are skipped but the timer stays on, so stepping goes on at
    // the next tick.
    if (HoldStill && HoldStill()) return;
    BillboardStep();
}

void TBillboardForm::BillboardStep() {
    const BillboardSteps::Action action = steps_.Step();
    if (action == BillboardSteps::Action::Load) LoadItem(steps_.Item());
    if (action == BillboardSteps::Action::Display) {
        // The previous display must end before a new one is handed over, so at most one is
        // pending.
        if (displayThread_) displayThread_->WaitFor();
        displayThread_ = std::make_unique<TSetImageThread>(*this);
        displayThread_->Start();
    }
    if (action == BillboardSteps::Action::Finished) {
        active_ = false;
        Timer1.SetTimerEnabled(false);
        return;
    }
    // The interval starts again from this step.
    Timer1.SetTimerEnabled(false);
    // After Close was pressed active_ is false, so the timer stays off.
    if (active_) Timer1.SetTimerEnabled(true);
}

void TBillboardForm::LoadItem(int index) {
    const std::string& path = items_[static_cast<size_t>(index)];
    loadedItem_ = index;
    loadedLines_.clear();
    // A picture that fails to load and a text that cannot be read both end up as the "File Not
    // Found!" lines.
    loadedIsPicture_ = !IsTextItem(path) && loadedPicture_.LoadFromFile(path);
    if (loadedIsPicture_) return;
    if (IsTextItem(path) && ReadLines(path, loadedLines_)) return;
    loadedLines_.push_back("");
    loadedLines_.push_back("    File Not Found!");
}

void TBillboardForm::BillboardDisplay() {
    // closing_ is set in the destructor; without a handle the window is already gone.
    if (closing_ || !Handle()) return;
    Button1.SetBounds(1, 1, Button1.Width(), Button1.Height());
    const int oldWidth = ClientWidth();
    const int oldHeight = ClientHeight();
    const BillboardLayout layout = LayOutBillboard(data_, loadedIsPicture_,
                                                   loadedPicture_.PictureWidth(),
                                                   loadedPicture_.PictureHeight());
    // AdjustWindowRectEx turns the wanted client size into the outer window size under the current
    // styles.
    RECT outer = {0, 0, layout.clientWidth, layout.clientHeight};
    AdjustWindowRectEx(&outer, GetWindowLongA(Handle(), GWL_STYLE), FALSE,
                       GetWindowLongA(Handle(), GWL_EXSTYLE));
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The area's width and height are the free room left in the work area after the window; the
    // offsets move its origin.
    const PlaceArea area{work.left + data_.offsetX, work.top + data_.offsetY,
                         (work.right - work.left) - outerWidth,
                         (work.bottom - work.top) - outerHeight};
    const WindowSpot spot = PlaceWindow(data_.location, 0, area, outerWidth, outerHeight);
    SetBounds(spot.left, spot.top, outerWidth, outerHeight);
    shownItem_ = loadedItem_;
    if (loadedIsPicture_) {
        // A picture needs a repaint only when text was drawn before, so the old text is cleared.
        const bool hadText = !shownText_.lines.empty();
        shownText_ = TWrappedLines();
        Image1.TakePicture(loadedPicture_);
        Image1.SetBounds(layout.pictureLeft, layout.pictureTop, Image1.PictureWidth(),
                         Image1.PictureHeight());
        Image1.SetTransparent(data_.transparent);
        Image1.Show();
        if (hadText) InvalidateRect(Handle(), nullptr, FALSE);
    } else {
        shownText_ = TWrappedLines();
        shownText_.lines = loadedLines_;
        Image1.Hide();
        InvalidateRect(Handle(), nullptr, FALSE);
    }
    // The button spot uses the new client size, so it stays 8 pixels from the bottom right.
    const ButtonSpot button = CloseButtonSpot(ClientWidth(), ClientHeight(), Button1.Width(),
                                              Button1.Height());
    Button1.SetBounds(button.left, button.top, Button1.Width(), Button1.Height());
    // A change of size also repaints the background.
    if (ClientWidth() != oldWidth || ClientHeight() != oldHeight) {
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

void TBillboardForm::FormPaint(HDC dc) {
    // With the gradient off both colours are colour 1, which gives a plain fill.
    GradientFill(dc, data_.color1, data_.gradient ? data_.color2 : data_.color1, Width(),
                 Height());
    if (shownText_.lines.empty()) return;
    const TTextLook look{data_.fontName, data_.fontStyle, data_.fontSize, data_.fontColor,
                         data_.charset};
    DrawWrappedText(dc, look, shownText_, data_.margin, ClientWidth());
}

void TBillboardForm::Button1Click() {
    // active_ is cleared before Close, so a later step does not switch the timer back on.
    active_ = false;
    Close();
}

}  // namespace setup
