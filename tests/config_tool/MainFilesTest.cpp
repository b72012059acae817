// Settings files and the web-page list through the window's buttons.
#include "FilesFormFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Copies texts[0] to texts[3] into the four edits in order, so texts must hold at least four
// entries; each call sets one address quartet.
void SetAddress(const std::array<ui::Edit*, 4>& edits, const Lines& texts) {
    for (size_t i = 0; i < 4; ++i) edits[i]->SetText(texts[i]);
}

// Adds helpers to the shared form test: the IP and client address quartets, reading a quartet
// back, and saving or loading settings through the buttons with the file dialog's answer queued in
// advance.
class MainFilesTest : public FilesFormTest {
protected:
    std::array<ui::Edit*, 4> Ip() {
        return {&form->IPAddr1Edit, &form->IPAddr2Edit, &form->IPAddr3Edit, &form->IPAddr4Edit};
    }
    std::array<ui::Edit*, 4> Client() {
        return {&form->ClientAddr1Edit, &form->ClientAddr2Edit, &form->ClientAddr3Edit,
                &form->ClientAddr4Edit};
    }
    Lines Texts(const std::array<ui::Edit*, 4>& edits) {
        Lines texts;
        for (ui::Edit* edit : edits) texts.push_back(edit->Text());
        return texts;
    }
    // Queues the path before the click, so the file dialog that SaveButtonClick opens is answered
    // with it; LoadSettingsFrom below keeps the same order.
    void SaveSettingsTo(const std::string& path) {
        script.QueueFiles({path});
        form->SaveButtonClick();
    }
    void LoadSettingsFrom(const std::string& path) {
        script.QueueFiles({path});
        form->LoadButtonClick();
    }
};

TEST_F(MainFilesTest, SettingsFileHoldsEverySettingEachFollowedByAnEmptyLine) {
    SetAddress(Ip(), {"192", "168", "0", "20"});
    SetAddress({&form->GateWayAddr1Edit, &form->GateWayAddr2Edit, &form->GateWayAddr3Edit,
                &form->GateWayAddr4Edit},
               {"192", "168", "0", "1"});
    SetAddress({&form->SubMaskAddr1Edit, &form->SubMaskAddr2Edit, &form->SubMaskAddr3Edit,
                &form->SubMaskAddr4Edit},
               {"255", "255", "255", "0"});
    SetAddress(Client(), {"10", "0", "0", "5"});
    form->BaudRateComboBox.SetItemIndex(3);
    // A write would leave the address and client lines out now; a settings file never does.
    SendMessageA(form->DHCPEnabledxfCheckBox.Handle(), BM_CLICK, 0, 0);
    // DHCP starts unchecked and the client box checked, so one BM_CLICK each flips them through
    // the boxes' own click handling.
    SendMessageA(form->ClientEnabledxfCheckBox.Handle(), BM_CLICK, 0, 0);
    ASSERT_TRUE(form->DHCPEnabledxfCheckBox.Checked());
    ASSERT_FALSE(form->ClientEnabledxfCheckBox.Checked());

    SaveSettingsTo(dir / "settings.txt");
    std::string bytes = testsupport::ReadFileBytes(dir / "settings.txt");
    Lines entries;
    // Splits the file at each "\r\n\r\n": an entry runs up to the separator and the next starts
    // four bytes after it, so "ba3012\r\n\r\nbb…" gives "ba3012" and goes on at offset 10;
    // trailing bytes without their own separator fail the assertion.
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find("\r\n\r\n", at);
        ASSERT_NE(end, std::string::npos) << "no empty line after the entry at " << at;
        entries.push_back(bytes.substr(at, end - at));
        at = end + 4;
    }
    ASSERT_EQ(entries.size(), 11u) << bytes;
    Lines letters;
    // The first two characters of an entry are its letters; the expected list is alphabetical,
    // which is the order the file holds them in.
    for (const auto& entry : entries) letters.push_back(entry.substr(0, 2));
    EXPECT_EQ(letters, (Lines{"ba", "bb", "bh", "bj", "bt", "eo", "nc", "ng", "ni", "ns", "zc"}));
    // "ba3012" and "bh60" carry the client port and server timeout defaults of 3012 and 60, and an
    // address is written as its four edits joined by dots.
    EXPECT_EQ(entries[0], "ba3012");
    EXPECT_EQ(entries[2], "bh60");
    EXPECT_EQ(entries[6], "nc10.0.0.5");
    EXPECT_EQ(entries[8], "ni192.168.0.20");
    EXPECT_TRUE(Dialogs().empty());

    // Back into a window whose values differ.
    SetAddress(Ip(), {"1", "1", "1", "1"});
    // Both values are changed first, so the checks after the load show they came from the file.
    form->ServerTimeoutCSpinEdit.SetValue(200);
    LoadSettingsFrom(dir / "settings.txt");
    EXPECT_EQ(Texts(Ip()), (Lines{"192", "168", "0", "20"}));
    EXPECT_EQ(form->ServerTimeoutCSpinEdit.Value(), 60);
    EXPECT_EQ(form->BaudRateComboBox.ItemIndex(), 3);
}

