// What Setup's switches do at start-up under Wine: their values checked against a script and
// this machine's folders, and what they set in the script and the wizard's start.
#include "StartupSwitches.h"

#include <gtest/gtest.h>

#include "Files.h"
#include "SLang.h"
#include "SScript.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::ScratchDir;
using testsupport::WriteFileBytes;

class StartupSwitchesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test starts with the built-in language
    // loaded and a fresh scratch folder and script.
    StartupSwitchesTest() { LoadBuiltInLanguage(); }

    ScratchDir scratch_;
    ui::ScriptedInteraction interaction_;
    TScript script_;
};

// The switches' values against the script and this machine, each refused with what is wrong,
// before anything is changed.
TEST_F(StartupSwitchesTest, SwitchValuesAreCheckedAgainstTheScriptAndTheMachine) {
    // Two groups, Program then Sample pages; their order fixes the order of the flags
    // CheckSwitchValues fills.
    script_.LoadText("SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                     "SET_GROUP_DATA(Sample pages|1|1|0|1|x|1)\r\n");
    // A plain file, so a /DIR path through it names a file where a folder has to be.
    WriteFileBytes(scratch_ / "file", "in the way");
    struct Case {
        std::vector<std::string> arguments;
        const char* refusal;   // a part of the message; "" when accepted
    };
    // Group names match in any case. A /DIR folder that does not exist yet is accepted, while one
    // behind the file or on a missing drive is refused. /LOG needs its folder to exist and must
    // not name a folder. The Q: case takes the machine to have no such drive.
    const Case cases[] = {
        {{"/COMPONENTS=sample pages"}, ""},
        {{"/COMPONENTS=Program,Samples"}, "names the group \"Samples\""},
        {{"/DIR=" + (scratch_ / "New Folder\\Deeper")}, ""},
        {{"/DIR=" + scratch_.Path()}, ""},
        {{"/DIR=" + (scratch_ / "file\\sub")}, "stands where a folder is to be."},
        {{"/DIR=Q:\\Korvan"}, "its drive or network share is not there."},
        {{"/LOG=" + (scratch_ / "setup.log")}, ""},
        {{"/LOG=" + (scratch_ / "none\\setup.log")}, "\" is not there."},
        {{"/LOG=" + scratch_.Path()}, "is a folder, not a file."},
    };
    for (const Case& c : cases) {
        const TSetupSwitches switches = ParseSetupSwitches(c.arguments);
        // The parse has to succeed, so each refusal below comes from the value check and not from
        // the switch syntax.
        ASSERT_EQ(switches.error, "") << c.arguments[0];
        std::vector<bool> groups;
        const std::string message = CheckSwitchValues(switches, script_, groups);
        if (*c.refusal) {
            EXPECT_NE(message.find(c.refusal), std::string::npos)
                << c.arguments[0] << ": " << message;
            // Every refusal, whatever is wrong, carries Setup Aborted! as well.
            EXPECT_NE(message.find("Setup Aborted!"), std::string::npos) << message;
        } else {
            EXPECT_EQ(message, "") << c.arguments[0];
        }
    }
    std::vector<bool> groups;
    CheckSwitchValues(ParseSetupSwitches({"/COMPONENTS=Sample pages"}), script_, groups);
    // There is one flag per group in script order, true only for the group named, here the second.
    EXPECT_EQ(groups, (std::vector<bool>{false, true}));
    // Checking the nested /DIR case earlier created no folder.
    EXPECT_FALSE(DirectoryExists(scratch_ / "New Folder"));
}

TEST_F(StartupSwitchesTest, SwitchesTurnOnTheScriptsSettingsAndPresetTheWizard) {
    TPresetDirs update;
    update.target = "C:\\Earlier";
    update.common = "C:\\Shared";
    const TSetupSwitches switches = ParseSetupSwitches(
        {"/VERYSILENT", "/LOG=C:\\Logs\\setup.log", "/DIR=D:\\Korvan", "/COMPONENTS=b",
         "/NORESTART"});
    // The group flags are passed in as CheckSwitchValues would fill them, here naming only the
    // second group.
    const TWizardStart start = ApplySwitches(switches, {false, true}, update, false, script_);
    EXPECT_TRUE(script_.Flag(ScriptCommand::SET_SILENT_SETUP));
    EXPECT_TRUE(script_.Flag(ScriptCommand::SET_CREATE_SETUP_LOG));
    // The folder asked for replaces the update's, which would win over the Destination page.
    EXPECT_EQ(start.dirs.target, "");
    // Only the target folder is cleared; the update's common folder stays.
    EXPECT_EQ(start.dirs.common, "C:\\Shared");
    EXPECT_EQ(start.choices.targetDir, "D:\\Korvan");
    // A /COMPONENTS switch chooses the Custom setup type along with the flags passed in.
    EXPECT_EQ(start.choices.setupType, SetupType::Custom);
    EXPECT_EQ(start.choices.groups, (std::vector<bool>{false, true}));
    EXPECT_EQ(start.choices.logPath, "C:\\Logs\\setup.log");
    EXPECT_TRUE(start.choices.noRestart);
    // /VERYSILENT gives a wizard that is never shown, which is not the same as hidden.
    EXPECT_TRUE(start.neverShown);
    EXPECT_FALSE(start.hidden);

    TScript plain;
    // With no switches nothing is set in the script and the update's target folder stays. Passing
    // the fourth argument as true then gives a hidden start.
    const TWizardStart none = ApplySwitches(ParseSetupSwitches({}), {}, update, true, plain);
    EXPECT_FALSE(plain.Flag(ScriptCommand::SET_SILENT_SETUP));
    EXPECT_FALSE(plain.Flag(ScriptCommand::SET_CREATE_SETUP_LOG));
    EXPECT_EQ(none.dirs.target, "C:\\Earlier");
    EXPECT_EQ(none.choices.setupType, SetupType::None);
    EXPECT_FALSE(none.neverShown);
    EXPECT_TRUE(none.hidden);
}

}  // namespace
