/*
 * Plans small packages through the shared fixture on its fixed test machine, then checks the
 * resolved target folder, the copy list and the uninstall script lines the plan records. A package
 * whose listed file is absent must stop the plan with the file's name in stoppedAt.
 */
#include "InstallPlan.h"

#include <gtest/gtest.h>

#include "PlanFixture.h"

namespace {

using testsupport::ScratchDir;

// An empty target leaves the script's SET_TARGET_DIR in force.
TInstallPlan Plan(const ScratchDir& dir, const std::string& script,
                  const std::vector<std::string>& files, const std::string& target = "") {
    return testsupport::PlanPackage(dir, script, files, target);
}

TEST(InstallPlan, RecordsOfMarksFlagsAndShortcuts) {
    ScratchDir dir;
    // UnInstall.exe is among the written files because the script asks for an uninstaller.
    const TInstallPlan plan = Plan(
        dir,
        "SET_PROG_NAME(Demo)\r\n"
        "SET_PROG_VERSION(1.0)\r\n"
        "SET_COMPANY_NAME(Acme)\r\n"
        "SET_TARGET_DIR(<ProgramFilesDir>\\Demo)\r\n"
        "SET_PROG_EXE_NAME(<Application Folder>Demo.exe)\r\n"
        "SET_DIALOGS(CopyFilesDlg)\r\n"
        "SET_CREATE_UNINSTALL\r\n"
        "SET_START_PROGRAM_DORI_FOLDER(Acme\\Demo)\r\n"
        "SET_START_PROGRAM_DORI_NAME(Demo)\r\n"
        "SET_DESKTOP_DORI_NAME(^Demo)\r\n"
        "SET_GROUP_DATA(Program|10|1|1|4|The program|1)\r\n"
        "SET_SUB_DIR(<Application Folder>)\r\n"
        "SET_COPY_FILES(Demo.exe|257*ro.txt|pages\\index.htm)\r\n"
        "SET_SUB_DIR(#<Application Folder>Data)\r\n"
        "SET_COPY_FILES(16*keep.dat)\r\n"
        "SET_SUB_DIR(<Windows Directory>)\r\n"
        "SET_COPY_FILES(*)\r\n"
        "SET_FORCE_REMOVE_TARGET_SUB_DIR(Temp)\r\n",
        {"Demo.exe", "ro.txt", "pages/index.htm", "keep.dat", "UnInstall.exe"});
    EXPECT_EQ(plan.stoppedAt, "");
    // <ProgramFilesDir> resolves to the fixture machine's programFiles folder, "C:\Programs".
    EXPECT_EQ(plan.targetDir, "C:\\Programs\\Demo");
    const std::vector<std::string> expected = {
        "SetupType=Custom",
        "GroupNames=|Program|",
        "Version=1.0",
        "ComposerVersion=",
        "",
        "PROG_NAME=Demo",
        "COMPANY_URL=",
        "CHAR_SET=0",
        "GET_DIALOG_BITMAP_3D_FRAME=0",
        "GET_AUTO_UPDATE_EXE_FILE_NAME=",
        "CONFIRM_CAPTION=Confirm",
        "CONFIRM_TEXT=Are you sure you want to uninstall the program",
        "BUTTON_CLOSE=Close",
    };
    // This guard stops the index loop below from reading past the end; only these leading lines
    // are compared.
    ASSERT_GE(plan.uninstallLines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(plan.uninstallLines[i], expected[i]);
    // The tail shows what the copy flags lead to: ro.txt with 257 gets three removal lines,
    // keep.dat with 16 gets none, and its '#' folder is kept with DONT_REMOVE_DIR. The "*" record
    // under <Windows Directory> adds nothing between the two blank lines.
    const std::vector<std::string> tail = {
        "TargetDir=C:\\Programs\\Demo",
        "SharedDir=",
        "AuxiliaryDir=",
        "REMOVE_DIR(C:\\Programs\\Demo);",
        "REMOVE_FILE(C:\\Programs\\Demo\\Demo.exe);",
        "REMOVE_READONLY_FILE(C:\\Programs\\Demo\\ro.txt);",
        "REMOVE_SHARED_FILE(C:\\Programs\\Demo\\ro.txt);",
        "REMOVE_FILE(C:\\Programs\\Demo\\ro.txt);",
        "REMOVE_FILE(C:\\Programs\\Demo\\pages\\index.htm);",
        "REMOVE_DIR(C:\\Programs\\Demo\\pages);",
        "",
        "DONT_REMOVE_DIR(C:\\Programs\\Demo\\Data);",
        "AVOID_ERR_REMOVE_DIR(C:\\Programs\\Demo\\Data);",
        "",
        "FORCE_REMOVE_FOLDER(C:\\Menu\\Programs\\Acme\\Demo);",
        "REMOVE_FOLDER(C:\\Menu\\Programs\\Acme);",
        "REMOVE_FILE(C:\\Desk\\Demo.lnk);",
        "REMOVE_REG_KEY(HKEY_LOCAL_MACHINE\\Software\\Acme\\Demo\\1.0);",
        "FORCE_REMOVE_DIR(C:\\Programs\\Demo\\Temp);",
    };
    ASSERT_GE(plan.uninstallLines.size(), tail.size());
    // The tail is aligned to the end: with 40 lines and this 19-line tail, from is 21.
    const size_t from = plan.uninstallLines.size() - tail.size();
    for (size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(plan.uninstallLines[from + i], tail[i]) << "line " << from + i;
}

// No SET_CREATE_UNINSTALL, so no uninstall lines are expected at all.
TEST(InstallPlan, TargetFromTheCommandLineAndNoUninstallScript) {
    ScratchDir dir;
    const TInstallPlan plan = Plan(dir,
                                   "SET_GROUP_DATA(A|1|1|1|1|a|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\n"
                                   "SET_COPY_FILES(a.txt)\r\n",
                                   {"a.txt"}, "D:\\Target\\");
    // The trailing backslash of the given target is dropped, so destinations are joined with
    // exactly one separator.
    EXPECT_EQ(plan.targetDir, "D:\\Target");
    EXPECT_FALSE(plan.createsUninstall);
    EXPECT_TRUE(plan.uninstallLines.empty());
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].destination, "D:\\Target\\a.txt");
}

// No files are written, so gone.txt is absent from the package.
TEST(InstallPlan, MissingFileStopsTheRun) {
    ScratchDir dir;
    const TInstallPlan plan = Plan(dir,
                                   "SET_TARGET_DIR(C:\\Demo)\r\n"
                                   "SET_GROUP_DATA(A|1|1|1|1|a|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\n"
                                   "SET_COPY_FILES(gone.txt)\r\n",
                                   {});
    // Only the file name is required in the message, not its wording.
    EXPECT_NE(plan.stoppedAt.find("gone.txt"), std::string::npos);
}

}  // namespace
