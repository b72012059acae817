// The installation run under Wine on real files, registry and shortcuts: a package laid out in
// a scratch folder is installed by the wizard's run into a target beside it; what lands on the
// disk, in UnInstall.txt and in Setup.log is read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "Files.h"
#include "RegIni.h"
#include "RegKey.h"
#include "RegOp.h"
#include "CopyBar.h"
#include "SDialog.h"
#include "SLang.h"
#include "SScript.h"
#include "ScriptedInteraction.h"
#include "StartupSwitches.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "Timer.h"
#include "UninstallRecords.h"
#include "Utils.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

using testsupport::ReadCrLfLines;
using testsupport::ReadFileBytes;
using testsupport::ScratchDir;
using testsupport::WriteFileBytes;

// Matches a whole line exactly and case-sensitively by linear search. An expected record must
// therefore carry the same path spelling the run wrote, target prefix included.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each test gets a fresh ScratchDir with Package as the source folder and Target as the install
// folder. scratch_ is declared before package_ and target_ because members are initialized in
// declaration order and both paths are built from it.
class RunTest : public ::testing::Test {
protected:
    // Every package starts with an UnInstall.exe of known bytes, so a test can check that the run
    // copied it into the target. The uninstaller test deletes it to see a run without one.
    RunTest() {
        LoadBuiltInLanguage();
        CreateDirectoryA(package_.c_str(), nullptr);
        WriteFileBytes(package_ + "\\UnInstall.exe", "uninstaller");
    }
    // Teardown undoes what the run left outside the scratch folder: registry keys it recorded,
    // shortcut files and their folders, and the OS version override.
    ~RunTest() override {
        // Whatever the run registered is undone by what it recorded.
        for (const std::string& line : ReadCrLfLines(target_ + "\\UnInstall.txt")) {
            RecordKind kind;
            std::string argument;
            // Lines ParseRecordLine rejects, such as the header lines, and records of any other
            // kind are skipped. Only keys the run recorded for removal are deleted here, so a
            // registry value a test raises outside such a record must be deleted by that test
            // itself.
            if (ParseRecordLine(line, kind, argument) && kind == RecordKind::RemoveRegKey)
                DeleteRegKey(argument);
        }
        for (const std::string& link : links_) DeleteFileA(link.c_str());
        // RemoveDirectoryA removes only empty folders, hence the links go first and the folders
        // innermost first.
        for (const std::string& folder : linkFolders_) RemoveDirectoryA(folder.c_str());
        // The wizard is destroyed here, while the OS version override is still set, and not later
        // by member destruction.
        wizard_.reset();
        // Clears the version set by the 95-family test, so later tests see the real system again.
        SetOsVersionForTest(nullptr);
    }

    // Writes one package file, forcing its folders first. For "sub\\a.txt" the last backslash
    // splits Package\sub\a.txt, so Package\sub is forced; a plain name forces only Package itself.
    void Package(const std::string& name, const std::string& text) {
        const std::string path = package_ + "\\" + name;
        const size_t slash = path.rfind('\\');
        ForceDirectories(path.substr(0, slash));
        WriteFileBytes(path, text);
    }

    // The wizard over the script, prepared and run as the copy page runs it.
    TSDialogForm& Install(const std::string& scriptText) {
        // The fixed header names the product, the target, the uninstall records, the log and a
        // two-page list. scriptText follows it, so a SET_DIALOGS given there comes later, and the
        // readme test shows that the later one is the one in effect.
        script_.LoadText("SET_PROG_NAME(Korvan Run Test)\r\nSET_TARGET_DIR(" + target_ +
                         ")\r\nSET_CREATE_UNINSTALL\r\nSET_CREATE_SETUP_LOG\r\n"
                         "SET_DIALOGS(CopyFilesDlg,CompleteDlg)\r\n" + scriptText);
        // Each call builds a new wizard and drops the previous one. This lets a test install twice
        // into the same target and compare the two sets of records.
        wizard_ = std::make_unique<TSDialogForm>();
        EXPECT_TRUE(wizard_->CreateWizard());
        wizard_->SetScript(script_);
        wizard_->SetSourceDir(package_);
        // Presets are handed over before PrepareWizard, so a test has to fill preset_ before it
        // calls Install.
        wizard_->SetPresetChoices(preset_);
        wizard_->PrepareWizard();
        wizard_->SetRunTimeDirs();
        EXPECT_FALSE(wizard_->SetupStartStep());
        wizard_->FormShow();
        // The copy page has switched its timer on; it fires the run as the message loop would.
        if (wizard_->CopyFilesTimer.TimerEnabled()) wizard_->CopyFilesTimerTimer();
        return *wizard_;
    }

