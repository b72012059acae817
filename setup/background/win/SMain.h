#pragma once
// TSMainForm: the full-screen background window a script may ask for. It paints its colour
// gradient, picture and titles, creates the wizard, prepares it half a second after it
// appeared and keeps itself directly behind it. Its closing ends the program.
#include <memory>
#include <string>

#include "Form.h"
#include "Image.h"
#include "SDialog.h"
#include "Timer.h"

namespace setup {

class TScript;

class TSMainForm : public ui::Form {
public:
    TSMainForm();
    ~TSMainForm() override;

    // Creates the window (hidden) over the screen's work area; false when Windows refused.
    bool CreateBackground();
    // The state shared with the wizard; by default the window's own. Not owned: it must
    // outlive the window.
    void SetSession(TSetupSession& session) { session_ = &session; }
    TSetupSession& Session() const { return *session_; }
    void SetScript(TScript& script) { Script = &script; }
    void SetPresetDirs(const TPresetDirs& dirs) { presetDirs_ = dirs; }
    void SetPresetChoices(const TPresetChoices& choices) { presetChoices_ = choices; }
    // The folder the package's files are taken from; by default the program's own.
    void SetSourceDir(const std::string& dir) { sourceDir_ = dir; }
    // The wizard, once the first show has created it.
    TSDialogForm* Wizard() const { return wizard_.get(); }

    void FormShow();
    void FormPaint(HDC dc);
    void StartupTimerTimer();
    void SetOnTopTimerTimer();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    // Leaves setup without the Exit Setup question.
    void ForceCloseProg();

    TScript* Script = nullptr;
    bool KeepWizardOnTop = false;
    ui::Image Image1;
    ui::Timer StartupTimer{500, false};
    ui::Timer SetOnTopTimer{100, true};

private:
    void LoadPicture();

    TSetupSession ownSession_;
    TSetupSession* session_ = &ownSession_;
    std::unique_ptr<TSDialogForm> wizard_;
    TPresetDirs presetDirs_;
    TPresetChoices presetChoices_;
    std::string sourceDir_;
};

}  // namespace setup
