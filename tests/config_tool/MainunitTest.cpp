// TMainForm created for real (hidden) with the scripted interaction seam and a fake module
// behind its serial device; replies travel through the real Port1Comms reader.
#include "Mainunit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Application.h"
#include "FakeModule.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

namespace {

using korvan::TMainForm;
using Lines = std::vector<std::string>;

// Builds the real main form around a shared fake module and a scratch folder that serves as
// program folder and MAC file folder. Members are destroyed in reverse order, so the form goes
// before the module, script and folder it uses.
class MainunitTest : public testing::Test {
protected:
    void SetUp() override { CreateForm(); }

    // Called again after form.reset() so a new form reads files written into the folder since; its
    // ASSERT returns from this helper only, not from the calling test.
    void CreateForm() {
        korvan::MainFormOptions options;
        options.device = module;
        options.appDir = dir.Path();
        options.macFilePath = dir / "SetMACAddress.txt";
        form = std::make_unique<TMainForm>(options);
        ASSERT_TRUE(form->CreateMainWindow());
    }

    // Runs the window thread's messages until `done` holds; false after three seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        // Unsigned subtraction keeps the elapsed time right even when GetTickCount wraps; the
        // short sleep keeps the loop from spinning while replies arrive.
        for (DWORD start = GetTickCount(); GetTickCount() - start < 3000;) {
            ui::Application::ProcessMessages();
            if (done()) return true;
            Sleep(2);
        }
        return false;
    }
    // Operation returns to 0 when the form has no exchange running.
    bool RunToIdle() { return PumpUntil([this] { return form->Operation == 0; }); }