struct LoadCase {
    const char* name;
    const char* bytes;
    std::function<void(korvan::TMainForm&)> check;
};

TEST_F(MainFilesTest, LoadFileAcceptsEitherCaseAndEveryLineEnd) {
    SetAddress(Ip(), {"192", "168", "0", "20"});
    // Lines a file lacks leave their controls alone, so "only bh" keeps the 60 and 3012 defaults;
    // BT5 gives 50, bt1 gives the minimum 20 rather than 10, and a ma line, a blank line or
    // unknown lines change nothing.
    const LoadCase cases[] = {
        {"only bh", "bh120\r\n",
         [](korvan::TMainForm& f) {
             EXPECT_EQ(f.ServerTimeoutCSpinEdit.Value(), 120);
             EXPECT_EQ(f.UpdatePeriodCSpinEdit.Value(), 60);
             EXPECT_EQ(f.ClientPortCSpinEdit.Value(), 3012);
             EXPECT_EQ(f.IPAddr4Edit.Text(), "20");
         }},
        {"upper case, LF", "NI10.0.0.1\nBT5\nEO0010000000000000\n",
         [](korvan::TMainForm& f) {
             EXPECT_EQ(f.IPAddr1Edit.Text(), "10");
             EXPECT_EQ(f.IPAddr4Edit.Text(), "1");
             EXPECT_EQ(f.SerialTimedCSpinEdit.Value(), 50);
         }},
        {"lower case, CR", "ni10.0.0.2\rbt1\r",
         [](korvan::TMainForm& f) {
             EXPECT_EQ(f.IPAddr4Edit.Text(), "2");
             EXPECT_EQ(f.SerialTimedCSpinEdit.Value(), 20);  // the spin edit's minimum
         }},
        {"lower-case MAC and unknown lines", "ma7\r\n\r\nxx12\r\nhello\r\n",
         [](korvan::TMainForm& f) {
             EXPECT_EQ(f.MACAddressEdit.Text(), "");
             EXPECT_EQ(f.IPAddr4Edit.Text(), "20");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::WriteFileBytes(dir / "in.txt", c.bytes));
        SetAddress(Ip(), {"192", "168", "0", "20"});
        LoadSettingsFrom(dir / "in.txt");
        c.check(*form);
    }
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(MainFilesTest, FilesThatCannotBeReadOrWrittenLeaveTheWindowAlone) {
    SetAddress(Ip(), {"192", "168", "0", "20"});
    // A command already in the queue must come through the failed load neither cleared nor added
    // to.
    form->CommandQueue.Add("bh60\r\n");
    LoadSettingsFrom(dir / "missing.txt");
    EXPECT_EQ(Texts(Ip()), (Lines{"192", "168", "0", "20"}));
    EXPECT_EQ(form->CommandQueue.Items(), (Lines{"bh60\r\n"}));

    // The folder does not exist in the scratch directory, so the save cannot create the file and
    // reports "Cannot write".
    std::string noFolder = dir / "no-such-folder\\settings.txt";
    SaveSettingsTo(noFolder);
    // With FileListChanged set, Load Page List first asks whether to save; IDNO skips the save and
    // goes on to the file choice, which names a missing file.
    script.QueueButton(IDNO);
    form->FileListChanged = true;
    form->FileList.Add("C:\\Pages\\a.htm");
    script.QueueFiles({dir / "missing-list.txt"});
    form->LoadPageListButtonClick();
    EXPECT_EQ(form->FileList.Items(), (Lines{"C:\\Pages\\a.htm"}));
    EXPECT_TRUE(form->FileListChanged);

    EXPECT_EQ(Dialogs(), (Lines{"Cannot read " + (dir / "missing.txt"), "Cannot write " + noFolder,
                                "The Web Page File List has changed\nDo you want to save the new list?",
                                "Cannot read " + (dir / "missing-list.txt")}));
}

TEST_F(MainFilesTest, AddRemoveAndTheGrid) {
    // Three files from one dialog; the third differs from the first only in letter case, so it is
    // dropped and two rows remain, form.cgi before index.htm.
    script.QueueFiles({"C:\\Web\\index.htm", "C:\\Web\\form.cgi", "c:\\web\\INDEX.HTM"});
    form->AddButtonClick();
    EXPECT_TRUE(form->FileListChanged);
    EXPECT_EQ(GridRows(), (Lines{"C:\\Web\\|form.cgi", "C:\\Web\\|index.htm"}));
    auto request = script.CallsOf("OpenFileDialog");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].text, "Web Page Files|*.htm;*.cgi");

    script.QueueFiles({"D:\\Other\\a.htm", "D:\\Other\\b.htm"});
    form->AddButtonClick();
    ASSERT_EQ(GridRows().size(), 4u);
    // Row 0 is the header and the rows are sorted by full path, so rows 1 and 2 are the two C:\Web
    // entries; both stay selected and both are removed.
    form->FileListStringGrid.SelectRow(1);
    form->FileListStringGrid.SelectRow(2);
    form->RemoveButtonClick();
    EXPECT_EQ(GridRows(), (Lines{"D:\\Other\\|a.htm", "D:\\Other\\|b.htm"}));
    EXPECT_EQ(form->FileList.Items(), (Lines{"D:\\Other\\a.htm", "D:\\Other\\b.htm"}));
}

