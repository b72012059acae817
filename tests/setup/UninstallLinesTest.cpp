/*
 * Checks TUninstallLines, which keeps the uninstall script's lines. It adds a line only under its
 * rules and writes the whole list to the file after each added line. The file is read on an
 * object's first Add, so an earlier installation's lines already count as present.
 * UninstallScriptPathFor names that file from the target folder and a stamp.
 */
#include "UninstallLines.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_dir.h"

using namespace setup;

namespace {

using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// The expected file text, with each line ended by CR LF as in the written files below.
std::string Joined(const Lines& lines) { return testsupport::CrLfText(lines); }

TEST(UninstallLines, AddedLinesByTheRules) {
    struct Step {
        const char* line;
        bool force;
        bool added;
    };
    // A line with no '=' gets a semicolon. A line equal to an earlier one, ignoring case and a
    // trailing semicolon, is refused unless forced. A forced empty line is taken only after a
    // non-empty one, and an unforced one only while the list has no empty line. In the last case
    // the loaded a=1 and empty line refuse both.
    struct Case {
        const char* label;
        std::string before;  // the file left by an earlier installation; "" none
        std::vector<Step> steps;
        Lines after;
    } cases[] = {
        {"RecordGetsASemicolon", "",
         {{"REMOVE_FILE(C:\\Prog\\a.txt)", false, true}},
         {"REMOVE_FILE(C:\\Prog\\a.txt);"}},
        {"HeaderLinesAndEqualsGetNone", "",
         {{"S1=(x)", false, true}, {"REMOVE_FILE(C:\\a=b.txt)", false, true},
          {"TargetDir=C:\\App", false, true}},
         {"S1=(x)", "REMOVE_FILE(C:\\a=b.txt)", "TargetDir=C:\\App"}},
        {"DuplicatesIgnoringCaseAndSemicolon", "",
         {{"REMOVE_FILE(C:\\a.txt)", false, true}, {"remove_file(c:\\A.TXT);", false, false},
          {"REMOVE_FILE(C:\\a.txt)", true, true}},
         {"REMOVE_FILE(C:\\a.txt);", "REMOVE_FILE(C:\\a.txt);"}},
        {"ForcedEmptyLineOnlyAfterANonEmptyOne", "",
         {{"a=1", false, true}, {"", true, true}, {"", true, false}, {"b=2", false, true},
          {"", true, true}},
         {"a=1", "", "b=2", ""}},
        {"UnforcedEmptyLineOnlyWhileThereIsNone", "",
         {{"", false, true}, {"a=1", false, true}, {"", false, false}, {"", true, true}},
         {"", "a=1", ""}},
        {"ForcedEmptyLineStartsAnEmptyList", "", {{"", true, true}}, {""}},
        {"EarlierScriptIsExtendedNotReplaced", "SetupType=Typical\nREMOVE_FILE(C:\\a.txt);\n",
         {{"SetupType=Typical", false, false}, {"REMOVE_FILE(C:\\a.txt)", false, false},
          {"SetupType=Custom", false, true}, {"", false, true}},
         {"SetupType=Typical", "REMOVE_FILE(C:\\a.txt);", "SetupType=Custom", ""}},
        {"EarlierEmptyLastLineStopsAForcedOne", "a=1\r\n\r\n",
         {{"", true, false}, {"", false, false}},
         {"a=1", ""}},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no file carries over. The earlier file is written only
        // when the case gives text for it.
        testsupport::ScratchDir dir;
        const std::string path = dir / "UnInstall.txt";
        if (!c.before.empty()) {
            ASSERT_TRUE(WriteFileBytes(path, c.before)) << c.label;
        }
        TUninstallLines lines;
        for (const Step& step : c.steps) {
            EXPECT_EQ(lines.Add(path, step.line, step.force), step.added)
                << c.label << ": \"" << step.line << "\"";
        }
        EXPECT_EQ(lines.Lines(), c.after) << c.label;
        // The file has to hold exactly the list, so lines loaded with LF alone are written back
        // with CR LF.
        EXPECT_EQ(ReadFileBytes(path), Joined(c.after)) << c.label;
    }
}

// A second installation with the same settings into the same directory adds nothing.
TEST(UninstallLines, SecondInstallationAddsNoLine) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "UnInstall.txt";
    const Lines run = {"SetupType=Typical", "", "REMOVE_DIR(C:\\App)", "REMOVE_FILE(C:\\App\\a)"};
    TUninstallLines first;
    // Only the empty line is forced in the first run. The second run forces nothing, so every line
    // is refused, as a duplicate or as a second empty line.
    for (const std::string& line : run) first.Add(path, line, line.empty());
    const std::string written = ReadFileBytes(path);
    EXPECT_EQ(written, "SetupType=Typical\r\n\r\nREMOVE_DIR(C:\\App);\r\nREMOVE_FILE(C:\\App\\a);\r\n");

    TUninstallLines second;
    for (const std::string& line : run) EXPECT_FALSE(second.Add(path, line, false)) << line;
    EXPECT_EQ(ReadFileBytes(path), written);
}

// The file is loaded only at the first line of the object: what others write later is not
// taken in again.
TEST(UninstallLines, LoadsTheFileOnce) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "UnInstall.txt";
    TUninstallLines lines;
    ASSERT_TRUE(lines.Add(path, "a=1", false));
    ASSERT_TRUE(WriteFileBytes(path, "a=1\r\nb=2\r\n"));
    // The file now holds b=2, but the list read at the first Add does not. So b=2 is added again,
    // and the save writes the file from the list.
    EXPECT_TRUE(lines.Add(path, "b=2", false));
    EXPECT_EQ(lines.Lines(), (Lines{"a=1", "b=2"}));
    EXPECT_EQ(ReadFileBytes(path), "a=1\r\nb=2\r\n");
}

// Until the target directory exists the saves fail; the first save after that writes every
// line added so far.
TEST(UninstallLines, LinesNotYetSavedFollowWithTheNextSave) {
    testsupport::ScratchDir dir;
    const std::string target = dir / "App";
    const std::string path = target + testsupport::Separator() + "UnInstall.txt";
    TUninstallLines lines;
    // The failed save does not change the answer: the line still goes into the list.
    EXPECT_TRUE(lines.Add(path, "SetupType=Typical", false));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(std::filesystem::create_directory(target));
    // This save also writes the earlier line, since the whole list is written each time.
    EXPECT_TRUE(lines.Add(path, "REMOVE_DIR(C:\\App)", false));
    EXPECT_EQ(ReadFileBytes(path), "SetupType=Typical\r\nREMOVE_DIR(C:\\App);\r\n");
}

// A trailing backslash on the target is not doubled. A non-empty stamp adds an underscore and the
// stamp before .txt.
TEST(UninstallLines, ScriptPath) {
    struct Case {
        const char* target;
        const char* stamp;
        const char* path;
    } cases[] = {
        {"C:\\App", "", "C:\\App\\UnInstall.txt"},
        {"C:\\App\\", "", "C:\\App\\UnInstall.txt"},
        {"C:\\", "", "C:\\UnInstall.txt"},
        {"C:\\Prog.Files\\App", "B7", "C:\\Prog.Files\\App\\UnInstall_B7.txt"},
        {"C:\\App", "V2", "C:\\App\\UnInstall_V2.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UninstallScriptPathFor(c.target, c.stamp), c.path) << c.target << " " << c.stamp;
}

}  // namespace