    // rfind from position 0 matches only at the start, making this a starts-with test over every
    // log line.
    bool Logged(const std::string& prefix) const {
        Lines log = form->LogLines();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    Lines Dialogs() const {
        Lines texts;
        for (const auto& call : script.CallsOf("MessageBox")) texts.push_back(call.text);
        return texts;
    }
    // The command letters the window sent, in order.
    Lines SentLetters() const {
        Lines letters;
        for (const auto& line : module->Sent()) letters.push_back(line.substr(0, 2));
        return letters;
    }
    // Pairs edits and texts in order; texts must be at least as long as edits.
    void SetAddress(std::initializer_list<ui::Edit*> edits, std::initializer_list<const char*> texts) {
        auto text = texts.begin();
        for (ui::Edit* edit : edits) edit->SetText(*text++);
    }
    // A Data page that passes validation.
    void FillValidSettings() {
        SetAddress({&form->IPAddr1Edit, &form->IPAddr2Edit, &form->IPAddr3Edit, &form->IPAddr4Edit},
                   {"10", "1", "2", "3"});
        SetAddress({&form->GateWayAddr1Edit, &form->GateWayAddr2Edit, &form->GateWayAddr3Edit,
                    &form->GateWayAddr4Edit},
                   {"10", "1", "2", "254"});
        SetAddress({&form->SubMaskAddr1Edit, &form->SubMaskAddr2Edit, &form->SubMaskAddr3Edit,
                    &form->SubMaskAddr4Edit},
                   {"255", "255", "0", "0"});
        SetAddress({&form->ClientAddr1Edit, &form->ClientAddr2Edit, &form->ClientAddr3Edit,
                    &form->ClientAddr4Edit},
                   {"10", "1", "2", "9"});
        // The update period must stay below the server timeout, 20 against 90 here, or validation
        // rejects the page.
        form->UpdatePeriodCSpinEdit.SetValue(20);
        form->ServerTimeoutCSpinEdit.SetValue(90);
        form->BaudRateComboBox.SetItemIndex(4);
        form->SerialCRLFdxfCheckBox.SetChecked(true);
    }

    testsupport::ScratchDir dir;
    ui::ScriptedInteraction script;
    std::shared_ptr<FakeModule> module = std::make_shared<FakeModule>();
    std::unique_ptr<TMainForm> form;
};

// Neither default file exists in the fresh scratch folder, hence the two "Not Found" log lines.
TEST_F(MainunitTest, WindowAsCreated) {
    EXPECT_EQ(form->Caption(), "Korvan Vadudodod Version 1.01");
    EXPECT_EQ(form->ClientWidth(), 688);
    EXPECT_EQ(form->ClientHeight(), 446);
    EXPECT_EQ(form->MainPageControl.TabCaptions(), (Lines{"General", "Data"}));
    EXPECT_EQ(form->MainPageControl.ActivePage(), &form->IntroTabSheet);
    EXPECT_EQ(form->FileListStringGrid.Cell(0, 0), "Name");
    EXPECT_EQ(form->FileListStringGrid.Cell(1, 0), "Location");
    EXPECT_FALSE(form->WebPagedxfProgressBar.Visible());
    EXPECT_FALSE(form->ProgressLabel.Visible());
    EXPECT_FALSE(form->SendNewMACButton.Visible());
    EXPECT_EQ(form->LogLines(), (Lines{"DefaultConfig.txt Not Found", "DefaultFileList.txt Not Found"}));
    // Initial values and the enabling rules they imply.
    EXPECT_EQ(form->SerialPortCSpinEdit.Value(), 1);
    // -1 means no baud rate is selected yet.
    EXPECT_EQ(form->BaudRateComboBox.ItemIndex(), -1);
    EXPECT_EQ(form->SerialTimedCSpinEdit.Value(), 20);
    EXPECT_EQ(form->UpdatePeriodCSpinEdit.Value(), 60);
    EXPECT_EQ(form->ClientPortCSpinEdit.Value(), 3012);
    EXPECT_EQ(form->ServerTimeoutCSpinEdit.Value(), 60);
    EXPECT_TRUE(form->ClientEnabledxfCheckBox.Checked());
    EXPECT_TRUE(form->UseBroadcastdxfCheckBox.Checked());
    EXPECT_FALSE(form->SerialCRLFdxfCheckBox.Checked());
    EXPECT_FALSE(form->SerialTimeddxfCheckBox.Checked());
    // The Timed spin edit follows its unchecked box, the client address edits are off while
    // broadcast is on, and the IP edits are on while DHCP is off.
    EXPECT_FALSE(form->SerialTimedCSpinEdit.Enabled());
    EXPECT_FALSE(form->ClientAddr1Edit.Enabled());
    EXPECT_TRUE(form->IPAddr1Edit.Enabled());
}

TEST_F(MainunitTest, DefaultFilesAndMacFileAreLoadedAtStart) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "DefaultConfig.txt", "bh120\r\nma7\r\nNI10.0.0.1\r\n"));
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "DefaultFileList.txt",
                                            "C:\\Pages\\index.htm\r\nc:\\pages\\INDEX.HTM\r\n"));
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "SetMACAddress.txt", "0A\r\nFF\r\n"));
    form.reset();
    CreateForm();
    EXPECT_EQ(form->LogLines(), (Lines{"Default Data Loaded", "Default Web Page File List Loaded"}));
    EXPECT_EQ(form->ServerTimeoutCSpinEdit.Value(), 120);
    EXPECT_EQ(form->IPAddr1Edit.Text(), "10");
    // A ma line from a settings file leaves the MAC edit empty.
    EXPECT_EQ(form->MACAddressEdit.Text(), "");
    // Two rows are the header plus one page, because the second line repeats the first in other
    // letter case.
    EXPECT_EQ(form->FileListStringGrid.RowCount(), 2);
    EXPECT_EQ(form->FileListStringGrid.Cell(1, 1), "C:\\Pages\\");
    // The MAC file's presence shows the button, and its two lines fill the two edits.
    EXPECT_TRUE(form->SendNewMACButton.Visible());
    EXPECT_EQ(form->NewMAC2Edit.Text(), "FF");

    // Closing writes the edits back, whatever they hold.
    form->NewMAC1Edit.SetText("zz");
    EXPECT_TRUE(form->Close());
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "SetMACAddress.txt"), "zz\r\nFF\r\n");
}

