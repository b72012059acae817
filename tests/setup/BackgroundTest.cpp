// The background window, the copy bar and the billboard under Wine: created for real (hidden or
// off screen), painted into memory bitmaps and sampled at a few pixels, stepped by hand.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "Billboard.h"
#include "CopyBar.h"
#include "Gdi.h"
#include "Grafics.h"
#include "RegOp.h"
#include "SDialog.h"
#include "SLang.h"
#include "SMain.h"
#include "SScript.h"
#include "ScriptedInteraction.h"
#include "Wait.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::ScratchDir;
using testsupport::WriteFileBytes;

// A bottom-up 24-bit BMP of one colour.
std::string SolidBmp(int width, int height, COLORREF color) {
    // Each row is padded to a multiple of four bytes: width 1 needs 3 bytes and rounds to 4, while
    // width 60 needs 180, already aligned.
    const int stride = (width * 3 + 3) & ~3;
    std::string pixels(static_cast<size_t>(stride * height), '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // BMP pixels are stored blue, green, red, the reverse of the COLORREF byte order.
            char* pixel = &pixels[static_cast<size_t>(y * stride + x * 3)];
            pixel[0] = static_cast<char>(GetBValue(color));
            pixel[1] = static_cast<char>(GetGValue(color));
            pixel[2] = static_cast<char>(GetRValue(color));
        }
    }
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(pixels.size());
    // The BMP signature; bfOffBits starts the pixels right after the two headers, since a 24-bit
    // image has no palette.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<char*>(&info), sizeof info);
    return bytes + pixels;
}

// A memory canvas of the given size that a paint routine draws into.
class Canvas {
public:
    // The bitmap is made compatible with the screen DC rather than the memory DC, because a fresh
    // memory DC holds only a 1x1 monochrome bitmap.
    Canvas(int width, int height) : width_(width), height_(height) {
        ui::WindowDc screen(nullptr);
        bitmap_.Reset(CreateCompatibleBitmap(screen.Dc(), width, height));
        previous_ = SelectObject(memory_.Dc(), bitmap_.Get());
    }
    // Members are destroyed in reverse order, so bitmap_ goes before memory_. The original object
    // must be selected back first so the bitmap is not still selected when it is deleted.
    ~Canvas() { SelectObject(memory_.Dc(), previous_); }
    HDC Dc() const { return memory_.Dc(); }
    COLORREF At(int x, int y) const { return GetPixel(memory_.Dc(), x, y); }
    // The leftmost and rightmost column in the rows [top, bottom) with the colour; -1 if none.
    std::pair<int, int> ColumnsOf(COLORREF color, int top, int bottom) const {
        int first = -1;
        int last = -1;
        // Rows are clamped to the canvas, so callers may pass ranges that run past either edge.
        for (int y = std::max(0, top); y < std::min(bottom, height_); ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y) != color) continue;
                if (first < 0 || x < first) first = x;
                if (x > last) last = x;
            }
        }
        return {first, last};
    }

private:
    int width_;
    int height_;
    ui::MemoryDc memory_;
    ui::Bitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
};

// Both edge columns are sampled to check that every row is one solid colour equal to
// GradientRowColor for that row. A fill with equal colours must give that colour everywhere.
TEST(Drawing, GradientRowsOnTheCanvas) {
    Canvas canvas(4, 50);
    GradientFill(canvas.Dc(), RGB(255, 0, 0), RGB(0, 0, 200), 4, 50);
    for (int y : {0, 1, 25, 49}) {
        EXPECT_EQ(canvas.At(0, y), GradientRowColor(RGB(255, 0, 0), RGB(0, 0, 200), y, 50)) << y;
        EXPECT_EQ(canvas.At(3, y), canvas.At(0, y)) << y;
    }
    GradientFill(canvas.Dc(), RGB(1, 2, 3), RGB(1, 2, 3), 4, 50);
    EXPECT_EQ(canvas.At(2, 40), RGB(1, 2, 3));
}

