// What each row of the condition and execution tables does on the running system.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>

#include "CpuSpeed.h"
#include "Exec.h"
#include "ExecOp.h"
#include "Files.h"
#include "OpsFixtures.h"
#include "RegOp.h"
#include "ScriptedInteraction.h"
#include "SysInfo.h"
#include "Utils.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// Everything under this HKCU key is removed in TearDown.
const char kSandbox[] = "HKEY_CURRENT_USER\\Software\\KorvanTests\\Exec";
const char kAppName[] = "korvanexectest.exe";
const char kDisplayName[] = "Korvan Exec Test";

// TearDown clears the forced OS version, then removes the sandbox and its parent key, plus the App
// Paths and UnInstall keys that the registration helpers create.
class ExecTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFileBytes(scratch_ / "file.txt", "x");
        CreateDirectoryA((scratch_ / "dir").c_str(), nullptr);
    }
    void TearDown() override {
        SetOsVersionForTest(nullptr);
        DeleteRegKey(kSandbox);
        DeleteRegKey("HKEY_CURRENT_USER\\Software\\KorvanTests");
        DeleteRegKey(std::string("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion"
                                 "\\App Paths\\") + kAppName);
        DeleteRegKey(std::string("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\"
                                 "CurrentVersion\\UnInstall\\") + kDisplayName);
    }
    // Only code 62 is expected to set abort, so every other row is checked to leave it false.
    bool Perform(int code, const std::string& p1 = "", const std::string& p2 = "") {
        bool abort = false;
        bool done = PerformExecutionRow(code, p1, p2, abort);
        EXPECT_FALSE(abort) << code;
        return done;
    }
    testsupport::ScratchDir scratch_;
    ui::ScriptedInteraction script_;
};

struct ConditionCase {
    int code;
    std::string p1, relation, value;
    bool expected;
};

// An empty context is used unless a test passes its own, for setup type and groups.
void ExpectConditions(const std::vector<ConditionCase>& cases,
                      const TInstallContext& context = TInstallContext{}) {
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateConditionRow(context, c.code, c.p1, c.relation, c.value), c.expected)
            << c.code << " " << c.p1 << " " << c.relation << " " << c.value;
}

TEST_F(ExecTest, FilesDirectoriesAndDrives) {
    // Code 11 is true only for files, not folders, and code 12 only for folders. Code 13 takes the
    // drive from the first letter, so "c:\whatever" counts as drive C, while an empty parameter is
    // false.
    ExpectConditions({{11, scratch_ / "file.txt", "", "", true},
                      {11, scratch_ / "absent.txt", "", "", false},
                      {11, scratch_ / "dir", "", "", false},
                      {12, scratch_ / "dir", "", "", true},
                      {12, scratch_ / "file.txt", "", "", false},
                      {13, "C", "", "", true},
                      {13, "c:\\whatever", "", "", true},
                      {13, "", "", "", false}});
}

TEST_F(ExecTest, ApplicationsAndVersions) {
    std::string program = scratch_ / kAppName;
    // The program is only registered in App Paths, never written to disk, yet codes 21 and 22
    // still find it by name.
    ASSERT_FALSE(RegisterAppPath(program).empty());
    std::string versioned = opstest::Fixture("korvan_version_library.dll");
    std::string unversioned = opstest::Fixture("korvan_process_helper.exe");
    ExpectConditions({{21, kAppName, "", "", true},
                      {21, "korvan-absent.exe", "", "", false},
                      {22, kAppName, "", "", true},
                      {22, "korvan-absent.exe", "", "", false},
                      {34, versioned, "=", "1.2.0.7", true},
                      {34, versioned, ">=", "1.2", true},
                      {34, versioned, "<", "1.10", true},
                      {34, versioned, ">", "1.2.0.10", false},
                      {23, versioned, "!=", "1.2.0.7", false},
                      {34, unversioned, "<", "0", true},
                      {34, versioned, "~", "1.2.0.7", false}});
}