// The suite's own default list names its pages beside the program, so it works wherever the
// suite was installed.
TEST_F(MainunitTest, RelativeDefaultPageListIsReadBesideTheProgram) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "DefaultFileList.txt",
                                            "Pages\\index.htm\r\nPages\\logo.gif\r\n"));
    form.reset();
    CreateForm();
    // Relative lines are joined to the program folder passed as appDir.
    EXPECT_EQ(form->FileList.Items(), (Lines{dir / "Pages\\index.htm", dir / "Pages\\logo.gif"}));
    EXPECT_EQ(form->FileListStringGrid.Cell(1, 1), dir / "Pages\\");
}

TEST_F(MainunitTest, BlankLinesOfTheDefaultPageListAreNoEntries) {
    ASSERT_TRUE(testsupport::WriteFileBytes(
        dir / "DefaultFileList.txt", "\r\nC:\\Pages\\index.htm\r\n\r\n  \r\nC:\\Pages\\b.htm\r\n\r\n"));
    form.reset();
    CreateForm();
    // Blank and space-only lines give no entries; RowCount 3 is the header plus two rows.
    EXPECT_EQ(form->FileList.Items(), (Lines{"C:\\Pages\\b.htm", "C:\\Pages\\index.htm"}));
    EXPECT_EQ(form->FileListStringGrid.RowCount(), 3);
}

TEST_F(MainunitTest, ReadFillsTheControls) {
    form->ReadButtonClick();
    ASSERT_TRUE(RunToIdle());
    // A read sends sv first, then one request per setting in this fixed order.
    EXPECT_EQ(SentLetters(), (Lines{"sv", "ba", "bb", "bh", "bj", "bt", "eh", "el", "eo", "ma",
                                    "nc", "ng", "ni", "ns"}));
    EXPECT_EQ(form->IPAddr4Edit.Text(), "20");
    EXPECT_EQ(form->GateWayAddr4Edit.Text(), "1");
    EXPECT_EQ(form->SubMaskAddr1Edit.Text(), "255");
    EXPECT_EQ(form->ClientAddr4Edit.Text(), "5");
    EXPECT_EQ(form->BaudRateComboBox.ItemIndex(), 2);
    EXPECT_TRUE(form->SerialTimeddxfCheckBox.Checked());
    EXPECT_FALSE(form->SerialCRLFdxfCheckBox.Checked());
    EXPECT_TRUE(form->SerialTimedCSpinEdit.Enabled());
    EXPECT_EQ(form->SerialTimedCSpinEdit.Value(), 50);
    EXPECT_EQ(form->UpdatePeriodCSpinEdit.Value(), 30);
    EXPECT_EQ(form->ClientPortCSpinEdit.Value(), 4000);
    EXPECT_TRUE(form->EnableWatchdogdxfCheckBox.Checked());
    EXPECT_FALSE(form->UseBroadcastdxfCheckBox.Checked());
    EXPECT_TRUE(form->ClientAddr1Edit.Enabled());
    EXPECT_EQ(form->MACAddressEdit.Text(), "00:04:A3:01:02:03");
    EXPECT_TRUE(Logged("Korvan Version: 1.0.7-LNK"));
    EXPECT_TRUE(Logged("Data Read - OK "));
    EXPECT_EQ(Dialogs(), Lines{"Data read OK"});
    EXPECT_EQ(script.CallsOf("MessageBox")[0].caption, "Warning");
    // The port is closed again when the read ends; it opened the COM name built from the serial
    // port spin edit's 1.
    EXPECT_FALSE(form->PortOpen);
    EXPECT_EQ(module->openedNames, Lines{"\\\\.\\COM1"});
}

