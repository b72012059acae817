// Setup's run sequence on the planned machine: the records and placements of the run's edge
// cases, as Setup's own run makes them.
#include "RunSequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PlanFixture.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::PlanPackage;
using testsupport::ScratchDir;
using testsupport::TestPlanSystem;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const char* const kHead =
    "SET_PROG_NAME(Demo)\r\nSET_PROG_VERSION(1.0)\r\nSET_COMPANY_NAME(Acme)\r\n"
    "SET_TARGET_DIR(C:\\App)\r\nSET_DIALOGS(CopyFilesDlg)\r\nSET_CREATE_UNINSTALL\r\n"
    "SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\nSET_SUB_DIR(<Application Folder>)\r\n";

// The auto-update program is also a file of the group: its own copy must neither use up the
// group's mention nor move the file out of a package on the target drive.
TEST(RunSequence, TheRunsOwnCopyLeavesAGroupsFileInThePackage) {
    ScratchDir dir;
    // A target beside the package: the same drive, so the last copy of a file moves it.
    const std::string target = dir / "App";
    const TInstallPlan plan = PlanPackage(
        dir,
        "SET_PROG_NAME(Demo)\r\nSET_AUTO_UPDATE_EXE_FILE_NAME(Update.exe)\r\n"
        "SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\nSET_SUB_DIR(<Application Folder>)\r\n"
        "SET_COPY_FILES(Update.exe)\r\n",
        {"Update.exe"}, target);
    EXPECT_EQ(plan.stoppedAt, "");
    ASSERT_EQ(plan.files.size(), 2u);
    EXPECT_EQ(plan.files[0].source, "Update.exe");
    EXPECT_FALSE(plan.files[0].move);   // the auto-update program's copy
    EXPECT_TRUE(plan.files[1].move);    // the group's, the last use of the file
}

TEST(RunSequence, FoldersMadeForAPermanentFileAreNotRecordedForRemoval) {
    ScratchDir dir;
    const TInstallPlan plan = PlanPackage(
        dir, std::string(kHead) + "SET_COPY_FILES(16*data\\keep.dat|data\\other.txt)\r\n",
        {"data/keep.dat", "data/other.txt", "UnInstall.exe"});
    EXPECT_EQ(plan.stoppedAt, "");
    EXPECT_TRUE(Contains(plan.directories, "C:\\App\\data"));
    EXPECT_FALSE(Contains(plan.uninstallLines, "REMOVE_DIR(C:\\App\\data);"));
    EXPECT_FALSE(Contains(plan.uninstallLines, "REMOVE_FILE(C:\\App\\data\\keep.dat);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_FILE(C:\\App\\data\\other.txt);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "AVOID_ERR_REMOVE_DIR(C:\\App);"));
}

// Mode 4 leaves an existing file alone, but its shared count was raised: the uninstall must
// lower it again, and must not delete a file the installation did not place.
TEST(RunSequence, ASharedFileLeftAloneStillHasItsCountRecorded) {
    ScratchDir dir;
    TPlanSystem system = TestPlanSystem();
    system.fileExists = [](const std::string& path) { return path == "C:\\App\\lib.dll"; };
    const TInstallPlan plan = PlanPackage(
        dir,
        std::string(kHead) + "SET_OVERWRITE_FLAG(4)\r\nSET_SUB_DIR(<Application Folder>)\r\n"
                             "SET_COPY_FILES(*lib.dll|16*kept.dll)\r\n",
        {"lib.dll", "kept.dll", "UnInstall.exe"}, "", system);
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_SHARED_FILE(C:\\App\\lib.dll);"));
    EXPECT_FALSE(Contains(plan.uninstallLines, "REMOVE_FILE(C:\\App\\lib.dll);"));
    for (const TPlannedFile& file : plan.files) EXPECT_NE(file.destination, "C:\\App\\lib.dll");
}

TEST(RunSequence, AStartMenuFolderOfAnotherProductLosesOnlyThisLink) {
    ScratchDir dir;
    TPlanSystem system = TestPlanSystem();
    const auto base = system.directoryExists;
    system.directoryExists = [base](const std::string& dir) {
        return dir == "C:\\Menu\\Programs\\Acme" || base(dir);
    };
    const TInstallPlan plan = PlanPackage(
        dir,
        std::string(kHead) + "SET_COPY_FILES(Demo.exe)\r\n"
                             "SET_PROG_EXE_NAME(<Application Folder>Demo.exe)\r\n"
                             "SET_START_PROGRAM_DORI_FOLDER(Acme)\r\n"
                             "SET_START_PROGRAM_DORI_NAME(Demo)\r\n"
                             "SET_START_PROGRAM_DORI_ITEM(Manual,<Application Folder>Demo.exe,)\r\n",
        {"Demo.exe", "UnInstall.exe"}, "", system);
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_FILE(C:\\Menu\\Programs\\Acme\\Demo.lnk);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_FILE(C:\\Menu\\Programs\\Acme\\Manual.lnk);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_FOLDER(C:\\Menu\\Programs\\Acme);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "AVOID_ERR_REMOVE_DIR(C:\\Menu\\Programs\\Acme);"));
    EXPECT_FALSE(Contains(plan.uninstallLines, "FORCE_REMOVE_FOLDER(C:\\Menu\\Programs\\Acme);"));
}

TEST(RunSequence, StartMenuFoldersAreRecordedAsWindowsMakesThem) {
    ScratchDir dir;
    const TInstallPlan plan = PlanPackage(
        dir,
        std::string(kHead) + "SET_COPY_FILES(Demo.exe)\r\n"
                             "SET_START_PROGRAM_DORI_ITEM(Demo,<Application Folder>Demo.exe,"
                             "\\Acme\\Suite )\r\n"
                             "SET_START_PROGRAM_DORI_ITEM(Home,www.korvan.com,\\Korvan Web)\r\n",
        {"Demo.exe", "UnInstall.exe"});
    const std::vector<std::string>& lines = plan.uninstallLines;
    // A trailing blank is no part of the folder, nor of its levels.
    EXPECT_TRUE(Contains(lines, "FORCE_REMOVE_FOLDER(C:\\Menu\\Programs\\Acme\\Suite);"));
    EXPECT_TRUE(Contains(lines, "REMOVE_FOLDER(C:\\Menu\\Programs\\Acme);"));
    // An Internet shortcut's folder goes with it, as a link's does.
    EXPECT_TRUE(Contains(lines, "REMOVE_FILE(C:\\Menu\\Programs\\Korvan Web\\Home.url);"));
    EXPECT_TRUE(Contains(lines, "FORCE_REMOVE_FOLDER(C:\\Menu\\Programs\\Korvan Web);"));
}

// The uninstaller loads the library from its own folder, where Setup put it by its file name.
TEST(RunSequence, TheExecutionLibraryIsRecordedByTheNameItIsInstalledUnder) {
    ScratchDir dir;
    const TInstallPlan plan = PlanPackage(
        dir,
        std::string(kHead) + "SET_COPY_FILES(Demo.exe)\r\nSET_EXECUTION_DLL_NAME(lib\\Steps.dll)\r\n",
        {"Demo.exe", "Steps.dll", "UnInstall.exe"});
    EXPECT_TRUE(Contains(plan.uninstallLines, "SET_EXECUTION_DLL_NAME(Steps.dll);"));
    EXPECT_TRUE(Contains(plan.uninstallLines, "REMOVE_SERVICE_FILE(C:\\App\\Steps.dll);"));
}

}  // namespace
