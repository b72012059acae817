// What the uninstaller does before its window: the script check, the confirmation question and
// the clean-up of the product's auto-update program (a running copy is ended first); and after
// it: the self-removal batch, run for real by the command processor.
#include "UnStartup.h"

#include <gtest/gtest.h>

#include "ScriptedInteraction.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UninstallFixture.h"

using namespace installer;

namespace {

using testsupport::ScratchDir;
using untest::Exists;
using untest::Touch;

const std::string kPad(20, ' ');

TEST(StartupTest, MissingScriptIsNamedInAnErrorBox) {
    ScratchDir scratch;
    ui::ScriptedInteraction interaction;
    const std::string script = scratch / "UnInstall.txt";
    EXPECT_FALSE(uninstall::CheckScript(script));
    auto boxes = interaction.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "\r\n\r\n" + script + kPad + "\r\nScript file not found." + kPad +
                                 "\r\n" + kPad + "\r\nUnInstall aborted!" + kPad + "\r\n\r\n");
    EXPECT_TRUE(boxes[0].flags & MB_ICONERROR);

    // A silent run tells it by its exit code alone.
    interaction.ClearCalls();
    EXPECT_FALSE(uninstall::CheckScript(script, true));
    EXPECT_TRUE(interaction.Calls().empty());

    Touch(script);
    EXPECT_TRUE(uninstall::CheckScript(script));
    EXPECT_TRUE(uninstall::CheckScript(script, true));
    EXPECT_TRUE(interaction.Calls().empty());
}

TEST(StartupTest, ConfirmationAsksAboutTheProductAndOnlyYesGoesOn) {
    struct Case {
        const char* charSet;
        int answer;
        bool goesOn;
        UINT readingFlags;
    } cases[] = {
        {"0", IDYES, true, 0},
        {"0", IDNO, false, 0},
        {"", IDCANCEL, false, 0},
        {"177", IDYES, true, MB_RIGHT | MB_RTLREADING},
        {"178", IDNO, false, MB_RIGHT | MB_RTLREADING},
    };
    for (const Case& c : cases) {
        ui::ScriptedInteraction interaction;
        interaction.QueueButton(c.answer);
        const std::vector<std::string> script = {
            std::string("CHAR_SET=") + c.charSet, "CONFIRM_CAPTION=Please confirm",
            "CONFIRM_TEXT=Are you sure you want to uninstall the program",
            "PROG_NAME=Korvan Suite"};
        EXPECT_EQ(uninstall::ConfirmUninstall(script), c.goesOn) << c.charSet << " " << c.answer;
        auto boxes = interaction.CallsOf("MessageBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Please confirm");
        EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION | c.readingFlags) << c.charSet;
        EXPECT_EQ(boxes[0].text,
                  kPad + "\r\n" + kPad +
                      "\r\nAre you sure you want to uninstall the program \"Korvan Suite\" ?" +
                      kPad + "\r\n" + kPad + "\r\n" + kPad + "\r\n");
    }
}

TEST(StartupTest, AutoUpdateProgramAndItsRunningCopyAreRemoved) {
    ScratchDir scratch;
    const std::string helper = testsupport::BinaryPath(
        "tests/installer_common/fixtures/korvan_process_helper.exe");
    const std::string program = Touch(scratch / "Update.exe");
    const std::string copy = scratch / "X_Update.exe";
    ASSERT_TRUE(CopyFileA(helper.c_str(), copy.c_str(), FALSE));
    Touch(scratch / "hold");  // keeps the copy running until it is ended
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + copy + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    CloseHandle(process.hThread);
    for (int i = 0; i < 100 && !Exists(scratch / "args.txt"); ++i) Sleep(50);

    uninstall::RemoveAutoUpdateFiles(scratch.Path(), "Update.exe", true);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(Exists(program));
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(Exists(scratch / "hold"));
}

TEST(StartupTest, NoAutoUpdateNameTouchesNothing) {
    ScratchDir scratch;
    const std::string bare = Touch(scratch / "X_");
    uninstall::RemoveAutoUpdateFiles(scratch.Path(), "", true);
    EXPECT_TRUE(Exists(bare));
}

// The self-removal batch as the uninstaller starts it. The uninstaller's folder has a blank in
// its name, so the batch works on short paths that differ from the long ones.
class SelfDeleteTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteFileA(batch_.c_str()); }
    void TearDown() override {
        SetOsVersionForTest(nullptr);
        SetFileAttributesA(exe_.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // Whether the batch has deleted itself, its last line, within the limit.
    bool BatchEnded(int limitSeconds) const {
        for (int i = 0; i < limitSeconds * 10; ++i) {
            if (!Exists(batch_)) return true;
            Sleep(100);
        }
        return false;
    }

    ScratchDir scratch_;
    const std::string dir_ = scratch_ / "Korvan App";
    const std::string exe_ = Touch(dir_ + "\\UnInstall.exe");
    const std::string batch_ = TempDir(true) + "_DEL_ME_.BAT";
};

// The file stays in use for two seconds after the batch starts, as while the uninstaller is
// ending. DEL then fails without raising the error level, so only a batch that looks at the
// file itself removes it and the folder.
TEST_F(SelfDeleteTest, RetriesWhileTheUninstallerIsInUseThenRemovesItAndItsFolder) {
    OsVersionInfo win98;
    win98.platform = OsVersionInfo::kWin9x;
    win98.major = 4;
    win98.minor = 10;
    const struct {
        const char* family;
        const OsVersionInfo* version;
    } cases[] = {{"NT (cmd.exe)", nullptr}, {"95 family (COMMAND.COM)", &win98}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        Touch(exe_);
        HANDLE held = CreateFileA(exe_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        SetOsVersionForTest(c.version);
        uninstall::SelfDelete(exe_, true);
        SetOsVersionForTest(nullptr);
        Sleep(2000);
        const bool keptWhileHeld = Exists(exe_);
        CloseHandle(held);
        EXPECT_TRUE(keptWhileHeld);
        EXPECT_TRUE(BatchEnded(30));
        EXPECT_FALSE(Exists(exe_));
        EXPECT_FALSE(Exists(dir_));
    }
}

// A file that can never be deleted: the batch keeps trying for a while, then gives up within
// its bound instead of leaving a hidden command processor running.
TEST_F(SelfDeleteTest, GivesUpOnAnUninstallerThatCannotBeDeleted) {
    ASSERT_TRUE(SetFileAttributesA(exe_.c_str(), FILE_ATTRIBUTE_READONLY));
    uninstall::SelfDelete(exe_, true);
    EXPECT_FALSE(BatchEnded(3)) << "the batch gave up at once";
    EXPECT_TRUE(BatchEnded(120)) << "the batch still runs after two minutes";
    EXPECT_TRUE(Exists(exe_));
    EXPECT_TRUE(Exists(dir_));
}

}  // namespace