// One write scenario: the two boxes, whether the Send New MAC button shows, and the letters
// expected to go out.
struct WriteCase {
    const char* name;
    bool dhcp;
    bool client;
    bool macShown;
    Lines letters;
};

TEST_F(MainunitTest, WriteSendsTheQueueForTheSettings) {
    // DHCP leaves out ng, ni and ns; a cleared client box leaves out ba and nc; with the MAC
    // button shown, bt and the address lines go out even under DHCP. Each write starts with sv and
    // ends with zc.
    const WriteCase cases[] = {
        {"static, client", false, true, false,
         {"sv", "ba", "bb", "bh", "bj", "eo", "nc", "ng", "ni", "ns", "zc"}},
        {"dhcp", true, true, false, {"sv", "ba", "bb", "bh", "bj", "eo", "nc", "zc"}},
        {"dhcp, mac shown", true, true, true,
         {"sv", "ba", "bb", "bh", "bj", "bt", "eo", "nc", "ng", "ni", "ns", "zc"}},
        {"no client", false, false, false, {"sv", "bb", "bh", "bj", "eo", "ng", "ni", "ns", "zc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module and form per case, so Sent holds only this case's lines.
        module = std::make_shared<FakeModule>();
        form.reset();
        CreateForm();
        script.ClearCalls();
        FillValidSettings();
        form->DHCPEnabledxfCheckBox.SetChecked(c.dhcp);
        form->ClientEnabledxfCheckBox.SetChecked(c.client);
        form->SendNewMACButton.SetVisible(c.macShown);
        form->WriteButtonClick();
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(SentLetters(), c.letters);
        EXPECT_TRUE(Logged("Data Checked - OK"));
        EXPECT_TRUE(Logged("Data Sent - OK "));
        EXPECT_EQ(Dialogs(), Lines{"Data sent OK"});
        EXPECT_EQ(script.CallsOf("MessageBox")[0].caption, "Confirm");
        EXPECT_FALSE(form->PortOpen);
    }
    // The last write's values are what the module now holds.
    EXPECT_EQ(module->values["bb"], "7");
    EXPECT_EQ(module->values["ni"], "10.1.2.3");
    EXPECT_EQ(module->values["eo"], "0001000000000000");
}

TEST_F(MainunitTest, ValidationStopsTheWriteWithEveryMessage) {
    FillValidSettings();
    // Three faults at once: an octet that is not a whole number, an empty mask octet, and an
    // update period equal to the timeout of 90. All are logged before the single "There are
    // errors" box, and nothing reaches the port.
    form->IPAddr2Edit.SetText("1.5");
    form->SubMaskAddr4Edit.SetText("");
    form->UpdatePeriodCSpinEdit.SetValue(90);
    form->WriteButtonClick();
    EXPECT_EQ(Dialogs(), Lines{"There are errors"});
    EXPECT_TRUE(Logged("Invalid IP Address"));
    EXPECT_TRUE(Logged("Invalid Submask"));
    EXPECT_TRUE(Logged("Connect Timeout must be greater than Connect Update Period"));
    EXPECT_FALSE(Logged("Invalid Gateway Address"));
    EXPECT_FALSE(Logged("Data Checked - OK"));
    EXPECT_TRUE(module->Sent().empty());
    EXPECT_TRUE(module->openedNames.empty());
}

TEST_F(MainunitTest, ReadBackMismatchesEndInError6) {
    FillValidSettings();
    form->SerialTimeddxfCheckBox.SetChecked(true);
    form->SerialTimedCSpinEdit.SetValue(25);  // sent as bt2, read back as 20
    module->altered["bh"] = "61";
    module->altered["ni"] = "10.1.9.3";
    form->WriteButtonClick();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Dialogs(), Lines{"Errors occurred during the write operation\rCheck all values\rError 6"});
    EXPECT_TRUE(Logged("Timeout Write Error "));
    EXPECT_TRUE(Logged("Serial Time Write Error "));
    EXPECT_TRUE(Logged("IP Address (3) Write Error "));
    EXPECT_FALSE(Logged("IP Address (1) Write Error "));
    EXPECT_TRUE(Logged("Data Write Errors - Fail "));
    EXPECT_FALSE(Logged("Data Sent - OK"));
    // Every command still went out.
    EXPECT_EQ(SentLetters().back(), "zc");
}

// fault answers each line the module receives; dialog and log are the expected box text and last
// log line, versionRequests how many lines went out.
struct VersionFailureCase {
    const char* name;
    std::function<std::optional<std::string>(const std::string&)> fault;
    const char* dialog;
    const char* log;
    size_t versionRequests;
};

TEST_F(MainunitTest, VersionStageFailures) {
    // Five Error replies use up the resends and end in Error 4. An unsupported version, a reply
    // without the expected suffix and version 0 each stop after the first request; a reply with no
    // digits is asked again until five requests have gone out.
    const VersionFailureCase cases[] = {
        {"five Error replies",
         [](const std::string&) { return std::optional<std::string>("Error\r\n"); },
         "KORVAN not found\rError 4", "KORVAN not found", 5},
        {"unsupported",
         [](const std::string&) { return std::optional<std::string>("SV1.1.0-LNK\r\n"); },
         "KORVAN version not supported\rPlease download the latest version of this application",
         "KORVAN version not supported", 1},
        {"no LNK", [](const std::string&) { return std::optional<std::string>("SV1.0.7-ABC\r\n"); },
         "KORVAN not found\rError 2", "KORVAN not found", 1},
        {"version 0", [](const std::string&) { return std::optional<std::string>("SV0.0.0-LNK\r\n"); },
         "KORVAN not found\rError 2", "KORVAN not found", 1},
        {"no digits", [](const std::string&) { return std::optional<std::string>("SVSW-x\r\n"); },
         "KORVAN not found\rError 2", "KORVAN not found", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script.ClearCalls();
        form->ClearButtonClick();
        module->fault = c.fault;
        // Counting from here keeps earlier cases' lines out of the request count.
        size_t before = module->Sent().size();
        form->ReadButtonClick();
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(Dialogs(), Lines{c.dialog});
        EXPECT_EQ(script.CallsOf("MessageBox")[0].caption, "Error");
        EXPECT_EQ(form->LogLines().back(), c.log);
        EXPECT_EQ(module->Sent().size() - before, c.versionRequests);
        EXPECT_FALSE(form->PortOpen);
        // Whatever the failure, the port is closed and the form no longer waits for a version.
        EXPECT_FALSE(form->AwaitingVersion);
    }
    EXPECT_TRUE(Logged("Korvan Version: UW-x"));
}

TEST_F(MainunitTest, ErrorRepliesBelowTheLimitAreResentAndTheReadGoesOn) {
    int errors = 0;
    // errors is captured by reference so the test can reset it; four Error replies to sv stay
    // under the limit of five that ends in Error 4.
    module->fault = [&errors](const std::string& line) -> std::optional<std::string> {
        if (line == "sv" && errors < 4) {
            ++errors;
            return std::string("Error\r\n");
        }
        return std::nullopt;
    };
    form->ReadButtonClick();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Dialogs(), Lines{"Data read OK"});
    // A later exchange has its own four resends.
    errors = 0;
    script.ClearCalls();
    form->ReadButtonClick();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Dialogs(), Lines{"Data read OK"});
}