TEST_F(ExecTest, RunningProgramsAndServices) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    // The test's own executable is by definition running.
    ExpectConditions({{31, self, "", "", true},
                      {31, scratch_ / "absent.exe", "", "", false},
                      {32, "Korvan No Such Service", "", "", false}});
}

TEST_F(ExecTest, OperatingSystemList) {
    OsVersionInfo win98;
    win98.platform = OsVersionInfo::kWin9x;
    win98.major = 4;
    win98.minor = 10;
    SetOsVersionForTest(&win98);
    // Windows 4.10 on the 9x platform matches "98" in the list. "95, 98" fails because " 98", with
    // its space, matches nothing.
    ExpectConditions({{33, "95,98,ME", "", "", true}, {33, "95, 98", "", "", false}});
}

TEST_F(ExecTest, RegistryAndEnvironment) {
    std::string key = std::string(kSandbox) + "\\Values";
    ASSERT_TRUE(WriteRegValue(key, "Number", "9", "Integer"));
    ASSERT_TRUE(WriteRegValue(key, "Text", "9", "String"));
    SetEnvironmentVariableA("KORVAN_EXEC_VAR", "abc");
    // Longer than any fixed buffer a long PATH would still fit.
    const std::string longValue(10000, 'p');
    SetEnvironmentVariableA("KORVAN_EXEC_LONG", longValue.c_str());
    // The integer 9 is not above 10, but the string "9" compares above "10" as text. A path
    // without a backslash has no value name and is false. Environment values compare with case; an
    // unset variable equals "", and a 10000-character value is read in full.
    ExpectConditions({{41, key, "", "", true},
                      {41, key + "\\Absent", "", "", false},
                      {42, key + "\\Number", ">", "10", false},
                      {42, key + "\\Text", ">", "10", true},
                      {42, key + "\\Number", "=", "9", true},
                      {42, "NoBackslash", "=", "", false},
                      {43, "KORVAN_EXEC_VAR", "=", "abc", true},
                      {43, "KORVAN_EXEC_VAR", "=", "ABC", false},
                      {43, "KORVAN_EXEC_UNSET", "=", "", true},
                      {43, "KORVAN_EXEC_LONG", "=", longValue, true},
                      {43, "KORVAN_EXEC_LONG", "=", "", false}});
    SetEnvironmentVariableA("KORVAN_EXEC_VAR", nullptr);
    SetEnvironmentVariableA("KORVAN_EXEC_LONG", nullptr);
}

TEST_F(ExecTest, MachineMeasures) {
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    std::string screen = std::to_string(width) + "x" + std::to_string(height);
    std::string wider = std::to_string(width + 1) + "x" + std::to_string(height);
    EXPECT_GT(CpuSpeedMHz(), 0);
    // Screen size is given as widthxheight, and a width one pixel larger counts as greater. Colour
    // depths compare by their listed names, such as "256 (8 bit)" and "True Color (32 bit)".
    ExpectConditions({{51, "", ">", "0", true},
                      {51, "", "<", "0", false},
                      {52, "", ">", "0", true},
                      {52, "", "=", "fast", false},
                      {53, "", "=", screen, true},
                      {53, "", "<", wider, true},
                      {53, "", ">", wider, false},
                      {54, "", "<=", "True Color (32 bit)", true},
                      {54, "", ">=", "256 (8 bit)", true}});
}