    // Both the records and the log are read from the target, one entry per CRLF-ended line.
    std::vector<std::string> Script() const { return ReadCrLfLines(target_ + "\\UnInstall.txt"); }
    std::vector<std::string> Log() const { return ReadCrLfLines(target_ + "\\Setup.log"); }

    ScratchDir scratch_;
    std::string package_ = scratch_ / "Package";
    std::string target_ = scratch_ / "Target";
    // Boxes and modal windows the wizard opens are read back from it with CallsOf, and answers for
    // them are queued on it ahead of time.
    ui::ScriptedInteraction interaction_;
    TScript script_;
    TPresetChoices preset_;   // what the command line chose
    // Null until the first Install; the cancel clicker checks it before every use.
    std::unique_ptr<TSDialogForm> wizard_;
    // Filled only by tests whose shortcuts land in the user's shell folders, which lie outside the
    // scratch folder; the destructor deletes them.
    std::vector<std::string> links_;
    std::vector<std::string> linkFolders_;   // removed after the links, innermost first
};

// One run over several SET_COPY_FILES entries. Each entry's effect is read back from the disk,
// UnInstall.txt, Setup.log and SharedDLLs.
TEST_F(RunTest, FilesAreInstalledWithTheirFlagsAndRecordedInOrder) {
    Package("lib.dll", "library");
    Package("keep.dat", "kept");
    Package("ro.txt", "read only");
    // The digits and # before the name are not part of the installed name: the file lands as
    // readme.txt in the target.
    Package("00012#readme.txt", "numbered");
    Package("sub\\a.txt", "in a sub-folder");
    // The three sub-folder forms give three different records. Plain <Application Folder> gives
    // REMOVE_DIR, the * form gives FORCE_REMOVE_DIR for Data, and the # form gives DONT_REMOVE_DIR
    // for Keep, which SET_COPY_FILES(*) creates.
    TSDialogForm& wizard = Install(
        "SET_GROUP_DATA(Program|1|1|1|5|The program|1)\r\n"
        "SET_SUB_DIR(<Application Folder>)\r\n"
        "SET_COPY_FILES(*lib.dll|16*keep.dat|257*ro.txt|00012#readme.txt)\r\n"
        "SET_SUB_DIR(*<Application Folder>Data)\r\nSET_COPY_FILES(sub\\a.txt)\r\n"
        "SET_SUB_DIR(#<Application Folder>Keep)\r\nSET_COPY_FILES(*)\r\n");
    EXPECT_EQ(wizard.Caption(), "Setup Complete");
    const std::string t = target_;
    EXPECT_EQ(ReadFileBytes(t + "\\lib.dll"), "library");
    EXPECT_EQ(ReadFileBytes(t + "\\readme.txt"), "numbered");
    EXPECT_EQ(ReadFileBytes(t + "\\Data\\sub\\a.txt"), "in a sub-folder");
    // Keep exists although no package file was named for it.
    EXPECT_TRUE(DirectoryExists(t + "\\Keep"));
    EXPECT_EQ(ReadFileBytes(t + "\\UnInstall.exe"), "uninstaller");
    // ro.txt, listed as 257*ro.txt, keeps its read-only attribute in the target.
    EXPECT_NE(GetFileAttributesA((t + "\\ro.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // DeleteFile refuses read-only files, so the attribute is dropped before the scratch folder is
    // removed.
    SetFileAttributesA((t + "\\ro.txt").c_str(), FILE_ATTRIBUTE_NORMAL);

    const std::vector<std::string> lines = Script();
    // Returns the index of the first matching line, or lines.size() when there is none, since find
    // returns end. The ASSERT_LT below therefore tests presence.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // The three header lines come first and in this order. GroupNames uses the |name| form, with a
    // bar at each end.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SetupType=Custom");
    EXPECT_EQ(lines[1], "GroupNames=|Program|");
    EXPECT_EQ(lines[2], "Version=1.0");
    // Gives the order of these records relative to each other, not their adjacency: other lines
    // may sit between them. A file's special record precedes its REMOVE_FILE; lib.dll, for
    // example, gets REMOVE_SHARED_FILE and then REMOVE_FILE.
    const std::vector<std::string> files = {
        "REMOVE_DIR(" + t + ");",
        "REMOVE_SHARED_FILE(" + t + "\\lib.dll);",
        "REMOVE_FILE(" + t + "\\lib.dll);",
        "REMOVE_READONLY_FILE(" + t + "\\ro.txt);",
        "REMOVE_FILE(" + t + "\\ro.txt);",
        "REMOVE_FILE(" + t + "\\readme.txt);",
        "AVOID_ERR_REMOVE_DIR(" + t + ");",
        "FORCE_REMOVE_DIR(" + t + "\\Data);",
        "REMOVE_FILE(" + t + "\\Data\\sub\\a.txt);",
        "DONT_REMOVE_DIR(" + t + "\\Keep);",
    };
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        ASSERT_LT(at(files[i]), static_cast<long>(lines.size()));
        // Each record is compared with its predecessor's first occurrence, so the chain checks
        // that the whole list ascends.
        if (i > 0) {
            EXPECT_GT(at(files[i]), at(files[i - 1]));
        }
    }
    // keep.dat, entered as 16*keep.dat, gets no removal record.
    EXPECT_FALSE(Contains(lines, "REMOVE_FILE(" + t + "\\keep.dat);"));
    EXPECT_TRUE(Contains(lines, "REMOVE_FILE(" + t + "\\UnInstall.txt);"));
    EXPECT_TRUE(Contains(lines, "REMOVE_FILE(" + t + "\\Setup.log);"));
    EXPECT_TRUE(Contains(lines, "TargetDir=" + t));
    // TargetDir is written after the record that removes UnInstall.txt itself.
    EXPECT_GT(at("TargetDir=" + t), at("REMOVE_FILE(" + t + "\\UnInstall.txt);"));

    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Contains(log, "Create Target Directory: " + t + " ... TRUE"));
    EXPECT_TRUE(Contains(log, "  Copy File: " + t + "\\lib.dll ... OK"));
    EXPECT_TRUE(Contains(log, "  Copy File: " + t + "\\readme.txt ... OK"));
    EXPECT_TRUE(Contains(log, "Execute After Copy"));
    EXPECT_EQ(wizard.Caption(), "Setup Complete");
    bool isInteger = false;
    // The shared lib.dll raised its SharedDLLs count to 1 under its full target path. isInteger
    // receives the value's type and is not checked.
    EXPECT_EQ(ReadRegValueText("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
                               "SharedDLLs",
                               t + "\\lib.dll", isInteger),
              "1");
    // The destructor deletes only keys recorded by REMOVE_REG_KEY, so the count this run wrote is
    // removed here.
    DeleteRegKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs\\" +
                 t + "\\lib.dll");
}

