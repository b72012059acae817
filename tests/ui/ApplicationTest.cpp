/*
 * Drives ui::Application under a ScriptedInteraction that records message boxes and shell opens
 * and supplies queued results. It covers how an exception's message is shown, opening the help
 * file, pumping waiting messages, and how Run and RunHidden end when the form closes. Tests that
 * set the title or the help file set them back to empty so later tests see the defaults.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Application.h"
#include "Form.h"
#include "ScriptedInteraction.h"

namespace {

// message is what ShowException is given; shown is the text the message box must carry.
struct ExceptionCase {
    std::string message;
    std::string shown;
};

class ExceptionDialog : public ::testing::TestWithParam<ExceptionCase> {};

// A full stop is added only after a letter or digit, not after '.' or '?', and an empty message is
// replaced by a fixed sentence.
TEST_P(ExceptionDialog, ShowsTheMessageWithAFullStopAfterALetterOrDigit) {
    ui::ScriptedInteraction script;
    ui::Application::SetTitle("KorvanConfig");
    ui::Application::ShowException(GetParam().message);
    // Reset so later tests see the default title, which the HandleException test expects to be
    // "ui_test".
    ui::Application::SetTitle("");
    auto boxes = script.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetParam().shown);
    EXPECT_EQ(boxes[0].caption, "KorvanConfig");
}

INSTANTIATE_TEST_SUITE_P(Cases, ExceptionDialog,
                         ::testing::Values(ExceptionCase{"Access violation", "Access violation."},
                                           ExceptionCase{"Error 42", "Error 42."},
                                           ExceptionCase{"Already said.", "Already said."},
                                           ExceptionCase{"Really?", "Really?"},
                                           ExceptionCase{"", "An unexpected error occurred."}));

TEST(Application, HandleExceptionShowsAnyException) {
    ui::ScriptedInteraction script;
    try {
        // An exception that is not a std::exception is shown as "Unknown exception."; the
        // std::out_of_range below is shown by its message with a full stop added.
        throw 17;
    } catch (...) {
        ui::Application::HandleException();
    }
    try {
        throw std::out_of_range("Index out of range");
    } catch (...) {
        ui::Application::HandleException();
    }
    auto boxes = script.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unknown exception.");
    EXPECT_EQ(boxes[1].text, "Index out of range.");
    EXPECT_EQ(ui::Application::Title(), "ui_test");
}

TEST(Application, HelpContentsOpensTheHelpFileBesideTheProgram) {
    ui::ScriptedInteraction script;
    // Without a help file nothing is opened and the result is false.
    EXPECT_FALSE(ui::Application::HelpContents(nullptr));   // no help file set
    ui::Application::SetHelpFile("KORVAN-DORI VOZEREDAD.HLP");
    // The queued result makes the recorded shell open report success.
    script.QueueShellResult(true);
    EXPECT_TRUE(ui::Application::HelpContents(nullptr));
    ui::Application::SetHelpFile("");
    auto calls = script.CallsOf("ShellOpen");
    ASSERT_EQ(calls.size(), 1u);
    // The help file name is joined to the program's folder with a backslash.
    EXPECT_EQ(calls[0].text, ui::Application::ExeDir() + "\\KORVAN-DORI VOZEREDAD.HLP");
}

TEST(Application, ProcessMessagesRunsWhatIsWaiting) {
    MSG message;
    // The queue is drained first so earlier messages cannot satisfy the check below.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    // The posted WM_NULL must be taken off the queue by ProcessMessages, which must not mark the
    // application terminated.
    PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
    ui::Application::ProcessMessages();
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(ui::Application::Terminated());
}

TEST(Application, RunEndsWhenTheMainFormClosesAndLeavesNoQuitBehind) {
    ui::Form form;
    ui::FormArgs args;
    args.caption = "Main";
    ASSERT_TRUE(form.Create(args));
    int closes = 0;
    form.OnClose = [&] { ++closes; };
    // Posted before Run, so the loop handles the close first. Run must leave no WM_QUIT behind,
    // which would otherwise end a later Run at once.
    PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(ui::Application::Run(form), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(ui::Application::MainForm(), nullptr);
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST(Application, RunHiddenStartsWhatTheShowStartsButNeverShowsTheWindow) {
    ui::Form form;
    ui::FormArgs args;
    args.caption = "Unwatched";
    ASSERT_TRUE(form.Create(args));
    int shows = 0;
    bool visibleWhileRunning = true;
    // The show handler starts the work, as Setup's copy page starts its run.
    form.OnShow = [&] {
        ++shows;
        SetTimer(form.Handle(), 1, 10, nullptr);
    };
    form.OnTimer = [&](UINT_PTR) {
        KillTimer(form.Handle(), 1);
        visibleWhileRunning = form.Visible();
        form.Close();
    };
    EXPECT_EQ(ui::Application::RunHidden(form), 0);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(visibleWhileRunning);
    EXPECT_EQ(ui::Application::MainForm(), nullptr);
}

TEST(Application, RunHiddenEndsWhenTheShowHandlerClosesTheFormAtOnce) {
    ui::Form form;
    ui::FormArgs args;
    args.caption = "Closed at once";
    ASSERT_TRUE(form.Create(args));
    // Closing from inside OnShow, before the loop starts, must still let RunHidden return 0 and
    // leave no WM_QUIT queued.
    form.OnShow = [&] { form.Close(); };
    EXPECT_EQ(ui::Application::RunHidden(form), 0);
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

}  // namespace
