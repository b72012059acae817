// The uninstaller's per-entry steps on real files, folders and shared-use counts under Wine.
#include "UnSteps.h"

#include <gtest/gtest.h>

#include "RegOp.h"
#include "SysPaths.h"
#include "UninstallFixture.h"

using namespace installer;

namespace {

using testsupport::ScratchDir;
using untest::Exists;
using untest::MakeDir;
using untest::Touch;

// Each test constructs its own ScratchDir and a TEntryRules whose uninstaller sits at
// App\UnInstall.exe inside it, so the self-protection rules are exercised on scratch files rather
// than on the running test binary.
class StepsTest : public ::testing::Test {
protected:
    StepsTest() {
        // exeDir is the folder holding exePath; the tests rely on that pairing when they remove
        // exeDir.
        rules_.exePath = scratch_ / "App\\UnInstall.exe";
        rules_.exeDir = scratch_ / "App";
    }
    ScratchDir scratch_;
    TEntryRules rules_;
};

// The step reports Done whenever the file is absent afterwards, so a second call on the same path
// and an empty path both succeed.
TEST_F(StepsTest, PlainFileIsDeletedAndAMissingOneIsNoFailure) {
    std::string file = Touch(scratch_ / "App\\a.txt");
    EXPECT_EQ(RemoveFileStep(rules_, file), StepResult::Done);
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(RemoveFileStep(rules_, file), StepResult::Done);
    EXPECT_EQ(RemoveFileStep(rules_, ""), StepResult::Done);
}

TEST_F(StepsTest, FileThatCannotBeDeletedFails) {
    std::string file = Touch(scratch_ / "App\\open.txt");
    // Share mode 0 opens the file exclusively, so no delete can succeed while this handle is open
    // and the step must report Failed.
    HANDLE open = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RemoveFileStep(rules_, file), StepResult::Failed);
    CloseHandle(open);
    // The file still existing after the handle is closed shows the failed step did not remove it
    // later either.
    EXPECT_TRUE(Exists(file));
}

// The plain step fails on a read-only file; only RemoveReadOnlyFileStep deletes it, and like the
// plain step it reports Done once the file is gone.
TEST_F(StepsTest, ReadOnlyFilesNeedTheirOwnStep) {
    std::string file = Touch(scratch_ / "App\\ro.txt");
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(RemoveFileStep(rules_, file), StepResult::Failed);
    EXPECT_EQ(RemoveReadOnlyFileStep(rules_, file), StepResult::Done);
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(RemoveReadOnlyFileStep(rules_, file), StepResult::Done);
}

// The uninstaller is recognised whatever its letter case: the upper-cased path reports Done
// without deleting it, and neither a forced removal of its folder, with a trailing backslash, nor
// a plain directory removal takes it away.
TEST_F(StepsTest, TheUninstallerItselfIsLeftForItsBatch) {
    Touch(rules_.exePath);
    std::string sameInOtherCase = rules_.exePath;
    // The unsigned char cast keeps toupper defined for bytes above 127.
    for (char& c : sameInOtherCase) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(RemoveFileStep(rules_, sameInOtherCase), StepResult::Done);
    EXPECT_TRUE(Exists(rules_.exePath));
    EXPECT_EQ(RemoveForcedDirStep(rules_, rules_.exeDir + "\\"), StepResult::Done);
    EXPECT_EQ(RemoveDirStep(rules_, rules_.exeDir), StepResult::Done);
    EXPECT_TRUE(Exists(rules_.exePath));
}

// Protection compares paths as text in both directions: a file below the protected directory is
// skipped, and so is a directory whose path begins the protected one, scratch\Ap included although
// it is not an ancestor of App\Data.
TEST_F(StepsTest, ProtectedDirectoriesAreSkippedByTextualPrefix) {
    rules_.protectedDirectories = {scratch_ / "App\\Data"};
    std::string kept = Touch(scratch_ / "App\\Data\\a.dat");
    MakeDir(scratch_ / "Ap");
    EXPECT_EQ(RemoveFileStep(rules_, kept), StepResult::Skipped);
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "App"), StepResult::Skipped);
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "Ap"), StepResult::Skipped);
    EXPECT_TRUE(Exists(kept));
    EXPECT_TRUE(Exists(scratch_ / "Ap"));
    // A forced removal does not look at them.
    EXPECT_EQ(RemoveForcedDirStep(rules_, scratch_ / "App\\Data"), StepResult::Done);
    EXPECT_FALSE(Exists(kept));
}

