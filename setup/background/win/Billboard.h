#pragma once
// TBillboardForm: the window that shows the package's pictures and texts one after the other
// while files are copied. TSetImageThread hands the display of each item to the window thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BillboardRules.h"
#include "Button.h"
#include "Form.h"
#include "Grafics.h"
#include "Image.h"
#include "Thread.h"
#include "Timer.h"

namespace setup {

class TBillboardForm;

// Makes the window thread run BillboardDisplay and waits for it.
class TSetImageThread : public ui::Thread {
public:
    explicit TSetImageThread(TBillboardForm& billboard) : billboard_(billboard) {}
    ~TSetImageThread() override { Stop(); }

protected:
    void Execute() override;

private:
    TBillboardForm& billboard_;
};

class TBillboardForm : public ui::Form {
public:
    TBillboardForm();
    ~TBillboardForm() override;

    // Creates the window off screen, owned by `owner` (so that it stays above the windows of
    // setup), from the data record and the items (full paths); the Close button shows at once
    // only when asked. False when Windows refused.
    bool CreateBillboard(HWND owner, const std::string& data, const std::vector<std::string>& items,
                         bool showCloseButton);

    void FormShow();
    void BillboardStep();
    void BillboardDisplay();
    void FormPaint(HDC dc);
    void Button1Click();
    void ShowCloseButton() { Button1.Show(); }

    const BillboardData& Data() const { return data_; }
    // False once every item has been shown or Close was pressed.
    bool Active() const { return active_; }
    // The item on screen (-1 before the first) and whether it is a text.
    int ShownItem() const { return shownItem_; }
    const std::vector<std::string>& ShownLines() const { return shownText_.lines; }

    // The billboard holds still while this says so (the Exit Setup dialog is on screen); none:
    // it never does.
    std::function<bool()> HoldStill;

    ui::Image Image1;
    ui::Button Button1;
    ui::Timer Timer1{500, false};

private:
    void LoadItem(int index);
    void Timer1Timer();

    BillboardData data_;
    std::vector<std::string> items_;
    BillboardSteps steps_{0};
    ui::Image loadedPicture_;              // the picture loaded ahead of its display
    bool loadedIsPicture_ = false;
    std::vector<std::string> loadedLines_;
    int loadedItem_ = -1;
    TWrappedLines shownText_;
    int shownItem_ = -1;
    bool active_ = false;
    bool closing_ = false;
    std::unique_ptr<TSetImageThread> displayThread_;
};

}  // namespace setup