// SET_USE_COPY copies instead of moving, so a.txt is still in the package for the second Install.
TEST_F(RunTest, SecondInstallIntoTheSameDirectoryAddsNoRepeatedLine) {
    Package("a.txt", "a");
    const std::string script = "SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                               "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n";
    Install(script);
    const std::vector<std::string> first = Script();
    Install(script);
    const std::vector<std::string> second = Script();
    // The second run into the same target leaves as many lines as the first.
    EXPECT_EQ(second.size(), first.size());
    std::vector<std::string> nonEmpty;
    // Empty lines are dropped and the rest uppercased, so lines that differ only in case count as
    // repeats. After sorting, adjacent_find finds any two equal neighbours.
    for (const std::string& line : second)
        if (!line.empty()) nonEmpty.push_back(UpperText(line));
    std::sort(nonEmpty.begin(), nonEmpty.end());
    EXPECT_EQ(std::adjacent_find(nonEmpty.begin(), nonEmpty.end()), nonEmpty.end());
}

// Without SET_USE_COPY the run may move a package file, yet a file named twice must still reach
// both destinations.
TEST_F(RunTest, AFileListedTwiceIsCopiedFirstAndMovedLast) {
    Package("sub\\lib.dll", "shared library");
    TSDialogForm& wizard = Install(
        "SET_GROUP_DATA(Program|1|1|1|2|x|1)\r\n"
        "SET_SUB_DIR(<Application Folder>One)\r\nSET_COPY_FILES(3*sub\\lib.dll)\r\n"
        "SET_SUB_DIR(<Application Folder>Two)\r\nSET_COPY_FILES(sub\\lib.dll)\r\n");
    EXPECT_EQ(wizard.Caption(), "Setup Complete");
    // No box at all: the second mention still found its source after the first had used it.
    EXPECT_TRUE(interaction_.CallsOf("MessageBox").empty());
    EXPECT_EQ(ReadFileBytes(target_ + "\\One\\sub\\lib.dll"), "shared library");
    EXPECT_EQ(ReadFileBytes(target_ + "\\Two\\sub\\lib.dll"), "shared library");
    // The last mention moved the package's file (same drive, no SET_USE_COPY).
    EXPECT_FALSE(FileExists(package_ + "\\sub\\lib.dll"));
    // Only the first mention's destination is listed for registration.
    EXPECT_EQ(wizard.Run().registerFiles, std::vector<std::string>{target_ + "\\One\\sub\\lib.dll"});
    // Clears the SharedDLLs entries this run created, which the destructor does not touch.
    DeleteRegKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs");
}

