/*
 * Tests the lookup that turns a run-time directory specification into a path. Each case builds a
 * pipe-delimited specification with Spec, stores it under a slot number with SetRunTimeDirSpec,
 * and reads the answer back with RunTimeDir. The fixture clears cached answers before and after
 * each test, and points the drive search at two scratch folders: one reported as a fixed drive,
 * one as a remote drive. Registry values live under an App Paths key and a sandbox key, both named
 * with the process id, and TearDown deletes both. Further tests cover keeping the first answer,
 * the box and stop switches on a miss, and a progress callback that ends a search.
 */
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <windows.h>

#include "MsgBoxText.h"
#include "RegIni.h"
#include "RegOp.h"
#include "RunTimeDir.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// A specification with every switch off and the given fields set.
std::string Spec(std::initializer_list<std::pair<int, std::string>> fields) {
    // Eighteen fields, indices 0 to 17, all "0" unless given; for example Spec({{2, "1"}, {3,
    // "K"}}) yields "|0|0|1|K|0|…|0|" with nineteen pipes.
    std::vector<std::string> values(18, "0");
    for (const auto& field : fields) values[static_cast<size_t>(field.first)] = field.second;
    // The leading pipe plus one after every value closes each field on both sides, so field i is
    // the i-th item between pipes.
    std::string spec = "|";
    for (const std::string& value : values) spec += value + "|";
    return spec;
}

class RunTimeDirTest : public ::testing::Test {
protected:
    testsupport::ScratchDir dir;
    // The process id makes the program name and both registry keys unique to this test process, so
    // separate runs do not write into each other's keys.
    const std::string pid = std::to_string(GetCurrentProcessId());
    const std::string program = "KorvanTestTool" + pid + ".exe";
    const std::string appPathKey =
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + program;
    const std::string sandbox = "Software\\KorvanTests\\RunTimeDir" + pid;
    ui::ScriptedInteraction script;

    void SetUp() override {
        // Clearing first means no answer cached by an earlier test is returned here.
        ResetRunTimeDirsForTest();
        // Parents come before children because CreateDirectoryA makes only one level per call.
        for (const char* folder : {"fixed", "fixed\\Vendor", "fixed\\Vendor\\Tool", "net",
                                   "net\\Shared"}) {
            CreateDirectoryA((dir / folder).c_str(), nullptr);
        }
        // tool.ini sits three levels down on the fixed drive and remote.ini only on the remote
        // drive, so cases can tell whether the search reached remote drives.
        testsupport::WriteFileBytes(dir / "fixed\\Vendor\\Tool\\tool.ini", "x");
        testsupport::WriteFileBytes(dir / "net\\Shared\\remote.ini", "x");
        const std::vector<SearchDrive> drives = {{dir / "fixed", DRIVE_FIXED},
                                                 {dir / "net", DRIVE_REMOTE}};
        SetSearchDrivesForTest(&drives);
    }
    // The drive override and cache are cleared before the keys go; SHDeleteKeyA also removes
    // subkeys, such as Keyed under the sandbox.
    void TearDown() override {
        SetSearchDrivesForTest(nullptr);
        ResetRunTimeDirsForTest();
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, appPathKey.c_str());
        SHDeleteKeyA(HKEY_CURRENT_USER, sandbox.c_str());
    }
};

