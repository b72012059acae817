/*
 * Tests ParseSetupSwitches, which turns command-line arguments into a TSetupSwitches holding
 * flags, values and an error message, together with SetupSwitchesText and ChooseComponents.
 * Described flattens a parsed result into one space-separated line, so each accepted case compares
 * against a single string. Refused cases are checked for a fragment of the reason and for the
 * switch list that every refusal carries. ChooseComponents maps the names given with /COMPONENTS
 * onto the script's group names.
 */
#include "SetupSwitches.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// What the parser made of a command line, in one line a table can hold.
std::string Described(const TSetupSwitches& s) {
    std::string text;
    // A part is added only when its condition holds, with a blank before every part but the first,
    // so an empty command line describes as "".
    auto add = [&text](bool on, const std::string& part) {
        if (on) text += (text.empty() ? "" : " ") + part;
    };
    add(s.silent, "silent");
    add(s.verySilent, "verysilent");
    add(s.suppressMsgBoxes, "suppress");
    add(s.noRestart, "norestart");
    add(s.help, "help");
    // The log part shows whenever the flag is set, so a bare /LOG gives "log=" with an empty file
    // name.
    add(s.log, "log=" + s.logFile);
    add(!s.targetDir.empty(), "dir=" + s.targetDir);
    add(!s.language.empty(), "lang=" + s.language);
    add(s.setupType != SetupType::None, "type=" + SetupTypeName(s.setupType));
    std::string components;
    for (const std::string& name : s.components) components += "[" + name + "]";
    // hasComponents decides, not the list's size. Each name is bracketed, so a name with a blank
    // like "Sample pages" stays visibly one name.
    add(s.hasComponents, "components=" + components);
    add(!s.originalInfoFile.empty(), "info=" + s.originalInfoFile);
    return text;
}

TEST(SetupSwitches, AcceptedCommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        const char* described;
    };
    // Accepted values are normalised. Switches match in any case after a slash or dash, and empty
    // arguments are skipped. Forward slashes become backslashes, and outer blanks and a trailing
    // backslash are trimmed. The type is shown in its own spelling ("compact" gives "Compact").
    // Component names are split at commas and trimmed.
    const Case cases[] = {
        {{}, ""},
        {{"/SILENT"}, "silent"},
        {{"-verysilent", "/SuppressMsgBoxes", "-NoRestart"}, "verysilent suppress norestart"},
        {{"", "/silent", ""}, "silent"},
        {{"/DIR=C:\\Program Files\\Korvan\\"}, "dir=C:\\Program Files\\Korvan"},
        {{"/dir=C:/Korvan Test/App"}, "dir=C:\\Korvan Test\\App"},
        {{"/DIR=\\\\server\\share\\Korvan"}, "dir=\\\\server\\share\\Korvan"},
        {{"/DIR=  D:\\Korvan  "}, "dir=D:\\Korvan"},
        {{"/LOG"}, "log="},
        {{"/log=C:\\Logs\\korvan setup.log"}, "log=C:\\Logs\\korvan setup.log"},
        {{"/LANG=German"}, "lang=German"},
        {{"/TYPE=compact"}, "type=Compact"},
        {{"/COMPONENTS=KorvanConfig, Sample pages "}, "components=[KorvanConfig][Sample pages]"},
        {{"/COMPONENTS=Sample pages", "/TYPE=custom"}, "type=Custom components=[Sample pages]"},
        {{"/?"}, "help"},
        {{"-?"}, "help"},
        {{"/OriginalInfoFile=C:\\App\\upd.info"}, "info=C:\\App\\upd.info"},
        // An empty value gives an ordinary run, as it always has.
        {{"/originalinfofile="}, ""},
        // The last of a switch given twice counts.
        {{"/DIR=C:\\A", "/DIR=C:\\B"}, "dir=C:\\B"},
    };
    for (const Case& c : cases) {
        const TSetupSwitches s = ParseSetupSwitches(c.arguments);
        std::string line;
        // Angle brackets around each argument make empty and blank-padded ones visible in a
        // failure message.
        for (const std::string& argument : c.arguments) line += "<" + argument + ">";
        EXPECT_EQ(s.error, "") << line;
        EXPECT_EQ(Described(s), c.described) << line;
    }
}