// The first entry fails, so a.txt behind it is never copied and the after-copy stage is never
// logged.
TEST_F(RunTest, MissingSourceStopsTheRunWithItsMessage) {
    Package("a.txt", "a");
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|2|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(missing.txt|a.txt)\r\n");
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    const auto boxes = interaction_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("missing.txt"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("File not found!"), std::string::npos);
    // The box says "File not found!" and the log says "File not Found!"; each is checked as
    // written.
    EXPECT_TRUE(Contains(Log(), "  Copy File: " + target_ + "\\missing.txt ... File not Found!"));
    EXPECT_FALSE(FileExists(target_ + "\\a.txt"));
    EXPECT_FALSE(Contains(Log(), "Execute After Copy"));
}

// /SUPPRESSMSGBOXES: the missing file's box takes its default answer without being shown, the
// log that /LOG put elsewhere says so, and the run fails as it does when a person answers.
TEST_F(RunTest, AnUnattendedRunAnswersItsBoxInTheLogAndFails) {
    Package("a.txt", "a");
    // With logPath set the log goes to this file instead of the target, as the Setup.log check
    // below shows.
    preset_.logPath = scratch_ / "unattended.log";
    // The callback reads wizard_ when an answer is given, not when it is built. It therefore works
    // although the wizard is created only inside Install.
    ui::UnattendedInteraction unattended([this](const ui::UnattendedAnswer& answer) {
        LogUnattendedAnswer(wizard_->Session(), answer);
    });
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|2|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(missing.txt|a.txt)\r\n");
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    EXPECT_FALSE(wizard_->Visible());
    // While the unattended object lives, nothing reaches the scripted interaction, not even the
    // box.
    EXPECT_TRUE(interaction_.Calls().empty());
    const std::vector<std::string> log = ReadCrLfLines(scratch_ / "unattended.log");
    EXPECT_TRUE(Contains(log, "  Copy File: " + target_ + "\\missing.txt ... File not Found!"));
    // The answer line carries the box's whole text, including the package path of the missing
    // file, with the default answer after the arrow.
    EXPECT_TRUE(Contains(log, "Answered unattended: [Error] " + package_ +
                                  "\\missing.txt File not found! Correct the problem and run "
                                  "Setup once again! -> OK"));
    EXPECT_FALSE(Contains(log, "Execute After Copy"));
    EXPECT_FALSE(FileExists(target_ + "\\Setup.log"));
    // The uninstall records name the log's usual place, where nothing is: the uninstall has
    // nothing to remove there, and the file /LOG named stays the caller's.
    EXPECT_TRUE(Contains(Script(), "REMOVE_FILE(" + target_ + "\\Setup.log);"));
}

TEST_F(RunTest, WithoutItsUninstallerNoUninstallEntryIsRegistered) {
    // The uninstall entry is keyed by the product name that Install's header sets.
    const std::string entry =
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\UnInstall\\Korvan Run Test";
    Package("a.txt", "a");
    // With the uninstaller taken out of the package, the run has nothing to copy as UnInstall.exe.
    DeleteFileA((package_ + "\\UnInstall.exe").c_str());
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    EXPECT_FALSE(FileExists(target_ + "\\UnInstall.exe"));
    EXPECT_FALSE(RegKeyExists(entry));
    EXPECT_FALSE(Contains(Script(), "REMOVE_REG_KEY(" + entry + ");"));

    // With its uninstaller in the package the entry is there, and recorded.
    Package("UnInstall.exe", "uninstaller");
    // A second run into the same target once the package has its uninstaller. The REMOVE_REG_KEY
    // record it writes also lets the destructor delete the entry.
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    EXPECT_EQ(ReadFileBytes(target_ + "\\UnInstall.exe"), "uninstaller");
    EXPECT_TRUE(RegKeyExists(entry));
    EXPECT_TRUE(Contains(Script(), "REMOVE_REG_KEY(" + entry + ");"));
}