TEST_F(RunTimeDirTest, EachMethodFindsItsDirectory) {
    // The App Paths default value is a quoted full file path; the expected answer of
    // "C:\Tools\Korvan" shows the quotes and the file name being stripped.
    ASSERT_TRUE(WriteRegValue("HKEY_LOCAL_MACHINE\\" + appPathKey, "",
                              "\"C:\\Tools\\Korvan\\tool.exe\"", "String"));
    // The stored value ends in a backslash, and the expected "D:\Vendor" shows that backslash
    // dropped.
    ASSERT_TRUE(
        WriteRegValue("HKEY_CURRENT_USER\\" + sandbox, "InstallPath", "D:\\Vendor\\", "String"));
    // The value name is empty, so this is the key's default value; a specification ending in Keyed
    // names a key, and its default value is read.
    ASSERT_TRUE(
        WriteRegValue("HKEY_CURRENT_USER\\" + sandbox + "\\Keyed", "", "E:\\Keyed", "String"));

    // As the cases show: fields 0 and 1 ask App Paths for a program, 2 and 3 read a registry path,
    // 4 and 5 search for a file, 8 and 9 search for a folder ending, and 7 or 11 let those
    // searches reach remote drives; 12 and 13 give a default. Without field 7, remote.ini is not
    // found. "\shared" matches "net\Shared", so that match ignores case.
    const struct {
        std::string spec;
        std::string expected;
    } cases[] = {
        {Spec({{0, "1"}, {1, program}}), "C:\\Tools\\Korvan"},
        {Spec({{2, "1"}, {3, "HKEY_CURRENT_USER\\" + sandbox + "\\InstallPath"}}), "D:\\Vendor"},
        {Spec({{2, "1"}, {3, "HKEY_CURRENT_USER\\" + sandbox + "\\Keyed"}}), "E:\\Keyed"},
        {Spec({{4, "1"}, {5, "tool.ini"}, {6, "1"}}), dir / "fixed\\Vendor\\Tool"},
        {Spec({{4, "1"}, {5, "remote.ini"}, {6, "1"}, {7, "1"}}), dir / "net\\Shared"},
        {Spec({{4, "1"}, {5, "remote.ini"}, {6, "1"}}), ""},
        {Spec({{8, "1"}, {9, "\\Tool"}, {10, "1"}}), dir / "fixed\\Vendor\\Tool"},
        {Spec({{8, "1"}, {9, "\\shared"}, {10, "1"}, {11, "1"}}), dir / "net\\Shared"},
        {Spec({{12, "1"}, {13, "F:\\Default"}}), "F:\\Default"},
        // A registry answer, even an empty one, replaces what App Paths found.
        {Spec({{0, "1"}, {1, program}, {2, "1"}, {3, "HKEY_CURRENT_USER\\" + sandbox + "\\No"}}),
         ""},
        // App Paths found it: no file search, so the directory stays.
        {Spec({{0, "1"}, {1, program}, {4, "1"}, {5, "tool.ini"}, {6, "1"}}), "C:\\Tools\\Korvan"},
        {Spec({{4, "1"}, {5, ""}, {6, "1"}, {8, "1"}, {9, ""}, {10, "1"}}), ""},
        {Spec({}), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The slot's answer would otherwise stay from the previous case, as TheFirstAnswerIsKept
        // shows.
        ResetRunTimeDirsForTest();
        SetRunTimeDirSpec(2, c.spec);
        EXPECT_EQ(RunTimeDir(2), c.expected) << c.spec;
    }
    // No case sets field 16 or 17, so no box appears and the install is not stopped.
    EXPECT_TRUE(script.Calls().empty());
    EXPECT_FALSE(InstallStopped());
}

TEST_F(RunTimeDirTest, TheFirstAnswerIsKept) {
    ASSERT_TRUE(WriteRegValue("HKEY_CURRENT_USER\\" + sandbox, "Path", "C:\\First", "String"));
    SetRunTimeDirSpec(1, Spec({{2, "1"}, {3, "HKEY_CURRENT_USER\\" + sandbox + "\\Path"}}));
    EXPECT_EQ(RunTimeDir(1), "C:\\First");
    // The registry value changes, but the next call still returns the first answer, so each slot
    // keeps its first result.
    ASSERT_TRUE(WriteRegValue("HKEY_CURRENT_USER\\" + sandbox, "Path", "C:\\Second", "String"));
    EXPECT_EQ(RunTimeDir(1), "C:\\First");
    // Slots without a specification answer with an empty string.
    EXPECT_EQ(RunTimeDir(0), "");
    EXPECT_EQ(RunTimeDir(4), "");
}

// Field 16 shows an "Error" box naming the searched file, and field 17 stops the install; each
// works alone. A default directory counts as found, so with field 13 set neither switch acts.
TEST_F(RunTimeDirTest, MissingDirectoryReportsAndStopsAsAsked) {
    const struct {
        std::string spec;
        size_t boxes;
        bool stops;
    } cases[] = {
        {Spec({{4, "1"}, {5, "none.ini"}, {6, "1"}, {16, "1"}}), 1, false},
        {Spec({{4, "1"}, {5, "none.ini"}, {6, "1"}, {17, "1"}}), 0, true},
        {Spec({{4, "1"}, {5, "none.ini"}, {6, "1"}, {16, "1"}, {17, "1"}}), 1, true},
        {Spec({{12, "1"}, {13, "C:\\Def"}, {16, "1"}, {17, "1"}}), 0, false},
    };
    for (const auto& c : cases) {
        ResetRunTimeDirsForTest();
        // Recorded calls are cleared so each case counts only its own boxes.
        script.ClearCalls();
        SetRunTimeDirSpec(3, c.spec);
        RunTimeDir(3);
        ASSERT_EQ(script.Calls().size(), c.boxes) << c.spec;
        EXPECT_EQ(InstallStopped(), c.stops) << c.spec;
        if (c.boxes) {
            EXPECT_EQ(script.Calls()[0].caption, "Error");
            // The backslash-n pairs are literal characters in the expected text and are passed
            // through TopBoxBody, as the real box body is.
            EXPECT_EQ(script.Calls()[0].text, TopBoxBody("RunTimeDir(none.ini)\\n\\nNot Found!"));
        }
    }
}

TEST_F(RunTimeDirTest, SearchProgressCanStopTheLookup) {
    int visited = 0;
    // The callback returns true on its first call and false on its second. So the search ends
    // before tool.ini is found, the answer is empty, and the callback runs exactly twice.
    SetRunTimeSearchProgress([&](const std::string&) { return ++visited < 2; });
    SetRunTimeDirSpec(1, Spec({{4, "1"}, {5, "tool.ini"}, {6, "1"}}));
    EXPECT_EQ(RunTimeDir(1), "");
    EXPECT_EQ(visited, 2);
    // Clearing the callback lets later lookups search without it.
    SetRunTimeSearchProgress(nullptr);
}

}  // namespace
