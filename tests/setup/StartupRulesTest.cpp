/*
 * Checks start-up rules that need no files or script: which system names a SET_ALLOWED_OS setting
 * admits, which update files a switch value names, how the folder tokens expand, and which exit
 * code a run ends with.
 */
#include "StartupRules.h"

#include <gtest/gtest.h>

#include "FolderMacros.h"

using namespace installer;
using namespace setup;

namespace {

// An empty setting admits any system. Otherwise the comma-separated names are compared whole and
// case-sensitively, so the blank in "XP, 2000" keeps "2000" from matching.
TEST(SystemAllowed, NamesMatchWholeAndCaseSensitive) {
    struct Case {
        const char* setting;
        const char* os;
        bool allowed;
    };
    const Case cases[] = {
        {"", "XP", true},          {"95,98,ME", "XP", false}, {"2000,XP", "XP", true},
        {"XP, 2000", "2000", false}, {"xp", "XP", false},     {"XP2", "XP", false},
        {"NT,2000", "2000", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemAllowed(c.setting, c.os), c.allowed) << c.setting << " / " << c.os;
    }
}

// The .original name replaces the switch value's extension. With no extension, as for upd under
// C:\My.App, the suffix is appended and the dot in the folder is left alone.
TEST(UpdateFiles, ExtensionOfTheSwitchValueIsReplaced) {
    const TUpdateFiles files = UpdateFilesFor("C:\\App\\upd.info");
    EXPECT_EQ(files.original, "C:\\App\\upd.original");
    EXPECT_EQ(files.info, "C:\\App\\upd.info");
    EXPECT_EQ(UpdateFilesFor("C:\\My.App\\upd").original, "C:\\My.App\\upd.original");
    EXPECT_EQ(UpdateFilesFor("").info, "");
}

// The directories here end in a backslash, so <Application Folder>\Korvan.exe first gives
// C:\App\\Korvan.exe. The doubled backslash is then made single, though a leading pair is kept.
TEST(FolderMacros, ExactlyTheSixTokensCaseSensitive) {
    TFolderDirs dirs;
    dirs.application = "C:\\App\\";
    dirs.common = "C:\\Common\\";
    dirs.auxiliary = "D:\\Aux\\";
    dirs.windows = "C:\\WINDOWS\\";
    dirs.system = "C:\\WINDOWS\\system32\\";
    dirs.system16 = "C:\\WINDOWS\\system\\";
    EXPECT_EQ(ExpandFolderMacros("<Application Folder>\\Korvan.exe", dirs), "C:\\App\\Korvan.exe");
    EXPECT_EQ(ExpandFolderMacros("<Common Folder><Auxiliary Folder>", dirs),
              "C:\\Common\\D:\\Aux\\");
    EXPECT_EQ(ExpandFolderMacros("<System Directory>a;<System16 Directory>b;<Windows Directory>c",
                                 dirs),
              "C:\\WINDOWS\\system32\\a;C:\\WINDOWS\\system\\b;C:\\WINDOWS\\c");
    // Other spellings and the library's path macros stay.
    EXPECT_EQ(ExpandFolderMacros("<application folder>x", dirs), "<application folder>x");
    EXPECT_EQ(ExpandFolderMacros("<WinSysDir>x", dirs), "<WinSysDir>x");
    // A network path keeps its leading double backslash.
    EXPECT_EQ(ExpandFolderMacros("\\\\server\\\\share", dirs), "\\\\server\\share");
}

// Only Completed with a restart pending becomes 3010. The other outcomes keep their own codes with
// or without a pending restart: Refused 1, Cancelled 2, Aborted 3, Failed 4.
TEST(FinalOutcome, ACompletedRunWithARestartToComeEndsWith3010) {
    struct Case {
        SetupOutcome outcome;
        bool restartPending;
        int exitCode;
    };
    const Case cases[] = {
        {SetupOutcome::Completed, false, 0},  {SetupOutcome::Completed, true, 3010},
        {SetupOutcome::Failed, true, 4},      {SetupOutcome::Cancelled, true, 2},
        {SetupOutcome::Aborted, true, 3},     {SetupOutcome::Refused, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(FinalOutcome(c.outcome, c.restartPending)), c.exitCode)
            << static_cast<int>(c.outcome) << " " << c.restartPending;
    }
}

}  // namespace