TEST_F(ExecTest, QuestionsGoThroughTheInteractionSeam) {
    // The queued buttons answer the four boxes in order: Yes and OK give true, No and Cancel give
    // false.
    script_.QueueButton(IDYES);
    script_.QueueButton(IDNO);
    script_.QueueButton(IDOK);
    script_.QueueButton(IDCANCEL);
    ExpectConditions({{61, "Install the drivers?", "", "", true},
                      {61, "Install the drivers?", "", "", false},
                      {62, "Go on?", "", "", true},
                      {62, "Go on?", "", "", false}});
    auto boxes = script_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].caption, "Confirm");
    EXPECT_NE(boxes[0].text.find("Install the drivers?"), std::string::npos);
    EXPECT_EQ(boxes[0].flags & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(boxes[2].flags & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
}

TEST_F(ExecTest, SetupTypeAndGroups) {
    // The default setup type matches "typical" without case and is not above Typical; the Custom
    // type is.
    ExpectConditions({{63, "", "=", "typical", true}, {63, "", ">", "Typical", false}});
    TInstallContext custom;
    custom.setupType = "Custom";
    custom.groupNames = "|Program|Help Files|";
    // A group must match a whole name between the bars: "Help" does not match "Help Files", and
    // "program" does not match "Program". An unknown code such as 99 is false.
    ExpectConditions({{63, "", ">", "Typical", true},
                      {63, "", "=", "CUSTOM", true},
                      {64, "Help Files", "", "", true},
                      {64, "Help", "", "", false},
                      {64, "program", "", "", false},
                      {99, "", "", "", false}},
                     custom);
}

TEST_F(ExecTest, FileExecutions) {
    std::string src = scratch_ / "src";
    CreateDirectoryA(src.c_str(), nullptr);
    testsupport::WriteFileBytes(src + "\\a.txt", "a");
    testsupport::WriteFileBytes(src + "\\b.txt", "b");

    // Code 12 copies every file the mask matches into a folder given with a trailing backslash. A
    // mask that matches nothing fails.
    EXPECT_TRUE(Perform(12, src + "\\*.txt", scratch_ / "copy\\"));
    EXPECT_TRUE(FileExists(scratch_ / "copy\\a.txt"));
    EXPECT_FALSE(Perform(12, src + "\\*.none", scratch_ / "copy\\"));
    EXPECT_TRUE(Perform(14, scratch_ / "copy\\*.txt", scratch_ / "copy\\*.bak"));
    EXPECT_TRUE(FileExists(scratch_ / "copy\\b.bak"));
    // The first rename already turned every .txt file into .bak, so this mask matches nothing and
    // fails.
    EXPECT_FALSE(Perform(14, scratch_ / "copy\\*.txt", scratch_ / "copy\\*.old"));
    EXPECT_TRUE(Perform(13, src + "\\*.txt", scratch_ / "moved\\"));
    EXPECT_TRUE(FileExists(scratch_ / "moved\\a.txt"));
    EXPECT_FALSE(FileExists(src + "\\a.txt"));
    EXPECT_TRUE(Perform(11, scratch_ / "moved\\*.txt"));
    EXPECT_FALSE(FileExists(scratch_ / "moved\\a.txt"));
    // A delete mask that matches nothing still succeeds, unlike a copy or rename that matches
    // nothing.
    EXPECT_TRUE(Perform(11, scratch_ / "moved\\*.txt"));
}

// An unset directory expands to "\" or "", so its mask would reach the root of the drive or the
// current folder: each file execution refuses such a mask and fails.
TEST_F(ExecTest, FileExecutionsRefuseMasksAtARootOrWithoutFolder) {
    // This guard file sits at the root of C:, and it must survive every refused case below.
    const std::string atRoot = "C:\\korvan-guard.korvan-test";
    testsupport::WriteFileBytes(atRoot, "keep");
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // With the current folder at the root, both relative masks and drive-relative masks such as
    // "C:*" would reach the guard file.
    EXPECT_TRUE(SetCurrentDirectoryA("C:\\"));
    const struct {
        int code;
        std::string mask, target;
    } cases[] = {
        {11, "\\*.korvan-test", ""},
        {11, "C:\\*.korvan-test", ""},
        {11, "C:*.korvan-test", ""},
        {11, "*.korvan-test", ""},
        {11, atRoot, ""},
        {12, "C:\\*.korvan-test", scratch_ / "copy\\"},
        {13, "\\*.korvan-test", scratch_ / "moved\\"},
        {14, "C:\\*.korvan-test", "C:\\*.korvan-old"},
        {14, "korvan-guard.korvan-test", "korvan-guard.korvan-old"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Perform(c.code, c.mask, c.target)) << c.code << " " << c.mask;
        EXPECT_TRUE(FileExists(atRoot)) << c.code << " " << c.mask;
    }
    EXPECT_FALSE(FileExists(scratch_ / "copy\\korvan-guard.korvan-test"));
    EXPECT_FALSE(FileExists(scratch_ / "moved\\korvan-guard.korvan-test"));
    SetCurrentDirectoryA(before);
    DeleteFileA(atRoot.c_str());
    DeleteFileA("C:\\korvan-guard.korvan-old");
}

TEST_F(ExecTest, DirectoryExecutions) {
    // Code 21 removes only an empty folder that exists, so it fails on a missing folder and on the
    // non-empty tree.
    EXPECT_TRUE(Perform(21, scratch_ / "dir"));
    EXPECT_FALSE(DirectoryExists(scratch_ / "dir"));
    EXPECT_FALSE(Perform(21, scratch_ / "dir"));

    ASSERT_TRUE(ForceDirectories(scratch_ / "tree\\sub"));
    testsupport::WriteFileBytes(scratch_ / "tree\\sub\\f.txt", "f");
    // Code 24 copies a whole tree. Code 25 renames within the same parent when given a bare name,
    // so tree2 becomes tree3 beside it.
    EXPECT_TRUE(Perform(24, scratch_ / "tree", scratch_ / "tree2"));
    EXPECT_TRUE(FileExists(scratch_ / "tree2\\sub\\f.txt"));
    EXPECT_TRUE(Perform(25, scratch_ / "tree2", "tree3"));
    EXPECT_TRUE(DirectoryExists(scratch_ / "tree3"));
    EXPECT_FALSE(Perform(21, scratch_ / "tree"));
    EXPECT_TRUE(Perform(22, scratch_ / "tree"));
    EXPECT_FALSE(DirectoryExists(scratch_ / "tree"));

    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // Code 23 makes the folder current; the test puts the old current folder back afterwards.
    EXPECT_TRUE(Perform(23, scratch_ / "tree3"));
    char now[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, now);
    EXPECT_TRUE(EqualText(now, scratch_ / "tree3")) << now;
    SetCurrentDirectoryA(before);
    EXPECT_FALSE(Perform(23, scratch_ / "absent"));
}

TEST_F(ExecTest, ApplicationExecutions) {
    std::string appDir = scratch_ / "app";
    ASSERT_TRUE(ForceDirectories(appDir));
    std::string program = opstest::CopyFixture("korvan_process_helper.exe", appDir, kAppName);
    ASSERT_FALSE(RegisterAppPath(program).empty());

    // Code 35 runs the program registered under this name and quotes an argument that contains a
    // space. Code 42 runs a path and passes its argument unchanged.
    EXPECT_TRUE(Perform(35, kAppName, "/from app"));
    EXPECT_EQ(testsupport::ReadFileBytes(appDir + "\\args.txt"),
              "\"" + program + "\" \"/from app\"");
    EXPECT_TRUE(Perform(42, program, "/direct"));
    EXPECT_EQ(testsupport::ReadFileBytes(appDir + "\\args.txt"), "\"" + program + "\" /direct");
    EXPECT_FALSE(Perform(41, scratch_ / "absent.exe"));

    TUninstallEntry entry;
    entry.displayName = kDisplayName;
    entry.uninstaller = program;
    ASSERT_FALSE(RegisterUninstall(entry).empty());
    DeleteFileA((appDir + "\\args.txt").c_str());
    // Code 33 runs the uninstaller registered under this display name.
    EXPECT_TRUE(Perform(33, kDisplayName));
    EXPECT_EQ(testsupport::ReadFileBytes(appDir + "\\args.txt"), "\"" + program + "\"");
    EXPECT_FALSE(Perform(33, "Korvan Not Installed"));

    // Code 31 deletes the registered program's file, and code 32 removes its folder; each fails
    // once its target is gone.
    EXPECT_TRUE(Perform(31, kAppName));
    EXPECT_FALSE(FileExists(program));
    EXPECT_FALSE(Perform(31, kAppName));
    EXPECT_TRUE(Perform(32, kAppName));
    EXPECT_FALSE(DirectoryExists(appDir));
    EXPECT_FALSE(Perform(32, kAppName));
}

TEST_F(ExecTest, ShellExecutionsGoThroughTheSeam) {
    script_.QueueShellResult(true);
    // Only one shell result is queued, so the second open reports failure, yet both opens are
    // recorded.
    EXPECT_TRUE(Perform(43, "http://korvan.example", "a b"));
    EXPECT_FALSE(Perform(44, "C:\\hidden.txt"));
    auto calls = script_.CallsOf("ShellOpen");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "http://korvan.example");
    EXPECT_NE(calls[0].detail.find("a b"), std::string::npos);
    EXPECT_EQ(calls[1].text, "C:\\hidden.txt");
}