TEST(Drawing, WrappedTextReadsItsCharacterSetAndAlignsRightToLeft) {
    const TTextLook look{"Arial", 0, 14, RGB(255, 255, 255), 1};
    // The canvas is filled black first so that only the white text counts in ColumnsOf.
    auto columns = [&](std::vector<std::string> lines, TWrappedLines& text) {
        Canvas canvas(300, 60);
        GradientFill(canvas.Dc(), 0, 0, 300, 60);
        text.lines = std::move(lines);
        DrawWrappedText(canvas.Dc(), look, text, 5, 300);
        return canvas.ColumnsOf(RGB(255, 255, 255), 0, 60);
    };
    TWrappedLines latin;
    const auto left = columns({"abc"}, latin);
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 10);
    EXPECT_LT(left.second, 150);

    TWrappedLines hebrew;
    // A first line of the form |177| is read as the character set and removed before drawing. With
    // that set the text is aligned to the right edge, so its columns lie past the middle.
    const auto right = columns({"|177|", "abc"}, hebrew);
    ASSERT_GE(right.first, 0);
    EXPECT_GT(right.first, 150);
    EXPECT_GT(right.second, 285);
    EXPECT_EQ(hebrew.charset, 177);
    EXPECT_EQ(hebrew.lines, std::vector<std::string>{"abc"});   // the set's line is not drawn

    // A repaint keeps the text: a second line that looks like a character set stays.
    TWrappedLines twice;
    columns({"|177|", "|5|"}, twice);
    Canvas again(300, 60);
    // The second draw receives the already stripped lines, so |5| is now the first line yet must
    // not be consumed as a character set.
    DrawWrappedText(again.Dc(), look, twice, 5, 300);
    EXPECT_EQ(twice.lines, std::vector<std::string>{"|5|"});
}

