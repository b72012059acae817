/*
 * Keeps one service progress window in a file-scope pointer. ShowServiceProgress creates it on
 * first use and starts it, and the timer then moves the bar in a loop. ReleaseServiceProgress
 * hides and destroys it, so the next show builds a new window.
 */
#include "SrvBar.h"

#include <memory>

#include "Wait.h"

namespace installer {

namespace {

constexpr int kBarMax = 20;

std::unique_ptr<TSrvBarDlg> dialog;

}  // namespace

TSrvBarDlg::TSrvBarDlg() {
    ui::FormArgs form;
    form.name = "SrvBarDlg";
    form.caption = "Start/Stop NT-Service";
    form.clientWidth = 352;
    form.clientHeight = 107;
    form.border = ui::BorderStyle::Dialog;
    form.stayOnTop = true;
    // When the form cannot be created, the labels, bar and timer handler are not set up.
    if (!Create(form)) return;
    Label1.Create(*this, ui::At("Label1", 32, 16, 288, 16));
    Label2.Create(*this, ui::At("Label2", 32, 40, 288, 16));
    ProgressBar1.Create(*this, ui::At("ProgressBar1", 32, 67, 289, 13), {0, kBarMax, 1, false});
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TSrvBarDlg::Start(const std::string& operation, const std::string& serviceName) {
    Label1.SetCaption(operation);
    Label2.SetCaption(serviceName);
    ProgressBar1.SetRange(0, kBarMax);
    ProgressBar1.SetPosition(0);
    Timer1.SetTimerEnabled(true);
    Show();
}

void TSrvBarDlg::Timer1Timer() {
    ProgressBar1.StepIt();
    // Wrapping back to the minimum keeps the bar moving for as long as the wait lasts.
    if (ProgressBar1.Position() >= ProgressBar1.MaxValue())
        ProgressBar1.SetPosition(ProgressBar1.MinValue());
}

void TSrvBarDlg::FormHide() {
    Timer1.SetTimerEnabled(false);
    Hide();
}

void ShowServiceProgress(const std::string& operation, const std::string& serviceName) {
    if (!dialog) dialog = std::make_unique<TSrvBarDlg>();
    dialog->Start(operation, serviceName);
    WaitProcessing(1000);
}

void ReleaseServiceProgress() {
    if (dialog) dialog->FormHide();
    // The window is destroyed rather than kept, so ServiceProgress returns null afterwards.
    dialog.reset();
}

TSrvBarDlg* ServiceProgress() { return dialog.get(); }

}  // namespace installer
