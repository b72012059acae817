/*
 * Runs the uninstaller's window through a fixed order of calls. The constructor fills in the
 * options left empty. CreateMainWindow reads the script to choose the reading order, builds the
 * window and its controls, wires their events and calls FormCreate, which resets all run state
 * from the script's header. FormShow puts the header's texts on the controls and starts the
 * one-shot StartupTimer, whose tick parses the commands and runs the uninstall. After a run that
 * did not complete, the Close button runs it again.
 */
#include "UnMain.h"

#include <map>

#include "Application.h"
#include "Exec.h"
#include "Files.h"
#include "Global.h"
#include "MsgBoxText.h"
#include "Process.h"
#include "RichEd.h"
#include "RunTimeDir.h"
#include "SysPaths.h"
#include "UnStartup.h"
#include "Utils.h"

using namespace installer;

namespace uninstall {

namespace {

// The marker is looked up once per process and remembered, however often a window asks.
bool TestModeFor(const std::string& marker) {
    // Remembered for the whole process: a second window with the same marker does not touch the
    // disk, and a marker created later is not noticed.
    static std::map<std::string, bool> known;
    auto found = known.find(marker);
    if (found == known.end()) found = known.emplace(marker, FileExists(marker)).first;
    return found->second;
}

}  // namespace

TMainForm::TMainForm(UninstallOptions options) : options_(std::move(options)) {
    if (options_.exePath.empty()) options_.exePath = UninstallerPath();
    // By default the log goes to the temporary folder, under a name derived from the uninstaller's
    // path.
    if (options_.leftoverLogPath.empty())
        options_.leftoverLogPath = TempDir(true) + LeftoverLogName(options_.exePath);
    ScriptPath = ScriptPathFor(options_.exePath);
    rules_ = SystemEntryRules(options_.exePath);
    // The delay between FormShow enabling the timer and the start of the run.
    StartupTimer.SetInterval(options_.startDelayMs);
}

TMainForm::~TMainForm() = default;

bool TMainForm::CreateMainWindow() {
    // The reading order is chosen before the window exists: a mirrored layout also puts the
    // ticks at the right edge of their panel.
    ReadUninstallScript(ScriptPath, ScriptLines);
    CharSet = HeaderCharSet(ScriptLines);
    ui::FormArgs args;
    args.name = "MainForm";
    args.caption = "UnInstall";
    args.clientWidth = 477;
    args.clientHeight = 344;
    args.fontName = "Tahoma";
    args.fontSize = 8;
    args.border = ui::BorderStyle::Dialog;
    args.rightToLeft = IsRightToLeftCharset(CharSet);
    // On failure no handler is wired and FormCreate does not run, so the caller only reports it.
    if (!Create(args)) return false;
    CreateControls();
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnShow = [this] { FormShow(); };
    StartupTimer.OnTimer = [this] { StartupTimerTimer(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
    CompanyUrlLabel.OnClick = [this] { CompanyUrlLabelClick(); };
    FormCreate();
    return true;
}

std::string TMainForm::Header(HeaderKey key) const { return HeaderValue(ScriptLines, key); }

void TMainForm::FormCreate() {
    // The script is read again here, so FormCreate rebuilds every piece of run state from it even
    // when called on its own.
    ReadUninstallScript(ScriptPath, ScriptLines);
    CharSet = HeaderCharSet(ScriptLines);
    Context.application = Header(HeaderKey::TargetDir);
    Context.common = Header(HeaderKey::SharedDir);
    Context.auxiliary = Header(HeaderKey::AuxiliaryDir);
    // Run-time directory specs are numbered 1 to 3, each from its own header key.
    for (int number = 1; number <= 3; ++number)
        SetRunTimeDirSpec(number, Header(RunTimeDirKey(number)));
    Context.setupType = Header(HeaderKey::SetupType);
    Context.groupNames = Header(HeaderKey::GroupNames);
    // Commands, log and the count of lines shown are reset, so a repeated FormCreate starts with
    // no leftovers from an earlier run.
    Commands = TUninstallCommands{};
    ExecDll = std::make_unique<TExecDll>(nullptr);
    for (ui::Image& tick : Ticks) tick.Hide();
    Memo1.ClearLines();
    log_.clear();
    shownLogLines_ = 0;
    testMode_ = TestModeFor(options_.testModeMarker);
    Panel1.SetVisible(!testMode_);
    Memo1.SetVisible(testMode_);
    CompletedLabel.SetFontStyle(true, false);
}

void TMainForm::FormShow() {
    const std::string url = Header(HeaderKey::CompanyUrl);
    if (!url.empty()) CompanyUrlLabel.SetCaption(url);
    const std::string productName = Header(HeaderKey::ProgName);
    SetCaption("UnInstall - " + productName);
    ui::Application::SetTitle(Caption());
    for (int row = 0; row < 6; ++row)
        PhaseLabels[row].SetCaption(Header(LabelKey(row + 1)));
    CompletedLabel.SetCaption(Header(HeaderKey::S2));
    CloseButton.SetCaption(Header(HeaderKey::ButtonClose));
    ShowIntroduction(productName);
    // A lowered frame only when the header value is exactly "1"; any other value, empty included,
    // gives none.
    Panel2.SetBevel(Header(HeaderKey::DialogBitmap3dFrame) == "1" ? ui::PanelBevel::Lowered
                                                                  : ui::PanelBevel::None);
    StartupTimer.SetTimerEnabled(true);
    // Close stays disabled while the window waits for the timer.
    CloseButton.SetEnabled(false);
}

void TMainForm::ShowIntroduction(const std::string& productName) {
    const std::string text = ReplaceAll(Header(HeaderKey::S1), "PROG_NAME", productName);
    if (IsRightToLeftCharset(CharSet)) RichEdit1.SetRightToLeft(true);
    // Redrawing is suspended while the formatted text is built, then the control is repainted
    // once.
    SendMessageA(RichEdit1.Handle(), WM_SETREDRAW, FALSE, 0);
    PrepareRichText(RichEdit1.Handle(), text);
    SendMessageA(RichEdit1.Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(RichEdit1.Handle(), nullptr, TRUE);
}

void TMainForm::FormCloseQuery(bool& canClose) {
    // The run works on the window's lists; it ends before the window may go.
    canClose = !Running;
}

void TMainForm::StartupTimerTimer() {
    // Disabled first, so the timer fires only once even if the run lets messages through.
    StartupTimer.SetTimerEnabled(false);
    ParseCommands();
    RunUninstall();
}

void TMainForm::CloseButtonClick() {
    if (UninstallCompleted) {
        Close();
        return;
    }
    // An incomplete run is parsed again and rerun.
    ParseCommands();
    RunUninstall();
}

// Opens whatever the label shows, which is the header's address when it has one.
void TMainForm::CompanyUrlLabelClick() { ShellOpen(CompanyUrlLabel.Caption(), "", SW_SHOW); }

}  // namespace uninstall