TEST_F(MainunitTest, SilenceGivesOneError7AndALateReplyStillContinues) {
    module->fault = [](const std::string& line) -> std::optional<std::string> {
        if (line == "sv") return std::string();
        return std::nullopt;
    };
    form->ReadButtonClick();
    // One tick short of the timeout shows nothing; three more full timeouts then give a single
    // Error 7, and the read stays open with the port.
    for (int tick = 1; tick < TMainForm::kReplyTimeoutTicks; ++tick) form->Timer1Timer();
    EXPECT_TRUE(Dialogs().empty());
    for (int tick = 0; tick < 3 * TMainForm::kReplyTimeoutTicks; ++tick) form->Timer1Timer();
    EXPECT_EQ(Dialogs(), Lines{"Cannot communicate with KORVAN\nError 7"});
    EXPECT_EQ(form->LogLines().back(), "Cannot communicate with KORVAN");
    EXPECT_EQ(form->Operation, korvan::kRead);
    EXPECT_TRUE(form->PortOpen);

    // The late version reply resumes the read, which completes with the module's values.
    module->Inject("SV1.0.7-LNK\r\n");
    ASSERT_TRUE(RunToIdle());
    EXPECT_TRUE(Logged("Data Read - OK "));
    EXPECT_EQ(form->IPAddr1Edit.Text(), "192");
}

