// Setup's start-up checks and update files under Wine, with the system version set by the test.
#include "Startup.h"

#include <gtest/gtest.h>

#include "Process.h"
#include "SLang.h"
#include "SScript.h"
#include "ScriptedInteraction.h"
#include "SysInfo.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::ScratchDir;
using testsupport::WriteFileBytes;

class StartupTest : public ::testing::Test {
protected:
    StartupTest() { LoadBuiltInLanguage(); }
    // Clears the version set by the test so that later tests see the real system.
    ~StartupTest() override { SetOsVersionForTest(nullptr); }

    // Makes later start-up checks see this platform and version; NT 5.1 is reported as WinXP in
    // the refusal below.
    void RunOn(unsigned platform, unsigned major, unsigned minor) {
        OsVersionInfo version;
        version.platform = platform;
        version.major = major;
        version.minor = minor;
        SetOsVersionForTest(&version);
    }

    // Writes the script text to the scratch folder, then runs the whole start-up check on it into
    // script_.
    std::string Check(const std::string& scriptText) {
        WriteFileBytes(scriptPath_, scriptText);
        return CheckStartup(scriptPath_, script_);
    }

    ScratchDir scratch_;
    // Members are built in declaration order, so scratch_ must stay above this path that is built
    // from it.
    std::string scriptPath_ = scratch_ / "Setup.txt";
    ui::ScriptedInteraction interaction_;
    TScript script_;
};

// Between its parts the expected text holds the two characters backslash and n, not a newline.
TEST_F(StartupTest, MissingScriptIsNamedWithItsPath) {
    EXPECT_EQ(CheckStartup(scriptPath_, script_),
              scriptPath_ + "\\nScript file not found.\\n\\nSetup Aborted!");
}

TEST_F(StartupTest, AllowedSystemsAreMatchedExactly) {
    RunOn(OsVersionInfo::kWinNT, 5, 1);
    EXPECT_EQ(Check("SET_PROG_NAME(Korvan)\r\nSET_ALLOWED_OS(95,98,ME)\r\n"),
              "\"Korvan\" is not allowed to run on WinXP. --- Setup Aborted!");
    EXPECT_EQ(Check("SET_PROG_NAME(Korvan)\r\nSET_ALLOWED_OS(2000,XP)\r\n"), "");
    RunOn(OsVersionInfo::kWinNT, 5, 0);
    // Under NT 5.0 the setting is refused, since after the comma the name read is " 2000" with its
    // blank.
    EXPECT_NE(Check("SET_PROG_NAME(Korvan)\r\nSET_ALLOWED_OS(XP, 2000)\r\n"), "");
}

TEST_F(StartupTest, AdministratorTestOnlyOnTheNtFamily) {
    // The answer the test expects is the system's own: Wine's user may or may not be one.
    const std::string expectedNt = IsAdministrator()
        ? std::string()
        : "Unable to install the program\\nMake sure you have ADMINISTARTOR Rights on this PC!";
    RunOn(OsVersionInfo::kWinNT, 5, 1);
    EXPECT_EQ(Check("SET_TEST_ADMIN_RIGHTS\r\n"), expectedNt);
    // On the 9x platform the setting has no effect and the check returns an empty answer.
    RunOn(OsVersionInfo::kWin9x, 4, 10);
    EXPECT_EQ(Check("SET_TEST_ADMIN_RIGHTS\r\n"), "");
}

TEST_F(StartupTest, UnknownCommandsAreReportedAndStartUpGoesOn) {
    // The unknown command is shown in one message box, yet the result stays empty and the lines
    // after it are still read.
    EXPECT_EQ(Check("SET_NO_SUCH_THING(1)\r\nSET_PROG_NAME(Korvan)\r\n"), "");
    const auto boxes = interaction_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Unrecognized command in Script file"), std::string::npos);
    EXPECT_EQ(script_.Text(ScriptCommand::SET_PROG_NAME), "Korvan");
}

TEST_F(StartupTest, UpdateFilesPresetTheDirectoriesAndAskForABackgroundUpdate) {
    // TargetDir and SharedDir under [Directories] in the .original file preset the folders.
    // BackgroundUpdate=1 under [NewSetup] in the .info file asks for the background run, which
    // also turns on silent setup in the script.
    WriteFileBytes(scratch_ / "upd.original",
                   "[Directories]\r\nTargetDir=C:\\App\r\nSharedDir=C:\\Shared\r\n");
    WriteFileBytes(scratch_ / "upd.info", "[NewSetup]\r\nBackgroundUpdate=1\r\n");
    const TUpdateRun update = ReadUpdateFiles(scratch_ / "upd.info", script_);
    EXPECT_EQ(update.dirs.target, "C:\\App");
    EXPECT_EQ(update.dirs.common, "C:\\Shared");
    EXPECT_EQ(update.dirs.auxiliary, "");
    EXPECT_TRUE(update.background);
    EXPECT_TRUE(script_.Flag(ScriptCommand::SET_SILENT_SETUP));
}

TEST_F(StartupTest, MissingUpdateFilesGiveAnOrdinaryRun) {
    // With neither file present nothing is preset and the script's silent flag stays off.
    const TUpdateRun update = ReadUpdateFiles(scratch_ / "none.info", script_);
    EXPECT_EQ(update.dirs.target, "");
    EXPECT_FALSE(update.background);
    EXPECT_FALSE(script_.Flag(ScriptCommand::SET_SILENT_SETUP));
}

TEST_F(StartupTest, ALanguageWithoutItsFileIsRefusedAndEnglishNeedsNone) {
    WriteFileBytes(scriptPath_, "SET_PROG_NAME(Korvan)\r\n");
    const std::string refused = CheckStartup(scriptPath_, script_, "Klingon");
    // rfind from position 0 only checks that the message starts with this text.
    EXPECT_EQ(refused.rfind("/LANG=Klingon: the language has no file (", 0), 0u) << refused;
    EXPECT_NE(refused.find("Klingon.lng)"), std::string::npos) << refused;
    EXPECT_EQ(CheckStartup(scriptPath_, script_, "English"), "");
}

}  // namespace