TEST_F(ExecTest, RegistryServiceAndServerExecutions) {
    std::string key = std::string(kSandbox) + "\\Created";
    // Code 53 creates a key whose default value is empty, and code 54 deletes it.
    EXPECT_TRUE(Perform(53, key));
    EXPECT_TRUE(RegKeyExists(key));
    bool isInteger = false;
    EXPECT_EQ(ReadRegValueText(key, "", isInteger), "");
    EXPECT_TRUE(Perform(54, key));
    EXPECT_FALSE(RegKeyExists(key));

    EXPECT_FALSE(Perform(51, "Korvan No Such Service"));
    EXPECT_FALSE(Perform(52, "Korvan No Such Service"));

    std::string server =
        opstest::CopyFixture("korvan_com_server.dll", scratch_.Path(), "server.ocx");
    // Code 55 registers a COM server, which writes the HKCU key checked below; code 56 unregisters
    // it.
    EXPECT_TRUE(Perform(55, server));
    EXPECT_TRUE(opstest::HkcuKeyExists("Software\\KorvanTests\\ComServer"));
    EXPECT_FALSE(Perform(56, server));  // our server answers S_FALSE
    EXPECT_FALSE(opstest::HkcuKeyExists("Software\\KorvanTests\\ComServer"));
}

TEST_F(ExecTest, TextAndMessageExecutions) {
    std::string file = scratch_ / "notes.txt";
    // In the stored text, a doubled backslash before n or t becomes a line break or a tab, while a
    // single backslash before n is kept as it is. Appending adds no line break of its own.
    EXPECT_TRUE(Perform(60, file, "one\\\\ntwo\\\\tthree \\n four"));
    EXPECT_EQ(testsupport::ReadFileBytes(file), "one\r\ntwo\tthree \\n four");
    EXPECT_TRUE(Perform(60, file, "!"));
    EXPECT_EQ(testsupport::ReadFileBytes(file), "one\r\ntwo\tthree \\n four!");
    EXPECT_FALSE(Perform(60, scratch_ / "absent\\notes.txt", "x"));

    // Code 61 shows the text in a box captioned "Attention".
    EXPECT_TRUE(Perform(61, "Please restart"));
    auto boxes = script_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Attention");

    bool abort = false;
    // Code 62 is the row that sets abort, which is why it bypasses Perform's check; unknown code
    // 99 simply succeeds.
    EXPECT_TRUE(PerformExecutionRow(62, "", "", abort));
    EXPECT_TRUE(abort);
    EXPECT_TRUE(Perform(99));
}

}  // namespace