TEST_F(MainunitTest, TimerIsSilentWhileNothingWasSent) {
    for (int tick = 0; tick < 100; ++tick) form->Timer1Timer();
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(MainunitTest, PortFailures) {
    form->SerialPortCSpinEdit.SetValue(255);
    module->openResult = FakeModule::OpenResult::CannotOpen;
    form->ReadButtonClick();
    EXPECT_EQ(module->openedNames, Lines{"\\\\.\\COM1"});
    // The read goes on: its write fails and is reported.
    EXPECT_EQ(Dialogs(), (Lines{"Unable to open serial port 255", "Serial port write error"}));
    // The reply countdown is armed at its full length although the write failed.
    EXPECT_EQ(form->ReplyCountdown, TMainForm::kReplyTimeoutTicks);
    EXPECT_EQ(script.CallsOf("MessageBox")[0].caption, "Error");

    script.ClearCalls();
    // A port that opens but rejects its settings stops the write before anything is sent and
    // leaves the port closed.
    module->openResult = FakeModule::OpenResult::SettingsRejected;
    FillValidSettings();
    form->WriteButtonClick();
    EXPECT_EQ(Dialogs(), Lines{"SetCommState port error"});
    EXPECT_FALSE(form->PortOpen);
    EXPECT_TRUE(module->Sent().empty());
}

// Refuses the creation of every window of this thread while it exists (a CBT hook).
class NoWindows {
public:
    // The hook covers this thread only, so windows of other threads are unaffected.
    NoWindows() : hook_(SetWindowsHookExA(WH_CBT, &Refuse, nullptr, GetCurrentThreadId())) {}
    ~NoWindows() { UnhookWindowsHookEx(hook_); }

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        // A nonzero return from a WH_CBT hook for HCBT_CREATEWND stops the window's creation;
        // every other event passes on.
        if (code == HCBT_CREATEWND) return 1;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK hook_;
};

TEST_F(MainunitTest, AReaderThatCannotHandOverIsReportedAndThePortClosed) {
    {
        NoWindows refused;
        EXPECT_FALSE(form->OpenPort());
    }
    EXPECT_EQ(Dialogs(), Lines{"Cannot start the serial port reader"});
    EXPECT_TRUE(Logged("Cannot start the serial port reader: Cannot create the hand-over window"));
    EXPECT_FALSE(form->PortOpen);
    EXPECT_FALSE(form->ReaderStarted);

    // The next open has its window and its reader.
    script.ClearCalls();
    form->ReadButtonClick();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(Dialogs(), Lines{"Data read OK"});
}

TEST_F(MainunitTest, RepliesWhileIdleAreIgnored) {
    form->ReadButtonClick();
    ASSERT_TRUE(RunToIdle());
    script.ClearCalls();
    // Open the port without an operation and let the module talk.
    ASSERT_TRUE(form->OpenPort());
    // Unsolicited replies come through the reader, the sleep gives them time, and ProcessMessages
    // hands them over; the controls keep the earlier read's values.
    module->Inject("NI1.1.1.1\r\nBA7\r\n");
    Sleep(200);
    ui::Application::ProcessMessages();
    EXPECT_EQ(form->IPAddr1Edit.Text(), "192");
    EXPECT_EQ(form->ClientPortCSpinEdit.Value(), 4000);
    EXPECT_TRUE(Dialogs().empty());
    form->ClosePort();
    form->ClosePort();  // harmless when closed
    EXPECT_FALSE(form->PortOpen);
}

TEST_F(MainunitTest, EnablingRules) {
    form->DHCPEnabledxfCheckBox.SetChecked(true);
    EXPECT_FALSE(form->IPAddr1Edit.Enabled());
    EXPECT_FALSE(form->GateWayAddr3Edit.Enabled());
    EXPECT_FALSE(form->SubMaskAddr4Edit.Enabled());
    form->DHCPEnabledxfCheckBox.SetChecked(false);
    EXPECT_TRUE(form->SubMaskAddr4Edit.Enabled());

    form->UseBroadcastdxfCheckBox.SetChecked(false);
    EXPECT_TRUE(form->ClientAddr2Edit.Enabled());
    form->ClientEnabledxfCheckBox.SetChecked(false);
    EXPECT_FALSE(form->UseBroadcastdxfCheckBox.Enabled());
    EXPECT_FALSE(form->ClientAddr2Edit.Enabled());

    // "Use CR/LF" and "Timed" form one group; a checked box stays checked when clicked.
    SendMessageA(form->SerialTimeddxfCheckBox.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->SerialTimeddxfCheckBox.Checked());
    EXPECT_TRUE(form->SerialTimedCSpinEdit.Enabled());
    SendMessageA(form->SerialTimeddxfCheckBox.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->SerialTimeddxfCheckBox.Checked());
    SendMessageA(form->SerialCRLFdxfCheckBox.Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(form->SerialCRLFdxfCheckBox.Checked());
    EXPECT_FALSE(form->SerialTimeddxfCheckBox.Checked());
    EXPECT_FALSE(form->SerialTimedCSpinEdit.Enabled());

    // A reply changes boxes with the same rules.
    form->ApplyReplyLine("EO0010110000000000\r\n");
    EXPECT_FALSE(form->IPAddr1Edit.Enabled());
    EXPECT_TRUE(form->UseBroadcastdxfCheckBox.Enabled());
    EXPECT_TRUE(form->ClientAddr1Edit.Enabled());
    EXPECT_TRUE(form->SerialTimedCSpinEdit.Enabled());
    form->ApplyReplyLine("BT1\r\n");  // 10 ms is below the spin edit's range
    EXPECT_EQ(form->SerialTimedCSpinEdit.Value(), 20);
}

TEST_F(MainunitTest, CloseQueryAndHelp) {
    form->FileListChanged = true;
    script.QueueButton(IDCANCEL);
    bool canClose = true;
    form->FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(Dialogs(),
              Lines{"The Web Page File List has changed\nDo you want to save the new list?"});

    // Yes saves the list to the queued file before closing is allowed.
    script.QueueButton(IDYES);
    script.QueueFiles({dir / "list.txt"});
    form->FileList.Add("C:\\Pages\\a.htm");
    // canClose is still false from the Cancel, so true afterwards shows the call sets it.
    form->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "list.txt"), "C:\\Pages\\a.htm\r\n");

    ui::Application::SetHelpFile("KORVAN-DORI VOZEREDAD.htm");
    // The queued result answers the shell open that Help makes with the help file's path.
    script.QueueShellResult(true);
    form->HelpButtonClick();
    auto shell = script.CallsOf("ShellOpen");
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_NE(shell[0].text.find("KORVAN-DORI VOZEREDAD.htm"), std::string::npos);
}

}  // namespace