// An earlier installation's records held open by another program: taken as empty, they would
// be overwritten by the first line the run adds.
TEST_F(RunTest, AnUnreadableEarlierUninstallScriptStopsTheRunBeforeAnyChange) {
    Package("a.txt", "a");
    ForceDirectories(target_);
    const std::string records = target_ + "\\UnInstall.txt";
    const std::string earlier = "SetupType=Typical\r\nREMOVE_FILE(" + target_ + "\\old.txt);\r\n";
    WriteFileBytes(records, earlier);
    // Share mode 0 lets no one else open the file while the handle is held, so the run cannot read
    // the earlier records.
    HANDLE lock = CreateFileA(records.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    // Install returns only after the run, so the lock was held throughout it.
    CloseHandle(lock);
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    const auto boxes = interaction_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // The one box names the records file.
    EXPECT_NE(boxes[0].text.find(records), std::string::npos);
    // The file is unchanged byte for byte: the run wrote nothing over it.
    EXPECT_EQ(ReadFileBytes(records), earlier);
    EXPECT_FALSE(FileExists(target_ + "\\a.txt"));
    // Not even the uninstaller is copied; the run stopped before its first copy.
    EXPECT_FALSE(FileExists(target_ + "\\UnInstall.exe"));
    EXPECT_FALSE(Contains(Log(), "Execute Before Copy"));
}

// Back after the copy page would run the whole installation again: operations twice, and a
// shared count raised twice against one record, so the file would never be removed.
TEST_F(RunTest, NoPageAfterTheRunLeadsBackToTheCopyPage) {
    const std::string counts = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
    Package("lib.dll", "library");
    Package("ReadMe.txt", "read me");
    script_.LoadText("");
    TSDialogForm& wizard = Install("SET_DIALOGS(CopyFilesDlg,ReadmeDlg,CompleteDlg)\r\n"
                                   "SET_README_FILE_NAME(ReadMe.txt)\r\n"
                                   "SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(*lib.dll)\r\n");
    EXPECT_EQ(wizard.Caption(), "Readme");
    // Back is disabled on the page after the copy page.
    EXPECT_FALSE(wizard.BackButton.Enabled());
    // Clicking Back anyway and firing the copy timer must not start a second run. The count stays
    // at 1 and the after-copy stage is logged once.
    wizard.BackButtonClick();
    wizard.CopyFilesTimerTimer();
    bool isInteger = false;
    EXPECT_EQ(ReadRegValueText(counts, target_ + "\\lib.dll", isInteger), "1");
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Execute After Copy"), 1);
    // Removes the count the run made, which no REMOVE_REG_KEY record covers.
    DeleteRegKey(counts + "\\" + target_ + "\\lib.dll");
}

// Closing the window on the Complete page asks nothing and leaves the product installed: the
// exit code says so.
TEST_F(RunTest, ACompletedRunEndsWithCodeZeroHoweverTheWindowCloses) {
    Package("a.txt", "a");
    TSDialogForm& wizard = Install("SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    ASSERT_EQ(wizard.Caption(), "Setup Complete");
    // Close is tried on a shown window and must succeed. No ShowModal call shows that no exit
    // question was asked.
    wizard.SetVisible(true);
    EXPECT_TRUE(wizard.Close());
    EXPECT_EQ(wizard.Run().outcome, SetupOutcome::Completed);
    EXPECT_TRUE(interaction_.CallsOf("ShowModal").empty());
}

// A silent run finds its copy page under either name, blanks around it or not; without one it
// ends at once, says why and fails instead of waiting for ever for a page that never comes.
TEST_F(RunTest, ASilentRunFindsItsCopyPageOrEndsSayingWhy) {
    Package("a.txt", "a");
    // The same files part is reused for both runs; each Install replaces the previous wizard.
    const std::string files = "SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                              "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n";
    // The copy page listed under its other name, with blanks around it, is still found and run.
    Install("SET_SILENT_SETUP\r\nSET_USE_COPY\r\nSET_DIALOGS(WelcomeDlg, CopyFilesDlgHide ,CompleteDlg)\r\n" + files);
    EXPECT_EQ(ReadFileBytes(target_ + "\\a.txt"), "a");
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Completed);

    // The second run never starts and so never creates the target. The folder is made beforehand
    // so its log can be written and read back.
    ForceDirectories(target_);
    Install("SET_SILENT_SETUP\r\nSET_DIALOGS(WelcomeDlg,CompleteDlg)\r\n" + files);
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    // runStarted being false shows that no copy was attempted.
    EXPECT_FALSE(wizard_->Run().runStarted);
    EXPECT_FALSE(wizard_->Visible());
    ASSERT_EQ(interaction_.CallsOf("MessageBox").size(), 1u);
    // The reason is given both in the single box and in the log.
    EXPECT_NE(interaction_.CallsOf("MessageBox")[0].text.find("no copy page"), std::string::npos);
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find("no copy page") != std::string::npos;
                           }),
              log.end());
}