TEST(SetupSwitches, RefusedCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;   // a part of the message
    };
    // Refused inputs are grouped by reason. Unknown switches and bare arguments are refused, as is
    // a value on a flag, and a missing or empty value where one is needed. Paths for /DIR and /LOG
    // must be full drive or UNC paths, and a drive or share root is refused as a folder. The
    // characters "|" and ":" past the drive are refused, as is a log path ending in a backslash.
    // So are a language such as "..\German", an unknown type, an empty name between commas, and
    // /COMPONENTS together with /TYPE=Typical.
    const Case cases[] = {
        {{"/FOO"}, "Setup does not know the switch \"/FOO\"."},
        {{"/SILENT", "Korvan"}, "Setup does not know the argument \"Korvan\"."},
        {{"/"}, "Setup does not know the argument \"/\"."},
        {{"/SILENT=1"}, "\"/SILENT=1\" takes no value."},
        {{"/DIR"}, "\"/DIR\" needs a value."},
        {{"/DIR="}, "\"/DIR=\" needs a value."},
        {{"/LOG="}, "\"/LOG=\" needs a value."},
        {{"/COMPONENTS"}, "\"/COMPONENTS\" needs a value."},
        {{"/DIR=Korvan"}, "/DIR=\"Korvan\": not a full path"},
        {{"/DIR=\\Korvan"}, "/DIR=\"\\Korvan\": not a full path"},
        {{"/DIR=C:Korvan"}, "/DIR=\"C:Korvan\": not a full path"},
        {{"/DIR=C:\\"}, "/DIR=\"C:\\\": a drive's root is no installation folder."},
        {{"/DIR=\\\\server\\share"}, "a drive's root is no installation folder."},
        {{"/DIR=\\\\server"}, "not a full path (\\\\server\\share\\folder)."},
        {{"/DIR=C:\\Korvan|Test"}, "holds the character \"|\""},
        {{"/DIR=C:\\Korvan\\a:b"}, "holds the character \":\""},
        {{"/LOG=setup.log"}, "/LOG=\"setup.log\": not a full path"},
        {{"/LOG=C:\\Logs\\"}, "names a folder, not a file."},
        {{"/LANG=..\\German"}, "is no language name."},
        {{"/TYPE=Full"}, "/TYPE=\"Full\" is no setup type: Typical, Compact or Custom."},
        {{"/COMPONENTS=a,,b"}, "/COMPONENTS=\"a,,b\" has an empty group name."},
        {{"/TYPE=Typical", "/COMPONENTS=a"}, "it cannot go with /TYPE=Typical."},
    };
    for (const Case& c : cases) {
        const TSetupSwitches s = ParseSetupSwitches(c.arguments);
        // The last argument is shown; in the two-argument cases it is the one refused or the one
        // that clashes.
        EXPECT_NE(s.error.find(c.reason), std::string::npos)
            << c.arguments.back() << ": " << s.error;
        // Every refusal shows the switches as well.
        EXPECT_NE(s.error.find("/VERYSILENT - no window at all"), std::string::npos) << s.error;
    }
}

TEST(SetupSwitches, SwitchesAfterAWrongOneStillTellHowToReport) {
    // Only the first unknown switch is named in the error. Parsing still goes on, so /VERYSILENT
    // and /LOG take effect even though the command line is refused.
    const TSetupSwitches s =
        ParseSetupSwitches({"/FOO", "/BAR", "/VERYSILENT", "/LOG=C:\\Logs\\setup.log"});
    EXPECT_NE(s.error.find("\"/FOO\""), std::string::npos) << s.error;
    EXPECT_EQ(s.error.find("\"/BAR\""), std::string::npos) << s.error;
    EXPECT_TRUE(s.Unattended());
    EXPECT_EQ(s.logFile, "C:\\Logs\\setup.log");
}

TEST(SetupSwitches, TheListNamesEverySwitchTheParserTakes) {
    const std::string text = SetupSwitchesText();
    // Each argument must parse without error. Its name, cut at '=', must then follow "\\n" in the
    // text. That literal is a backslash and the letter n, not a line break, so the list holds
    // escaped line breaks.
    for (const char* argument : {"/SILENT", "/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART",
                                 "/LOG", "/?", "/DIR=C:\\A", "/LOG=C:\\a.log", "/LANG=German",
                                 "/TYPE=Typical", "/COMPONENTS=a"}) {
        EXPECT_EQ(ParseSetupSwitches({argument}).error, "") << argument;
        const std::string name = std::string(argument).substr(0, std::string(argument).find('='));
        // Each switch has a line of its own.
        EXPECT_NE(text.find("\\n" + name), std::string::npos) << name;
    }
    EXPECT_NE(text.find("3010"), std::string::npos);
}

TEST(SetupSwitches, UnattendedAndSilentFollowTheirSwitches) {
    // /SILENT alone is silent but not unattended, /SUPPRESSMSGBOXES is unattended without being
    // silent, and /VERYSILENT is both.
    EXPECT_FALSE(ParseSetupSwitches({"/SILENT"}).Unattended());
    EXPECT_TRUE(ParseSetupSwitches({"/SILENT"}).Silent());
    EXPECT_TRUE(ParseSetupSwitches({"/VERYSILENT"}).Unattended());
    EXPECT_TRUE(ParseSetupSwitches({"/VERYSILENT"}).Silent());
    EXPECT_TRUE(ParseSetupSwitches({"/SUPPRESSMSGBOXES"}).Unattended());
    EXPECT_FALSE(ParseSetupSwitches({"/SUPPRESSMSGBOXES"}).Silent());
}

TEST(ChooseComponents, GroupsAreMatchedByNameIgnoringCase) {
    const std::vector<std::string> groups = {"KorvanConfig", "Sample pages", "Extras"};
    struct Case {
        std::vector<std::string> requested;
        std::vector<bool> selected;
    };
    // The result is a list of flags parallel to the groups. Case is ignored, and naming a group
    // twice selects it once without error.
    const Case cases[] = {
        {{"sample PAGES"}, {false, true, false}},
        {{"Extras", "korvanconfig"}, {true, false, true}},
        {{"Extras", "Extras"}, {false, false, true}},
    };
    for (const Case& c : cases) {
        const TComponentChoice choice = ChooseComponents(c.requested, groups);
        EXPECT_EQ(choice.error, "") << c.requested.front();
        EXPECT_EQ(choice.selected, c.selected) << c.requested.front();
    }
}

TEST(ChooseComponents, AGroupTheScriptDoesNotHaveIsNamedWithTheOnesItHas) {
    // An unknown name is reported with the script's groups quoted and comma-separated, or with a
    // note that there are none.
    EXPECT_EQ(ChooseComponents({"KorvanConfig", "Samples"}, {"KorvanConfig", "Sample pages"}).error,
              "/COMPONENTS names the group \"Samples\", which Setup.txt does not have; its "
              "groups: \"KorvanConfig\", \"Sample pages\".");
    EXPECT_EQ(ChooseComponents({"A"}, {}).error,
              "/COMPONENTS names the group \"A\", which Setup.txt does not have (it has no "
              "groups).");
}

}  // namespace