// Only an empty directory is removed; a non-empty one fails and keeps its content, and an absent
// one counts as Done.
TEST_F(StepsTest, DirectoryIsRemovedOnlyWhenEmpty) {
    std::string empty = MakeDir(scratch_ / "Empty");
    std::string full = Touch(scratch_ / "Full\\left.txt");
    EXPECT_EQ(RemoveDirStep(rules_, empty), StepResult::Done);
    EXPECT_FALSE(Exists(empty));
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "Full"), StepResult::Failed);
    EXPECT_TRUE(Exists(full));
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "Absent"), StepResult::Done);
}

// The tolerated directory reports Done although permanent.dat keeps it non-empty, and so does its
// parent App; a non-empty directory unrelated to any tolerated path still fails.
TEST_F(StepsTest, ToleratedDirectoryExcusesItselfAndWhatLiesAbove) {
    rules_.toleratedDirectories = {scratch_ / "App\\Data"};
    Touch(scratch_ / "App\\Data\\permanent.dat");
    Touch(scratch_ / "Other\\left.txt");
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "App\\Data"), StepResult::Done);
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "App"), StepResult::Done);
    EXPECT_TRUE(Exists(scratch_ / "App\\Data\\permanent.dat"));
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "Other"), StepResult::Failed);
}

// Forced removal goes through subfolders and deletes read-only files; on an already absent tree it
// reports Done.
TEST_F(StepsTest, ForcedRemovalDeletesReadOnlyContents) {
    std::string deep = Touch(scratch_ / "Tree\\Sub\\deep.txt");
    SetFileAttributesA(deep.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(RemoveForcedDirStep(rules_, scratch_ / "Tree"), StepResult::Done);
    EXPECT_FALSE(Exists(scratch_ / "Tree"));
    EXPECT_EQ(RemoveForcedDirStep(rules_, scratch_ / "Tree"), StepResult::Done);
}

// Matching a system folder ignores a trailing backslash and letter case: all three spellings of
// Sys report Done yet leave kept.dll, and an empty system folder survives a plain directory
// removal as well.
TEST_F(StepsTest, SystemDirectoriesAreNeverRemoved) {
    std::string system = Touch(scratch_ / "Sys\\kept.dll");
    rules_.systemFolders.windows = scratch_ / "Sys";
    MakeDir(scratch_ / "SysEmpty");
    rules_.systemFolders.system16 = scratch_ / "SysEmpty";
    for (const std::string& path : {scratch_ / "Sys", scratch_ / "Sys\\", scratch_ / "sys"}) {
        EXPECT_EQ(RemoveForcedDirStep(rules_, path), StepResult::Done) << path;
    }
    EXPECT_EQ(RemoveDirStep(rules_, scratch_ / "SysEmpty\\"), StepResult::Done);
    EXPECT_TRUE(Exists(system));
    EXPECT_TRUE(Exists(scratch_ / "SysEmpty"));
}

// The guarded folder, its parent, the same parent spelled with ".." and ".", the scratch root, a
// drive root, a bare drive and the relative paths "." and ".." all fail the forced step and leave
// the guarded content in place.
TEST_F(StepsTest, ForcedRemovalStaysOutOfGuardedFoldersAndAbove) {
    rules_.guardedDirectories = {scratch_ / "Users\\me"};
    std::string own = Touch(scratch_ / "Users\\me\\Documents\\letter.txt");
    struct Case {
        std::string path;
        StepResult result;
    } cases[] = {
        {scratch_ / "Users\\me", StepResult::Failed},
        {scratch_ / "Users", StepResult::Failed},
        {scratch_ / "Users\\..\\Users\\.\\", StepResult::Failed},
        {scratch_.Path(), StepResult::Failed},
        {"C:\\", StepResult::Failed},
        {"C:", StepResult::Failed},
        {".", StepResult::Failed},
        {"..", StepResult::Failed},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoveForcedDirStep(rules_, c.path), c.result) << c.path;
    EXPECT_TRUE(Exists(own));
    // Below a guarded folder is the installation's own business.
    EXPECT_EQ(RemoveForcedDirStep(rules_, scratch_ / "Users\\me\\Documents"), StepResult::Done);
    EXPECT_FALSE(Exists(own));
}

// Rules built from the real executable path must mark the Windows, system and temp directories as
// system ones, which the forced step passes over with Done, and must refuse the user profile and a
// path ending in ".." after WindowsDir(true).
TEST(SystemEntryRulesTest, GuardsTheRealSystemFoldersAndTheProfile) {
    TEntryRules rules = SystemEntryRules(ExePath());
    for (const std::string& path : {WindowsDir(false), WindowsDir(true), SystemDir(true),
                                    TempDir(false)}) {
        EXPECT_TRUE(IsSystemDir(rules, path)) << path;
        EXPECT_EQ(RemoveForcedDirStep(rules, path), StepResult::Done) << path;
        EXPECT_TRUE(Exists(path)) << path;
    }
    char profile[MAX_PATH] = {};
    // A zero return means USERPROFILE is unset, which stops the test before it removes anything.
    ASSERT_TRUE(GetEnvironmentVariableA("USERPROFILE", profile, MAX_PATH));
    EXPECT_EQ(RemoveForcedDirStep(rules, profile), StepResult::Failed);
    EXPECT_EQ(RemoveForcedDirStep(rules, WindowsDir(true) + ".."), StepResult::Failed);
    EXPECT_TRUE(Exists(profile));
}

// Gives files under Common a shared-use count; the destructor releases, for each path in
// rules_.keptSharedFiles, counts until ReleaseSharedDll reports none left, so counts raised by a
// test do not outlast it.
class SharedStepTest : public StepsTest {
protected:
    std::string SharedFile(const std::string& name, int count) {
        std::string path = Touch(scratch_ / ("Common\\" + name));
        // A count of 0 leaves the file without any shared-use count.
        for (int k = 0; k < count; ++k) AddSharedDll(path);
        return path;
    }
    ~SharedStepTest() override {
        for (const std::string& path : rules_.keptSharedFiles)
            while (ReleaseSharedDll(path) > 0) {
            }
    }
};

// From 3 the shared step lowers the count to 2 and keeps the file, and the plain step then keeps
// it too instead of deleting a file still in use; the final AddSharedDll returns the new count.
TEST_F(SharedStepTest, CountAboveOneIsLoweredAndTheFileKeptByBothEntries) {
    std::string shared = SharedFile("lib.dll", 3);
    EXPECT_EQ(RemoveSharedFileStep(rules_, shared), StepResult::Done);
    EXPECT_TRUE(Exists(shared));
    EXPECT_EQ(RemoveFileStep(rules_, shared), StepResult::Done);
    EXPECT_TRUE(Exists(shared));
    EXPECT_EQ(AddSharedDll(shared), 3);  // it was 2
}

// A count of 1, or none at all, makes this the last user: the file is deleted and its count
// dropped, so a fresh AddSharedDll starts again at 1, which the test then releases.
TEST_F(SharedStepTest, LastUserOrNoCountDeletesTheFile) {
    std::string last = SharedFile("last.dll", 1);
    std::string uncounted = SharedFile("uncounted.dll", 0);
    EXPECT_EQ(RemoveSharedFileStep(rules_, last), StepResult::Done);
    EXPECT_EQ(RemoveSharedFileStep(rules_, uncounted), StepResult::Done);
    EXPECT_FALSE(Exists(last));
    EXPECT_FALSE(Exists(uncounted));
    EXPECT_EQ(AddSharedDll(last), 1);  // the count had gone
    ReleaseSharedDll(last);
}

// Listed in readOnlyFiles, the file is deleted by the shared step despite its read-only attribute,
// without a separate read-only step.
TEST_F(SharedStepTest, SharedAndReadOnlyFileIsDeletedByTheSharedStep) {
    std::string file = SharedFile("ro.dll", 1);
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    rules_.readOnlyFiles = {file};
    EXPECT_EQ(RemoveSharedFileStep(rules_, file), StepResult::Done);
    EXPECT_FALSE(Exists(file));
}

}  // namespace