TEST_F(RunTest, LockedDestinationIsReplacedAtTheNextRestart) {
    Package("a.txt", "new");
    ForceDirectories(target_);
    WriteFileBytes(target_ + "\\a.txt", "old");
    // The old file is held open for the whole run, so the copy cannot replace it in place.
    HANDLE lock = CreateFileA((target_ + "\\a.txt").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    TSDialogForm& wizard = Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    CloseHandle(lock);
    EXPECT_TRUE(wizard.Run().restartNeeded);
    // The new content waits beside the old file under a name with an X prefix: a.txt gives Xa.txt.
    EXPECT_EQ(ReadFileBytes(target_ + "\\Xa.txt"), "new");
    EXPECT_TRUE(Contains(Log(), "  Copy File: " + target_ + "\\a.txt ... OK Delayed"));
    RegKey sessionManager;
    // The key is opened for writing too, so the test can delete the value it checked.
    ASSERT_TRUE(sessionManager.Open(
        "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Session Manager",
        KEY_READ | KEY_WRITE));
    DWORD type = 0;
    std::string pending;
    ASSERT_TRUE(sessionManager.ReadRaw("PendingFileRenameOperations", type, pending));
    // PendingFileRenameOperations names both the side file and the destination.
    EXPECT_NE(pending.find("Xa.txt"), std::string::npos);
    EXPECT_NE(pending.find("\\a.txt"), std::string::npos);
    // Removed so that the rename is not left queued on the machine.
    sessionManager.DeleteValue("PendingFileRenameOperations");
}

TEST_F(RunTest, LockedDestinationOnThe95FamilyGoesToWininitWithShortPaths) {
    Package("a.txt", "new");
    ForceDirectories(target_);
    WriteFileBytes(target_ + "\\a.txt", "old");
    // While the run works, the system reports itself as a 95-family 4.10 system; the destructor
    // clears this.
    OsVersionInfo windows98;
    windows98.platform = OsVersionInfo::kWin9x;
    windows98.major = 4;
    windows98.minor = 10;
    SetOsVersionForTest(&windows98);
    HANDLE lock = CreateFileA((target_ + "\\a.txt").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    Install("SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    CloseHandle(lock);
    // WININIT.INI is looked for in the Windows folder.
    const std::string wininit = WindowsDir(true) + "WININIT.INI";
    char shortTarget[MAX_PATH] = {};
    char shortSide[MAX_PATH] = {};
    // Short names are taken while both files exist. The [Rename] entry maps the short target name
    // to the short side name.
    GetShortPathNameA((target_ + "\\a.txt").c_str(), shortTarget, MAX_PATH);
    GetShortPathNameA((target_ + "\\Xa.txt").c_str(), shortSide, MAX_PATH);
    EXPECT_EQ(IniReadString(wininit, "Rename", shortTarget, ""), shortSide);
    // Deleted so that the rename entry is not left behind.
    DeleteFileA(wininit.c_str());
}

// A source that is there but cannot be read is not a missing file: its copy fails as a copy.
TEST_F(RunTest, ASourceInUseFailsItsCopyAndIsNotReportedMissing) {
    Package("a.txt", "a");
    // The package file is locked, so the source exists but cannot be opened.
    HANDLE lock = CreateFileA((package_ + "\\a.txt").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    Install("SET_USE_COPY\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    CloseHandle(lock);
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    // Logged as FAILED, not as File not Found!.
    EXPECT_TRUE(Contains(Log(), "  Copy File: " + target_ + "\\a.txt ... FAILED"));
    // The destination is recorded for removal even though its copy failed.
    EXPECT_TRUE(Contains(Script(), "REMOVE_FILE(" + target_ + "\\a.txt);"));
}

TEST_F(RunTest, ShortcutsAreMadeWhereAskedAndRecorded) {
    Package("Korvan.exe", "program");
    TSDialogForm& wizard =
        Install("SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\nSET_SUB_DIR(<Application Folder>)\r\n"
                "SET_COPY_FILES(Korvan.exe)\r\nSET_PROG_EXE_NAME(<Application Folder>Korvan.exe)\r\n"
                "SET_START_PROGRAM_DORI_FOLDER(Korvan Run Test\\Suite)\r\n"
                "SET_START_PROGRAM_DORI_NAME(Korvan)\r\n"
                "SET_START_PROGRAM_DORI_ITEM(Home Page,www.korvan.com,\\Korvan Web)\r\n"
                "SET_DESKTOP_DORI_NAME(^Korvan Run Test)\r\n");
    // The user's program and desktop shell folders. An empty result would make the paths below
    // meaningless, hence the ASSERT.
    const std::string programs = ShellFolderPath(kDoriPrograms, false);
    const std::string desktop = ShellFolderPath(kDoriDesktop, false);
    ASSERT_FALSE(programs.empty());
    // The expected files are the program link in the nested folder, the .url item in the folder
    // its third field names, and the desktop link named without the leading ^.
    links_ = {programs + "\\Korvan Run Test\\Suite\\Korvan.lnk", programs + "\\Korvan Web\\Home Page.url",
              desktop + "\\Korvan Run Test.lnk"};
    // Listed innermost first, for the destructor's RemoveDirectoryA.
    linkFolders_ = {programs + "\\Korvan Run Test\\Suite", programs + "\\Korvan Run Test",
                    programs + "\\Korvan Web"};
    for (const std::string& link : links_) EXPECT_TRUE(FileExists(link)) << link;
    const std::vector<std::string> lines = Script();
    // The nested folder gets FORCE_REMOVE_FOLDER and its parent only REMOVE_FOLDER.
    EXPECT_TRUE(Contains(lines, "FORCE_REMOVE_FOLDER(" + programs + "\\Korvan Run Test\\Suite);"));
    EXPECT_TRUE(Contains(lines, "REMOVE_FOLDER(" + programs + "\\Korvan Run Test);"));
    // An Internet shortcut is recorded by its file, and its folder like a link's.
    EXPECT_TRUE(Contains(lines, "REMOVE_FILE(" + programs + "\\Korvan Web\\Home Page.url);"));
    EXPECT_TRUE(Contains(lines, "FORCE_REMOVE_FOLDER(" + programs + "\\Korvan Web);"));
    EXPECT_TRUE(Contains(lines, "REMOVE_FILE(" + desktop + "\\Korvan Run Test.lnk);"));
    EXPECT_TRUE(Contains(Log(), "Create Desktop Dori:"));
    EXPECT_EQ(wizard.Caption(), "Setup Complete");
}

// The wizard is built by hand instead of through Install, so the window can be shown and the close
// posted before the run starts.
TEST_F(RunTest, ConfirmedCancelStopsBeforeTheNextFileAndSkipsTheOperations) {
    Package("a.txt", "a");
    Package("b.txt", "b");
    script_.LoadText("");
    // The Exit answer arrives while the run processes messages before its first file.
    interaction_.QueueModalResult(ui::mrOk);
    TSDialogForm& wizard = [&]() -> TSDialogForm& {
        // These are Install's steps without SetRunTimeDirs, SetupStartStep or the timer call. The
        // script adds a registry operation so the test can show that operations are skipped.
        script_.LoadText("SET_PROG_NAME(Korvan Run Test)\r\nSET_TARGET_DIR(" + target_ +
                         ")\r\nSET_CREATE_UNINSTALL\r\nSET_CREATE_SETUP_LOG\r\nSET_USE_COPY\r\n"
                         "SET_DIALOGS(CopyFilesDlg,CompleteDlg)\r\n"
                         "SET_PERFORM_REGISTRY_OP(HKEY_CURRENT_USER\\Software\\KorvanRunTest,v,1,"
                         "Create,Remove,String)\r\n"
                         "SET_GROUP_DATA(Program|1|1|1|2|x|1)\r\nSET_SUB_DIR(<Application Folder>)\r\n"
                         "SET_COPY_FILES(a.txt|b.txt)\r\n");
        wizard_ = std::make_unique<TSDialogForm>();
        EXPECT_TRUE(wizard_->CreateWizard());
        wizard_->SetScript(script_);
        wizard_->SetSourceDir(package_);
        wizard_->SetPresetChoices(preset_);
        wizard_->PrepareWizard();
        wizard_->FormShow();
        return *wizard_;
    }();
    // The window is shown before the close is posted; the checks at the end expect it hidden
    // again.
    wizard.SetVisible(true);
    // A close asked for while the first file is shown: the run notices before the second.
    PostMessageA(wizard.Handle(), WM_CLOSE, 0, 0);
    // Runs the copy synchronously. The queued mrOk answers the exit question that the posted close
    // raises.
    wizard.CopyFilesTimerTimer();
    EXPECT_TRUE(wizard.Run().StopRequested());
    // b.txt is never copied, and the registry key is never created.
    EXPECT_FALSE(FileExists(target_ + "\\b.txt"));
    EXPECT_FALSE(RegKeyExists("HKEY_CURRENT_USER\\Software\\KorvanRunTest"));
    EXPECT_FALSE(Contains(Log(), "Execute After Copy"));
    // The close went through as soon as the run had returned.
    EXPECT_FALSE(wizard.StopTimer.TimerEnabled());
    EXPECT_FALSE(wizard.Visible());
}

// In a billboard run the copy bar's own bar counts the two files while the wizard's bar stays at
// 0.
TEST_F(RunTest, BillboardsPutTheCopyBarInTheWizardsPlaceUntilTheRunEnds) {
    Package("a.txt", "a");
    Package("b.txt", "b");
    Package("news.txt", "Korvan");
    TSDialogForm& wizard = Install(
        "SET_ADD_BILLBOARD\r\nSET_BILLBOARD_FILE(news.txt)\r\n"
        "SET_GROUP_DATA(Program|1|1|1|2|x|1)\r\nSET_SUB_DIR(<Application Folder>)\r\n"
        "SET_COPY_FILES(a.txt|b.txt)\r\n");
    ASSERT_NE(wizard.CopyBar(), nullptr);
    EXPECT_EQ(wizard.CopyBar()->ProgressBar1.MaxValue(), 2);
    EXPECT_EQ(wizard.CopyBar()->ProgressBar1.Position(), 2);
    EXPECT_EQ(wizard.ProgressBar1.Position(), 0);
    // After the run the bar is hidden, its billboard is gone and the wizard is back in view.
    EXPECT_FALSE(wizard.CopyBar()->Visible());
    EXPECT_EQ(wizard.CopyBar()->Billboard(), nullptr);
    EXPECT_TRUE(wizard.Visible());
    EXPECT_EQ(wizard.Caption(), "Setup Complete");
}

TEST_F(RunTest, WithoutBillboardsTheWizardDrivesItsOwnBar) {
    Package("a.txt", "a");
    TSDialogForm& wizard = Install("SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    EXPECT_EQ(wizard.CopyBar(), nullptr);
    // The wizard's own bar reached 1 for the one file.
    EXPECT_EQ(wizard.ProgressBar1.Position(), 1);
}

TEST_F(RunTest, ASilentSetupShowsNoCopyBar) {
    Package("a.txt", "a");
    TSDialogForm& wizard = Install("SET_ADD_BILLBOARD\r\nSET_SILENT_SETUP\r\n"
                                   "SET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
                                   "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n");
    // Silent setup wins over SET_ADD_BILLBOARD: no bar is made.
    EXPECT_EQ(wizard.CopyBar(), nullptr);
    EXPECT_EQ(wizard.ProgressBar1.Position(), 1);
}

TEST_F(RunTest, ConfirmedCancelOnTheCopyBarStopsBeforeTheNextFileAndClosesTheWizard) {
    // Enough files for the copy to pass several of the points where it lets messages through;
    // the clicker fires at the first of them once the copy is under way.
    std::string files;
    // Makes the names f0.txt to f299.txt and joins them with bars as f0.txt|f1.txt|…; only the
    // first name gets no leading bar.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        Package(name, name);
        files += (i ? "|" : "") + name;
    }
    // The answer to the exit question that the Cancel click raises.
    interaction_.QueueModalResult(ui::mrOk);   // Exit Setup
    bool clicked = false;
    ui::Timer clicker(1, true);
    clicker.OnTimer = [&] {
        // Clicks once, and only when the wizard, its bar and a copy in progress all exist; any
        // earlier tick does nothing.
        if (clicked || !wizard_ || !wizard_->CopyBar() || !wizard_->Run().copyInProgress) return;
        clicked = true;
        wizard_->CopyBar()->CancelButton.Click();
    };
    TSDialogForm& wizard = Install(
        "SET_ADD_BILLBOARD\r\nSET_GROUP_DATA(Program|1|1|1|300|x|1)\r\n"
        "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(" + files + ")\r\n");
    // If the copy finished before any tick, the checks below would prove nothing.
    ASSERT_TRUE(clicked) << "the copy ended before the timer fired";
    // The last file is never reached.
    EXPECT_FALSE(FileExists(target_ + "\\f299.txt"));
    EXPECT_FALSE(Contains(Log(), "Execute After Copy"));
    // What was placed before the stop is recorded for the uninstaller.
    EXPECT_TRUE(FileExists(target_ + "\\f0.txt"));
    EXPECT_TRUE(Contains(Script(), "REMOVE_FILE(" + target_ + "\\f0.txt);"));
    EXPECT_NE(wizard.Caption(), "Setup Complete");
    // The close waited for the run's end, and no longer: the bar went with the wizard.
    EXPECT_FALSE(wizard.StopTimer.TimerEnabled());
    EXPECT_FALSE(wizard.Visible());
    // Closing the wizard took the copy bar with it.
    EXPECT_EQ(wizard.CopyBar(), nullptr);
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Cancelled);
}

TEST_F(RunTest, AFailedRunTakesTheCopyBarAwayWithTheWizard) {
    // The package has no missing.txt, so the run fails at its only file.
    Install("SET_USE_COPY\r\nSET_ADD_BILLBOARD\r\nSET_GROUP_DATA(Program|1|1|1|1|x|1)\r\n"
            "SET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(missing.txt)\r\n");
    EXPECT_EQ(wizard_->Run().outcome, SetupOutcome::Failed);
    EXPECT_EQ(wizard_->CopyBar(), nullptr);   // no bar left behind on its own
    EXPECT_FALSE(wizard_->Visible());
    EXPECT_FALSE(wizard_->StopTimer.TimerEnabled());
}

}  // namespace