TEST_F(MainFilesTest, PageListQuestionBeforeLoading) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "list.txt",
                                            "C:\\Web\\b.htm\r\nC:\\Web\\a.htm\r\nc:\\web\\A.HTM\r\n"));
    // Adding a page sets FileListChanged, which makes the next Load Page List ask first.
    script.QueueFiles({"C:\\Mine\\page.htm"});
    form->AddButtonClick();

    // Cancel: no dialog for a file, list and grid as they were.
    script.QueueButton(IDCANCEL);
    form->LoadPageListButtonClick();
    EXPECT_EQ(GridRows(), (Lines{"C:\\Mine\\|page.htm"}));
    EXPECT_TRUE(form->FileListChanged);

    // Yes: saved first, then the chosen list replaces it.
    script.QueueButton(IDYES);
    script.QueueFiles({dir / "saved.txt"});
    script.QueueFiles({dir / "list.txt"});
    form->LoadPageListButtonClick();
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "saved.txt"), "C:\\Mine\\page.htm\r\n");
    EXPECT_EQ(GridRows(), (Lines{"C:\\Web\\|a.htm", "C:\\Web\\|b.htm"}));
    EXPECT_FALSE(form->FileListChanged);

    // Unchanged: no question at all.
    script.ClearCalls();
    script.QueueFiles({dir / "saved.txt"});
    form->LoadPageListButtonClick();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(GridRows(), (Lines{"C:\\Mine\\|page.htm"}));
}

// A list that names its pages beside itself loads as full paths in its own folder, wherever
// that is; saved again, it holds those full paths.
TEST_F(MainFilesTest, RelativePageListLoadsInItsOwnFolder) {
    const std::string lists = dir / "My Lists";
    ASSERT_TRUE(CreateDirectoryA(lists.c_str(), nullptr));
    ASSERT_TRUE(testsupport::WriteFileBytes(
        lists + "\\pages.txt", "Pages\\index.htm\r\n\r\n..\\shared\\logo.gif\r\nZ:\\Web\\a.htm\r\n"));
    script.QueueFiles({lists + "\\pages.txt"});
    form->LoadPageListButtonClick();
    EXPECT_TRUE(Dialogs().empty());
    // Relative lines are joined to the list's own folder and ".." is resolved, so the logo lands
    // in dir\shared; the absolute path is kept and the blank line gives no row.
    EXPECT_EQ(GridRows(), (Lines{lists + "\\Pages\\|index.htm", dir / "shared\\|logo.gif",
                                 "Z:\\Web\\|a.htm"}));

    script.QueueFiles({dir / "saved.txt"});
    // Saving writes the resolved full paths, not the relative forms that were read in.
    form->SavePageListButtonClick();
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "saved.txt"),
              lists + "\\Pages\\index.htm\r\n" + dir / "shared\\logo.gif" +
                  "\r\nZ:\\Web\\a.htm\r\n");
}

// A read whose reply to "ba" is late, as after Error 7: the exchange is still open.
TEST_F(MainFilesTest, SaveAndLoadFileLeaveTheQueueOfARunningExchangeAlone) {
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "in.txt", "bh120\r\nba4000\r\n"));
    const char* const operations[] = {"save", "load"};
    for (const char* operation : operations) {
        SCOPED_TRACE(operation);
        RestartForm();
        script.ClearCalls();
        // An empty reply leaves "ba" unanswered, so the read stops after its second command with
        // the exchange still open; every other line gets the module's usual reply.
        module->fault = [](const std::string& line) -> std::optional<std::string> {
            if (line == "ba") return std::string();
            return std::nullopt;
        };
        form->ReadButtonClick();
        ASSERT_TRUE(PumpUntil([this] { return module->Sent().size() == 2; }));
        ASSERT_EQ(module->Sent(), (Lines{"sv", "ba"}));

        if (std::string(operation) == "save") {
            SaveSettingsTo(dir / "saved.txt");
            // The save writes the controls, which still hold the 3012 default because the pending
            // reply has not arrived.
            EXPECT_EQ(testsupport::ReadFileBytes(dir / "saved.txt").substr(0, 8), "ba3012\r\n");
        } else {
            LoadSettingsFrom(dir / "in.txt");
            EXPECT_EQ(form->ServerTimeoutCSpinEdit.Value(), 120);
        }
        module->fault = nullptr;
        // Clearing the fault and injecting the late reply lets the read go on from where it
        // stopped.
        module->Inject("BA4000\r\n");
        ASSERT_TRUE(RunToIdle());
        Lines sent = module->Sent();
        // The read's own commands, and nothing of the file's.
        EXPECT_EQ(sent, (Lines{"sv", "ba", "bb", "bh", "bj", "bt", "eh", "el", "eo", "ma", "nc",
                               "ng", "ni", "ns"}));
        EXPECT_EQ(Dialogs(), Lines{"Data read OK"});
    }
}

}  // namespace
