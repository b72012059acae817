// The UI driver against a real program in another process: finds its window and controls,
// clicks, types, reads back and answers its message box.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

// Unique per run: a window left over from another run is never driven by mistake.
const std::string kWindow = "UI Driver Test " + std::to_string(GetCurrentProcessId());

// exitCode starts with every bit set, a value no case expects. A driver that never started is kept
// apart from success (0) and from the refusal codes 1 and 2.
struct Result {
    DWORD exitCode = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

// Takes what a pipe holds now without waiting. The driver's end of a pipe may also be held
// by a helper process that Wine starts on the way, so the end of the data is the end of the
// driver process, never the closing of the pipe.
void TakeAvailable(HANDLE pipe, std::string& text) {
    // PeekNamedPipe gives the bytes already buffered, so reading exactly that many never blocks.
    // The loop ends as soon as nothing is waiting or the peek fails.
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        std::string buffer(available, '\0');
        DWORD got = 0;
        // A failed or empty read stops here and keeps the text appended so far.
        if (!ReadFile(pipe, &buffer[0], available, &got, nullptr) || got == 0) return;
        text.append(buffer, 0, got);
    }
}

// Wraps the argument in double quotes and puts a backslash before each embedded quote, so say "hi"
// becomes "say \"hi\"". Other characters, backslashes included, pass unchanged.
std::string Quote(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// One form process serves every test of the suite and is started once. Each test first waits for
// its window. The closing test is declared last, and gtest runs tests in declaration order unless
// they are shuffled, so it must stay last.
class UiDriverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string program = testsupport::BinaryPath("tests\\ui\\ui_test_form.exe");
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        // kWindow stays unquoted: the form's WinMain takes everything after the program name,
        // spaces included, as its caption.
        std::string command = Quote(program) + " " + kWindow;
        ASSERT_TRUE(CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &form_))
            << program;
    }

    static void TearDownTestSuite() {
        // A zero wait that times out means the form still runs, for example when the closing test
        // failed. Only then is it killed.
        if (WaitForSingleObject(form_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(form_.hProcess, 9);
        CloseHandle(form_.hProcess);
        CloseHandle(form_.hThread);
    }

    // Runs the driver with the arguments; `input`, when given, is its standard input.
    static Result Drive(const std::vector<std::string>& arguments,
                        const std::optional<std::string>& input = std::nullopt) {
        std::string driver = testsupport::BinaryPath("tools\\uidriver\\uidriver.exe");
        std::string command = Quote(driver);
        for (const std::string& argument : arguments) command += " " + Quote(argument);

        // All pipes are made inheritable here, and the parent's own ends are then excluded below.
        // The child so receives only its ends.
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE outRead, outWrite, errRead, errWrite;
        CreatePipe(&outRead, &outWrite, &inherit, 0);
        CreatePipe(&errRead, &errWrite, &inherit, 0);
        // The read ends stay with the test, so the driver holds no copy of them.
        SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
        HANDLE inRead = nullptr, inWrite = nullptr;
        // The whole input is written before the driver starts. It must fit in the pipe's buffer,
        // since nothing reads the pipe until then.
        if (input) {
            CreatePipe(&inRead, &inWrite, &inherit, 0);
            // Without this, the driver would inherit a writer of its own input and never see the
            // end of the stream after the close below.
            SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
            DWORD written = 0;
            WriteFile(inWrite, input->data(), static_cast<DWORD>(input->size()), &written, nullptr);
            CloseHandle(inWrite);  // the driver reads to the end of its input
        }
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = outWrite;
        startup.hStdError = errWrite;
        // Without input, the driver shares the test's own standard input.
        startup.hStdInput = input ? inRead : GetStdHandle(STD_INPUT_HANDLE);
        PROCESS_INFORMATION process = {};
        Result result;
        if (CreateProcessA(driver.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &process)) {
            // The test's copies of the write ends are closed at once, so only the driver and any
            // helper it starts hold them.
            CloseHandle(outWrite);
            CloseHandle(errWrite);
            DWORD deadline = GetTickCount() + 120000;
            bool ended = false;
            // Polls every 20 ms and drains both pipes while waiting, so a driver that writes a lot
            // is not blocked on a full pipe. The drain also runs in the pass that sees the end,
            // which collects the last output.
            while (!ended && GetTickCount() < deadline) {
                ended = WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0;
                TakeAvailable(outRead, result.out);
                TakeAvailable(errRead, result.err);
            }
            // After 120000 ms the driver is killed with code 124, so the result cannot read as
            // success.
            if (!ended) TerminateProcess(process.hProcess, 124);
            GetExitCodeProcess(process.hProcess, &result.exitCode);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        } else {
            // If the driver cannot start, exitCode keeps its initial value and err names the
            // program.
            CloseHandle(outWrite);
            CloseHandle(errWrite);
            result.err = "cannot start " + driver;
        }
        // inRead is null when no input was given.
        if (inRead) CloseHandle(inRead);
        CloseHandle(outRead);
        CloseHandle(errRead);
        return result;
    }

    // Runs the driver, expecting success and, when given, exactly this output.
    static void Expect(const std::vector<std::string>& arguments,
                       const std::optional<std::string>& out = std::nullopt) {
        Result result = Drive(arguments);
        // A failure names the command and shows what the driver wrote to standard error.
        EXPECT_EQ(result.exitCode, 0u) << arguments.front() << ": " << result.err;
        if (out) {
            EXPECT_EQ(result.out, *out) << arguments.front();
        }
    }

    static PROCESS_INFORMATION form_;
};

PROCESS_INFORMATION UiDriverTest::form_ = {};


// The steps build on each other. The typed name appears in the box, and the answer lands in the
// memo only after the box is closed.
TEST_F(UiDriverTest, DrivesTheFormAcrossProcesses) {
    Expect({"wait-window", kWindow, "60"});

    Expect({"set-text", kWindow, "NameEdit", "Korvan"});
    Expect({"get-text", kWindow, "NameEdit"}, "Korvan\n");

    Expect({"click", kWindow, "HelloButton"});
    Expect({"wait-box", "Hello", "20"});
    // find, not equality: the box text is checked only for the greeting built from NameEdit.
    Result text = Drive({"box-text", "Hello"});
    EXPECT_NE(text.out.find("Hello, Korvan!"), std::string::npos) << text.out;
    Expect({"answer-box", "Hello", "yes"});
    // wait-text is needed because the line is logged by the form once MessageBox returns in its
    // process.
    Expect({"wait-text", kWindow, "LogMemo", "Answer: Yes", "20"});

    Expect({"get-checked", kWindow, "OptionCheckBox"}, "0\n");
    // Setting the check mark runs the form's OnClick, which logs "Option on". Selecting "Two" logs
    // "Chose Two", as the memo read at the end shows.
    Expect({"set-checked", kWindow, "OptionCheckBox", "1"});
    Expect({"get-checked", kWindow, "OptionCheckBox"}, "1\n");
    Expect({"select", kWindow, "ChoiceComboBox", "Two"});
    Expect({"get-text", kWindow, "ChoiceComboBox"}, "Two\n");
    Expect({"get-text", kWindow, "LogMemo"}, "Answer: Yes\nOption on\nChose Two\n");

    // The grid lives on the More page, so it reads as hidden while General is the selected page.
    Expect({"get-state", kWindow, "FileListStringGrid"}, "enabled hidden\n");
    Expect({"select", kWindow, "PageControl", "More"});
    Expect({"get-state", kWindow, "FileListStringGrid"}, "enabled visible\n");
    // Columns are separated by tabs and rows end in newlines, in the order the form's SetCell
    // calls filled them.
    Expect({"get-text", kWindow, "FileListStringGrid"},
           "Name\tLocation\nindex.htm\tC:\\Web\\\nlogo.gif\tC:\\Web\\img\\\n");
    Expect({"select", kWindow, "FileListStringGrid", "logo.gif"});

    // Places in the parent's client area, with the styles that turn the reading order.
    Expect({"get-layout", kWindow, "HelloButton"}, "170 8 100 25\n");
    // The last two words come from WS_EX_RTLREADING and WS_EX_RIGHT, which the form adds to the
    // label's extended style.
    Expect({"get-layout", kWindow, "RightToLeftLabel"}, "290 248 108 17 rtl-reading right\n");

    Result listed = Drive({"list-controls", kWindow});
    EXPECT_EQ(listed.exitCode, 0u);
    // Fields are tab-separated: name, window class, enabled state, visibility, caption.
    // HelloButton is now hidden because the More page was selected above.
    EXPECT_NE(listed.out.find("HelloButton\tKorvanButton\tenabled\thidden\tSay &Hello\n"),
              std::string::npos)
        << listed.out;
    // Controls on the page with the hidden tab are still listed.
    EXPECT_NE(listed.out.find("SecretButton\t"), std::string::npos);
}

struct FailureCase {
    std::vector<std::string> arguments;
    DWORD exitCode;
    std::string message;
};

// Exit code 1 marks a refusal in the form's current state; 2 marks a malformed command line.
TEST_F(UiDriverTest, RefusesWhatAUserCouldNotDo) {
    Expect({"wait-window", kWindow, "60"});
    // The answer-box case fails because no box is open at this point, not because of the capital
    // letter.
    const FailureCase cases[] = {
        {{"click", kWindow, "NoSuchButton"}, 1, "no control NoSuchButton"},
        {{"click", kWindow, "DisabledButton"}, 1, "DisabledButton is disabled"},
        {{"click", kWindow, "SecretButton"}, 1, "SecretButton is not visible"},
        {{"select", kWindow, "PageControl", "Hidden"}, 1, "no entry \"Hidden\""},
        {{"get-text", "No Such Window", "NameEdit"}, 1, "no window \"No Such Window\""},
        {{"wait-window", "No Such Window", "0.3"}, 1, "timed out"},
        {{"wait-box", "Hello", "0.3"}, 1, "timed out waiting for message box"},
        {{"answer-box", "Hello", "Yes"}, 1, "no message box \"Hello\""},
        {{"get-checked", kWindow, "NameEdit"}, 1, "has no check mark"},
        {{"get-layout", kWindow, "NoSuchLabel"}, 1, "no control NoSuchLabel"},
        {{"wait-window", kWindow, "soon"}, 2, "not a time-out"},
        {{"click", kWindow}, 2, "wrong number of arguments"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const FailureCase& c : cases) {
        Result result = Drive(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments[0] << " " << result.err;
        // The expected message only has to appear somewhere in standard error.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// One driver process takes a stream of commands, each answered by "= CODE"; "*" finds any
// message box; the figures of a process are read from outside it.
TEST_F(UiDriverTest, ACommandStreamOnStandardInput) {
    Expect({"wait-window", kWindow, "60"});
    // The previous test left the More page selected. HelloButton would be hidden there and the
    // click refused.
    Expect({"select", kWindow, "PageControl", "General"});
    // Fields of each streamed command are separated by tabs, and each command ends with a newline.
    const std::string input = "click\t" + kWindow + "\tHelloButton\n"
                              "wait-box\t*\t20\n"
                              "box-caption\t*\n"
                              "answer-box\t*\tno\n"
                              "wait-text\t" + kWindow + "\tLogMemo\tAnswer: No\t20\n"
                              "process-figures\tui_test_form.exe\n"
                              "frobnicate\n";
    // "-" makes the driver read its commands from standard input.
    Result result = Drive({"-"}, input);
    EXPECT_EQ(result.exitCode, 0u) << result.err;
    const std::string& out = result.out;
    // Traced: click, wait-box give "= 0" each. box-caption prints "Hello" before its "= 0".
    // answer-box and wait-text follow with "= 0" each. process-figures then starts its line with
    // "handles ".
    const std::string prefix = "= 0\n= 0\nHello\n= 0\n= 0\n= 0\nhandles ";
    ASSERT_EQ(out.compare(0, prefix.size(), prefix), 0) << out;
    unsigned long handles = 0;
    unsigned long long privateBytes = 0;
    // sscanf returns 2 only if both figures were parsed.
    ASSERT_EQ(sscanf(out.c_str() + prefix.size(), "%lu private-bytes %llu", &handles, &privateBytes), 2)
        << out;
    EXPECT_GT(handles, 0u);
    EXPECT_GT(privateBytes, 0u);
    // The last eight characters hold the "= 0" of process-figures and the "= 2" of the unknown
    // command. The stream as a whole still exits 0, as checked above.
    EXPECT_EQ(out.substr(out.size() - 8), "= 0\n= 2\n") << out;
    EXPECT_NE(result.err.find("unknown command \"frobnicate\""), std::string::npos) << result.err;

    // Run on its own rather than in a stream, the same command with no such process exits 1.
    Result missing = Drive({"process-figures", "no-such-program.exe"});
    EXPECT_EQ(missing.exitCode, 1u);
    EXPECT_NE(missing.err.find("no running process no-such-program.exe"), std::string::npos);
}

// Ends the form shared by the suite, so no test declared after it could drive the window.
TEST_F(UiDriverTest, ClosingTheWindowEndsTheProgram) {
    Expect({"wait-window", kWindow, "60"});
    Expect({"close", kWindow});
    Expect({"wait-gone", kWindow, "20"});
    ASSERT_EQ(WaitForSingleObject(form_.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(form_.hProcess, &exitCode);
    // 0 is the exit code of a form that ended through a normal close.
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