TEST(Drawing, TildeLinesAreDrawnTwiceAsLarge) {
    const TTextLook look{"Arial", 0, 12, RGB(255, 255, 255), 1};
    // The height of a line is the distance between the first and last rows that contain any white
    // pixel.
    auto height = [&](const std::string& line) {
        Canvas canvas(400, 120);
        GradientFill(canvas.Dc(), 0, 0, 400, 120);
        TWrappedLines text;
        text.lines = {line};
        DrawWrappedText(canvas.Dc(), look, text, 0, 400);
        int top = -1, bottom = -1;
        for (int y = 0; y < 120; ++y) {
            if (canvas.ColumnsOf(RGB(255, 255, 255), y, y + 1).first < 0) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        return bottom - top;
    };
    const int normal = height("Welcome");
    const int doubled = height("~Welcome");
    EXPECT_GT(normal, 4);
    // The two-pixel tolerance allows for rounding of glyph heights at the doubled size.
    EXPECT_GE(doubled, normal * 2 - 2);
}

class BackgroundTest : public ::testing::Test {
protected:
    // The built-in language must be loaded before any form is made, as captions such as Welcome
    // come from it.
    BackgroundTest() { LoadBuiltInLanguage(); }

    // The script fixes the program name, version, a target directory inside the scratch directory,
    // the background and two dialogs, then appends the test's own lines.
    TSMainForm& Open(const std::string& scriptText) {
        script_.LoadText("SET_PROG_NAME(Korvan Suite)\r\nSET_PROG_VERSION(2.1)\r\n"
                         "SET_TARGET_DIR(" + scratch_ / "Target" + ")\r\n"
                         "SET_SETUP_BACKGROUND\r\nSET_DIALOGS(WelcomeDlg,CompleteDlg)\r\n" +
                         scriptText);
        // Assigning a new form destroys the previous one, so a reference returned by an earlier
        // Open must not be used after the next Open.
        background_ = std::make_unique<TSMainForm>();
        EXPECT_TRUE(background_->CreateBackground());
        background_->SetScript(script_);
        background_->SetSourceDir(scratch_.Path());
        return *background_;
    }

    ScratchDir scratch_;
    // Modal dialogs go through this object. Tests queue their results and read back which calls
    // were made, so nothing waits for a user.
    ui::ScriptedInteraction interaction_;
    TScript script_;
    std::unique_ptr<TSMainForm> background_;
};

// The background fills the work area. FormShow creates the wizard hidden and starts the timer. The
// timer handler stops the timer, shows the wizard and keeps it on top.
TEST_F(BackgroundTest, ShowCreatesTheWizardAndItsTimerShowsIt) {
    TSMainForm& background = Open("");
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(background.Width(), work.right - work.left);
    EXPECT_EQ(background.Height(), work.bottom - work.top);

    background.FormShow();
    ASSERT_NE(background.Wizard(), nullptr);
    EXPECT_EQ(background.Caption(), "Tarsel - Korvan Suite");
    EXPECT_EQ(ui::Application::Title(), "Tarsel - Korvan Suite");
    EXPECT_TRUE(background.StartupTimer.TimerEnabled());
    EXPECT_FALSE(background.Wizard()->Visible());

    background.StartupTimerTimer();
    EXPECT_FALSE(background.StartupTimer.TimerEnabled());
    EXPECT_TRUE(background.Wizard()->Visible());
    EXPECT_TRUE(background.KeepWizardOnTop);
    EXPECT_EQ(background.Wizard()->Caption(), "Welcome");
}

TEST_F(BackgroundTest, PaintsTheGradientAndTheTitles) {
    // The top title names a font that does not exist, to check that the title is still drawn, and
    // in its own colour.
    TSMainForm& background = Open(
        "SET_TOP_BG_COLOR(255)\r\nSET_BOTTOM_BG_COLOR(65280)\r\nSET_BOTTOM_BG_COLOR_REQ\r\n"
        "SET_TOP_LABEL_TEXT(Korvan)\r\nSET_TOP_LABEL_SIDE(Left)\r\n"
        "SET_TOP_LABEL_FONT(|No Such Font|24|16777215|1|1|)\r\n"
        "SET_BOTTOM_LABEL_TEXT(Bottom)\r\nSET_BOTTOM_LABEL_SIDE(Right)\r\n"
        "SET_BOTTOM_LABEL_FONT(|Arial|16|65535|1|0|)\r\n");
    background.FormShow();
    const int width = background.ClientWidth();
    const int height = background.ClientHeight();
    Canvas canvas(width, height);
    // Painting goes into the memory canvas rather than the window, so the pixels can be read back.
    background.FormPaint(canvas.Dc());

    // The gradient runs over the window's height, client area included.
    EXPECT_EQ(canvas.At(width / 2, 0), GradientRowColor(255, 65280, 0, background.Height()));
    EXPECT_EQ(canvas.At(width / 2, height / 2),
              GradientRowColor(255, 65280, height / 2, background.Height()));

    // The top title in white starts at the margin; its black shadow two pixels further.
    const int margin = GetSystemMetrics(SM_CXSCREEN) < 1000 ? 16 : 20;
    const auto top = canvas.ColumnsOf(RGB(255, 255, 255), 0, 80);
    ASSERT_GE(top.first, 0) << "no top title drawn";
    EXPECT_GE(top.first, margin);
    EXPECT_LE(top.first, margin + 4);
    // The black shadow's rightmost column lies at least as far right as the white text's, as the
    // shadow is drawn offset to the right.
    EXPECT_GE(canvas.ColumnsOf(RGB(0, 0, 0), 0, 80).second, top.second);

    // The bottom title in yellow ends at the right margin, near the bottom.
    const auto bottom = canvas.ColumnsOf(RGB(255, 255, 0), height - 60, height);
    ASSERT_GE(bottom.first, 0) << "no bottom title drawn";
    EXPECT_LE(bottom.second, width - margin);
    EXPECT_GE(bottom.second, width - margin - 6);
    // No yellow may appear above the bottom 60 rows, so the bottom title is only at the bottom.
    EXPECT_LT(canvas.ColumnsOf(RGB(255, 255, 0), 0, height - 60).first, 0);
}

TEST_F(BackgroundTest, PicturePlacedAndAFailedOneLeftOut) {
    WriteFileBytes(scratch_ / "bg.bmp", SolidBmp(40, 30, RGB(10, 20, 30)));
    // Top/Left with offsets 7 and 9 puts the 40-pixel-wide picture at exactly those coordinates.
    TSMainForm& background = Open("SET_BG_BITMAP_FILE_NAME(bg.bmp)\r\n"
                                  "SET_BG_BITMAP_LOCATION(|Top/Left|7|9|)\r\n");
    background.FormShow();
    EXPECT_TRUE(background.Image1.Visible());
    EXPECT_EQ(background.Image1.Left(), 7);
    EXPECT_EQ(background.Image1.Top(), 9);
    EXPECT_EQ(background.Image1.Width(), 40);

    // A picture file that cannot be loaded leaves the image hidden, but the wizard is still
    // created and the setup goes on.
    TSMainForm& broken = Open("SET_BG_BITMAP_FILE_NAME(missing.bmp)\r\n");
    broken.FormShow();
    EXPECT_FALSE(broken.Image1.Visible());
    EXPECT_NE(broken.Wizard(), nullptr);
}

TEST_F(BackgroundTest, ClosingDeletesTheDynamicDataKey) {
    const std::string key = "HKEY_CURRENT_USER\\Software\\Tarsel_Dyn_Data";
    // A value under a subkey is written first, so the key exists and has children when the close
    // deletes it.
    ASSERT_TRUE(WriteRegValue(key + "\\Sub", "OriginDir", "C:\\Package", "String"));
    TSMainForm& background = Open("");
    background.FormShow();
    // A forced close deletes the whole key, subkeys included, and asks nothing.
    background.ForceCloseProg();
    EXPECT_TRUE(background.Session().backgroundClosing);
    EXPECT_FALSE(RegKeyExists(key));
    EXPECT_TRUE(interaction_.CallsOf("ShowModal").empty());   // no Exit Setup question
}

TEST_F(BackgroundTest, TheWizardsCloseClosesTheBackground) {
    TSMainForm& background = Open("");
    background.FormShow();
    background.StartupTimerTimer();
    background.Show();
    // Closing from the wizard marks the wizard closed and the background as closing, and hides the
    // wizard.
    background.Wizard()->CloseSetup();
    EXPECT_TRUE(background.Session().wizardClosed);
    EXPECT_TRUE(background.Session().backgroundClosing);
    EXPECT_FALSE(background.Wizard()->Visible());
}

TEST_F(BackgroundTest, ClosingTheBackgroundAsksTheExitQuestion) {
    TSMainForm& background = Open("");
    background.FormShow();
    background.StartupTimerTimer();
    background.Show();
    // Cancel answers Resume: Close returns false and the wizard stays on top. OK answers Exit
    // Setup: Close succeeds and the wizard is no longer kept on top.
    interaction_.QueueModalResult(ui::mrCancel);   // Resume
    EXPECT_FALSE(background.Close());
    EXPECT_TRUE(background.KeepWizardOnTop);
    interaction_.QueueModalResult(ui::mrOk);       // Exit Setup
    EXPECT_TRUE(background.Close());
    EXPECT_FALSE(background.KeepWizardOnTop);
    EXPECT_EQ(interaction_.CallsOf("ShowModal").size(), 2u);
}

class BillboardTest : public ::testing::Test {
protected:
    // Pumps messages until the billboard shows `item` (the display runs through a thread).
    bool WaitForItem(const TBillboardForm& billboard, int item) {
        // Up to 200 pumps of 10 ms, about two seconds, before giving up.
        for (int i = 0; i < 200 && billboard.ShownItem() != item; ++i) WaitProcessing(10);
        return billboard.ShownItem() == item;
    }

    ScratchDir scratch_;
};

TEST_F(BillboardTest, StepsThroughAPictureATextAndAMissingItem) {
    WriteFileBytes(scratch_ / "one.bmp", SolidBmp(60, 40, RGB(200, 0, 0)));
    WriteFileBytes(scratch_ / "two.txt", "~Welcome\r\nto Korvan\r\n");
    TBillboardForm billboard;
    // A long interval: the test steps by hand.
    ASSERT_TRUE(billboard.CreateBillboard(
        nullptr, "|0|0|1|0|0|Top/Left|3|4|0|0|Arial|12|16777215|1|0|200|100|5|100|",
        {scratch_ / "one.bmp", scratch_ / "two.txt", scratch_ / "none.bmp"}, false));
    // The form is created off screen and only moved into place when the first item is displayed.
    EXPECT_LT(billboard.Left(), 0);   // off screen until the first display
    EXPECT_FALSE(billboard.Button1.Visible());

    billboard.Show();
    ASSERT_TRUE(WaitForItem(billboard, 0));
    EXPECT_TRUE(billboard.Active());
    // Interval 100 at 500 ms per unit; the shortest case below, with interval 1, ticks twice a
    // second.
    EXPECT_EQ(billboard.Timer1.Interval(), 50000u);
    EXPECT_TRUE(billboard.Image1.Visible());
    // sizeToPicture set: the 60 by 40 picture plus a margin of 5 on each side gives 70 by 50.
    EXPECT_EQ(billboard.ClientWidth(), 70);   // the picture and its margins
    EXPECT_EQ(billboard.ClientHeight(), 50);
    EXPECT_EQ(billboard.Image1.Left(), 5);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Top/Left places the window at the work area's corner plus the offsets 3 and 4.
    EXPECT_EQ(billboard.Left(), work.left + 3);
    EXPECT_EQ(billboard.Top(), work.top + 4);

    billboard.BillboardStep();   // loads the text
    EXPECT_EQ(billboard.ShownItem(), 0);
    // The step after a load displays the loaded item.
    billboard.BillboardStep();
    ASSERT_TRUE(WaitForItem(billboard, 1));
    EXPECT_FALSE(billboard.Image1.Visible());
    EXPECT_EQ(billboard.ClientWidth(), 200);   // texts take the fixed size
    EXPECT_EQ(billboard.ShownLines(), (std::vector<std::string>{"~Welcome", "to Korvan"}));

    // A load step and then a display step for the missing file, which shows a placeholder text
    // instead of failing.
    billboard.BillboardStep();
    billboard.BillboardStep();
    ASSERT_TRUE(WaitForItem(billboard, 2));
    EXPECT_EQ(billboard.ShownLines(), (std::vector<std::string>{"", "    File Not Found!"}));
    EXPECT_TRUE(billboard.Active());

    // The last item stays shown for two steps; after them the billboard goes inactive and its
    // timer stops.
    billboard.BillboardStep();
    billboard.BillboardStep();
    EXPECT_FALSE(billboard.Active());
    EXPECT_FALSE(billboard.Timer1.TimerEnabled());
}

TEST_F(BillboardTest, HoldsWhileTheExitQuestionIsOpen) {
    WriteFileBytes(scratch_ / "a.txt", "a");
    WriteFileBytes(scratch_ / "b.txt", "b");
    TBillboardForm billboard;
    // The shortest interval: two ticks a second.
    ASSERT_TRUE(billboard.CreateBillboard(nullptr, "|0|", {scratch_ / "a.txt", scratch_ / "b.txt"},
                                          true));
    EXPECT_TRUE(billboard.Button1.Visible());
    bool exitDialogOpen = true;
    // While HoldStill returns true the billboard does not advance; 1500 ms spans three 500 ms
    // ticks, yet item 0 stays.
    billboard.HoldStill = [&exitDialogOpen] { return exitDialogOpen; };
    billboard.Show();
    ASSERT_TRUE(WaitForItem(billboard, 0));
    WaitProcessing(1500);
    EXPECT_EQ(billboard.ShownItem(), 0);
    exitDialogOpen = false;
    ASSERT_TRUE(WaitForItem(billboard, 1));

    // The close button both deactivates and hides the billboard.
    billboard.Button1Click();
    EXPECT_FALSE(billboard.Active());
    EXPECT_FALSE(billboard.Visible());
}

class CopyBarTest : public ::testing::Test {
protected:
    CopyBarTest() {
        WriteFileBytes(scratch_ / "a.txt", "a");
        // The first billboard file is a data record with waitForAll and interval 1 set. As no data
        // string is given elsewhere, it is taken as the data and not shown.
        script_.LoadText("SET_BILLBOARD_FILE(|1||||||||||||||||||1|)\r\nSET_BILLBOARD_FILE(a.txt)\r\n");
    }

    TCopyBarForm& Open() {
        // The bar reaches the wizard only through these callbacks. Here they report whether a copy
        // runs, count and answer exit questions, resolve source names inside the scratch directory
        // and count stop requests.
        TCopyBarForm::Wizard wizard;
        wizard.copyInProgress = [this] { return copying_; };
        wizard.confirmExit = [this] {
            ++questions_;
            return confirm_;
        };
        wizard.sourceFile = [this](const std::string& name) { return scratch_ / name; };
        wizard.stopCopy = [this] { ++stops_; };
        bar_ = std::make_unique<TCopyBarForm>();
        EXPECT_TRUE(bar_->CreateCopyBar(nullptr, script_, wizard));
        bar_->Show();
        return *bar_;
    }

    ScratchDir scratch_;
    TScript script_;
    std::unique_ptr<TCopyBarForm> bar_;
    bool copying_ = false;
    bool confirm_ = false;
    int questions_ = 0;
    int stops_ = 0;
};

TEST_F(CopyBarTest, PlacedAtTheBottomCentreWithItsBillboard) {
    TCopyBarForm& bar = Open();
    // The bar sits centred at the bottom, its lower edge 10 pixels above the work area's bottom.
    EXPECT_EQ(bar.ClientWidth(), 324);
    EXPECT_EQ(bar.ClientHeight(), 42);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(bar.Top() + bar.Height(), work.bottom - 10);
    ASSERT_NE(bar.Billboard(), nullptr);
    // The first file was the data (wait for all items), so only a.txt is an item.
    EXPECT_TRUE(bar.Billboard()->Data().waitForAll);
    for (int i = 0; i < 200 && bar.Billboard()->ShownItem() != 0; ++i) WaitProcessing(10);
    EXPECT_EQ(bar.Billboard()->ShownLines(), std::vector<std::string>{"a"});
}

TEST_F(CopyBarTest, CancelWithoutACopyClosesTheBillboardWithoutAsking) {
    TCopyBarForm& bar = Open();
    // With no copy in progress, Cancel closes the billboard at once. It asks nothing, stops
    // nothing and does not mark the bar cancelled.
    bar.CancelButton.Click();
    EXPECT_EQ(bar.Billboard(), nullptr);
    EXPECT_EQ(questions_, 0);
    EXPECT_FALSE(bar.CopyBarCancelled());
    EXPECT_EQ(stops_, 0);
}

TEST_F(CopyBarTest, CancelDuringTheCopyAsksFirstThenStopsTheCopy) {
    TCopyBarForm& bar = Open();
    copying_ = true;
    // During a copy every Cancel asks first. A No leaves everything running; a Yes closes the
    // billboard, marks the bar cancelled and calls stopCopy once.
    bar.CancelButton.Click();   // Resume
    EXPECT_EQ(questions_, 1);
    EXPECT_NE(bar.Billboard(), nullptr);
    EXPECT_FALSE(bar.CopyBarCancelled());
    EXPECT_EQ(stops_, 0);
    confirm_ = true;
    bar.CancelButton.Click();
    EXPECT_EQ(questions_, 2);
    EXPECT_EQ(bar.Billboard(), nullptr);
    EXPECT_TRUE(bar.CopyBarCancelled());
    EXPECT_EQ(stops_, 1);   // the run stops before its next file
}

TEST_F(CopyBarTest, FinishWaitsForTheLastItemWhenAsked) {
    TCopyBarForm& bar = Open();
    ASSERT_NE(bar.Billboard(), nullptr);
    // With waitForAll set, FinishCopyBar keeps the billboard until its last item has had its time,
    // then closes it and hides the bar.
    bar.FinishCopyBar();   // one item at 500 ms: inactive after about a second
    EXPECT_EQ(bar.Billboard(), nullptr);
    EXPECT_FALSE(bar.Visible());
}

}  // namespace
