// Starting, finding, waiting for and ending programs, with a helper program of our own.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "OpsFixtures.h"
#include "Process.h"
#include "SysInfo.h"
#include "UserInteraction.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// The name the helper copy runs under; tests find it by this bare name as well as by its full
// path.
const char kHelperName[] = "KorvanProcHelper.exe";

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test copies the helper into its own scratch folder, so the full path matches only
        // this test's process.
        helper_ = opstest::CopyFixture("korvan_process_helper.exe", scratch_.Path(), kHelperName);
    }
    void TearDown() override {
        // Drops any pretended Windows version so it never carries into the next test.
        SetOsVersionForTest(nullptr);
        // Removing the hold file first lets a held helper end by itself; only one still running
        // after ten seconds is terminated.
        DeleteFileA(Hold().c_str());
        // hProcess is set only by StartHeld; programs started through RunProgram or StartProgram
        // are not tracked here.
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }
    std::string Hold() const { return scratch_ / "hold"; }
    // The helper writes its command line to args.txt in the scratch folder; until then this is
    // empty.
    std::string Args() const { return testsupport::ReadFileBytes(scratch_ / "args.txt"); }
    // The helper's command line once it has written it (a started program may still be loading
    // when the process search first looks for it).
    std::string AwaitArgs() const {
        // Up to 100 polls, 50 ms apart, so about five seconds; returns empty if the file never
        // appears.
        for (int i = 0; i < 100 && Args().empty(); ++i) Sleep(50);
        return Args();
    }

    // Starts the helper and keeps it running until the hold file goes.
    void StartHeld() {
        // Written before the start so the helper finds it from the outset.
        ASSERT_TRUE(testsupport::WriteFileBytes(Hold(), "x"));
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        // CreateProcessA may write into the command-line buffer, so a writable string is passed,
        // with the quoted path as its first word.
        std::string command = "\"" + helper_ + "\"";
        ASSERT_TRUE(CreateProcessA(helper_.c_str(), &command[0], nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &process_));
        // Waiting for args.txt means the helper is up before any search looks for it.
        AwaitArgs();
    }
    bool Ended(DWORD ms) const {
        return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0;
    }

    testsupport::ScratchDir scratch_;
    std::string helper_;
    PROCESS_INFORMATION process_ = {};
};

TEST_F(ProcessTest, MatchRules) {
    const struct {
        const char* program;
        bool pathOnly;
        bool expected;
    } cases[] = {{"C:\\Apps\\Tool.exe", false, true},  {"c:\\apps\\tool.EXE", true, true},
                 {"tool.exe", false, true},            {"tool.exe", true, false},
                 {"C:\\Other\\Tool.exe", false, false}, {"", false, false}};
    // A bare name matches by file name unless pathOnly is set, and a full path must equal the
    // running one, case aside. An empty name never matches.
    for (const auto& c : cases)
        EXPECT_EQ(ProcessMatches(c.program, "C:\\Apps\\Tool.exe", "Tool.exe", c.pathOnly),
                  c.expected)
            << c.program << " pathOnly=" << c.pathOnly;
}

TEST_F(ProcessTest, FindsARunningProgramByPathAndBareName) {
    StartHeld();
    DWORD id = process_.dwProcessId;
    EXPECT_EQ(FindProcessByPath(helper_, true), id);
    EXPECT_EQ(FindProcessByPath(kHelperName, false), id);
    EXPECT_EQ(FindProcessByPath(kHelperName, true), 0u);
    EXPECT_TRUE(IsProgramRunning(kHelperName));
    bool listed = false;
    for (DWORD each : ProcessIdList()) listed = listed || each == id;
    EXPECT_TRUE(listed);
}

TEST_F(ProcessTest, ToolHelpSearchOnTheOlderFamily) {
    StartHeld();
    OsVersionInfo win98;
    win98.platform = OsVersionInfo::kWin9x;
    win98.major = 4;
    win98.minor = 10;
    // Pretending to be Windows 98 sends the search down the ToolHelp snapshot path.
    SetOsVersionForTest(&win98);
    // Wine's snapshot names processes by file name only, so only the bare name is looked at.
    EXPECT_EQ(FindProcessByPath(kHelperName, false), process_.dwProcessId);
    EXPECT_TRUE(IsProgramRunning(kHelperName));
    EXPECT_FALSE(IsProgramRunning("KorvanNotRunning.exe"));
}

TEST_F(ProcessTest, TerminateNeedsThePathWhenPathOnly) {
    StartHeld();
    // pathOnly with a bare name ends nothing, and the helper is checked to be still running.
    EXPECT_FALSE(TerminateProgram(kHelperName, true));
    EXPECT_FALSE(Ended(0));
    EXPECT_TRUE(TerminateProgram(helper_, true));
    EXPECT_TRUE(Ended(5000));
    DWORD code = 1;
    GetExitCodeProcess(process_.hProcess, &code);
    EXPECT_EQ(code, 0u);
    // Once it has ended no matching process remains, so a second call reports false.
    EXPECT_FALSE(TerminateProgram(helper_, true));
}

TEST_F(ProcessTest, WaitForProgramEndReturnsWhenTheProgramEnds) {
    StartHeld();
    // Releases the helper after 1.5 s while WaitForProgramEnd blocks this thread.
    std::thread release([this] {
        Sleep(1500);
        DeleteFileA(Hold().c_str());
    });
    WaitForProgramEnd(helper_);
    // Joined before the checks so the thread never outlives the fixture.
    release.join();
    EXPECT_TRUE(Ended(0));
    EXPECT_FALSE(IsProgramRunning(helper_));
}

TEST_F(ProcessTest, WaitForProgramEndGivesUpAtItsLimit) {
    StartHeld();
    // The limit runs out long before the hold file goes in TearDown, so the helper is still
    // running afterwards.
    WaitForProgramEnd(helper_, 1500);
    EXPECT_TRUE(IsProgramRunning(helper_));
}

TEST_F(ProcessTest, WaitForAProgramThatIsNotRunning) {
    DWORD start = GetTickCount();
    // A program that is not running returns at once, in under a second here.
    WaitForProgramEnd(scratch_ / "absent.exe");
    EXPECT_LT(GetTickCount() - start, 1000u);
}

TEST_F(ProcessTest, WaitOnTheOlderFamilyLastsAtLeastOneSecond) {
    OsVersionInfo win98;
    win98.platform = OsVersionInfo::kWin9x;
    win98.major = 4;
    win98.minor = 10;
    SetOsVersionForTest(&win98);
    DWORD start = GetTickCount();
    WaitForProgramEnd(scratch_ / "absent.exe");
    // On the older family the wait lasts at least a second even with nothing to wait for.
    EXPECT_GE(GetTickCount() - start, 1000u);
}

TEST_F(ProcessTest, RunProgramQuotesParametersWithBlanks) {
    const struct {
        const char* params;
        const char* expectedTail;
    } cases[] = {{"/S /D=C:\\x", " \"/S /D=C:\\x\""},
                 {"\"C:\\a b\" /q", " \"C:\\a b\" /q"},
                 {"/quiet", " /quiet"},
                 {"", ""}};
    // Parameters that hold a blank and no quote are wrapped in quotes whole, and ones that already
    // quote pass unchanged. Empty parameters add not even a blank.
    for (const auto& c : cases) {
        // Cleared so AwaitArgs reads this run's command line, not the previous one's.
        DeleteFileA((scratch_ / "args.txt").c_str());
        ASSERT_TRUE(RunProgram(helper_, c.params, true, SW_HIDE)) << c.params;
        EXPECT_EQ(AwaitArgs(), "\"" + helper_ + "\"" + c.expectedTail) << c.params;
    }
    EXPECT_FALSE(RunProgram(scratch_ / "absent.exe", "", false, SW_HIDE));
}

TEST_F(ProcessTest, RunProgramWithWaitReturnsAfterTheProgramEnded) {
    // With the hold file present, RunProgram cannot return until the other thread removes it.
    ASSERT_TRUE(testsupport::WriteFileBytes(Hold(), "x"));
    std::thread release([this] {
        Sleep(1500);
        DeleteFileA(Hold().c_str());
    });
    EXPECT_TRUE(RunProgram(helper_, "", true, SW_HIDE));
    EXPECT_FALSE(IsProgramRunning(helper_));
    release.join();
    EXPECT_FALSE(Args().empty());
}

TEST_F(ProcessTest, RunProgramKeepsTheCurrentDirectory) {
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    ASSERT_TRUE(RunProgram(helper_, "", true, SW_HIDE));
    char after[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_STREQ(after, before);
}

TEST_F(ProcessTest, ShellOpenGoesThroughTheInteractionSeam) {
    ui::ScriptedInteraction script;
    // Only one result is queued: the first ShellOpen gets true, and the second, with nothing left,
    // gets false.
    script.QueueShellResult(true);
    EXPECT_TRUE(ShellOpen("http://korvan.example", "", SW_SHOW));
    EXPECT_FALSE(ShellOpen("C:\\readme.txt", "/x", SW_HIDE));
    // Both calls are recorded with their target as text.
    auto calls = script.CallsOf("ShellOpen");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "http://korvan.example");
    EXPECT_EQ(calls[1].text, "C:\\readme.txt");
}

TEST_F(ProcessTest, StartProgramKeepsTheCallersCurrentDirectory) {
    const std::string work = scratch_ / "Work Dir";
    ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr));
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    // Each show value is tried; the helper writes to start.txt the working folder and show value
    // it got.
    for (int show : {SW_HIDE, SW_SHOWMINNOACTIVE}) {
        DeleteFileA((scratch_ / "args.txt").c_str());
        ASSERT_TRUE(SetCurrentDirectoryA(work.c_str()));
        const bool started = StartProgram(helper_, show);
        // Restored before the assert so a failure cannot leave later tests in the work folder.
        SetCurrentDirectoryA(before);
        ASSERT_TRUE(started) << show;
        EXPECT_EQ(AwaitArgs(), "\"" + helper_ + "\"") << show;
        EXPECT_EQ(testsupport::ReadFileBytes(scratch_ / "start.txt"),
                  work + "\n" + std::to_string(show));
        // Lets this run's helper end before the next run deletes args.txt.
        WaitForProgramEnd(helper_, 10000);
    }
    EXPECT_FALSE(StartProgram(scratch_ / "absent.exe", SW_HIDE));
}

// The built-in Administrators group.
class AdministratorsSid {
public:
    // Builds the SID from the NT authority with two sub-authorities, the built-in domain and its
    // administrators alias. If that fails, sid_ stays null, which the test asserts against.
    AdministratorsSid() {
        SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
        AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                 DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &sid_);
    }
    // Frees only what was allocated; copying is deleted so no SID is freed twice.
    ~AdministratorsSid() {
        if (sid_) FreeSid(sid_);
    }
    AdministratorsSid(const AdministratorsSid&) = delete;
    AdministratorsSid& operator=(const AdministratorsSid&) = delete;
    PSID Get() const { return sid_; }

private:
    PSID sid_ = nullptr;
};

// Wine's user is an administrator. A token filtered to keep the group only for denying access
// (what a restricted or elevated-less token holds) is no administrator's, on the systems that
// ask CheckTokenMembership and on NT 4, which reads the groups itself.
TEST_F(ProcessTest, IsAdministratorCountsOnlyAGroupThatGrantsAccess) {
    AdministratorsSid administrators;
    ASSERT_NE(administrators.Get(), nullptr);
    BOOL member = FALSE;
    // The real token's membership is the expected answer for the unfiltered case.
    ASSERT_TRUE(CheckTokenMembership(nullptr, administrators.Get(), &member));

    HANDLE process = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(),
                                 TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY |
                                     TOKEN_IMPERSONATE,
                                 &process));
    // With attributes 0 and passed as the one SID to disable, the group stays in the token only
    // for denying access.
    SID_AND_ATTRIBUTES disable = {administrators.Get(), 0};
    HANDLE filtered = nullptr;
    const BOOL made =
        CreateRestrictedToken(process, 0, 1, &disable, 0, nullptr, 0, nullptr, &filtered);
    CloseHandle(process);
    ASSERT_TRUE(made);

    OsVersionInfo nt4;
    nt4.platform = OsVersionInfo::kWinNT;
    nt4.major = 4;
    const struct {
        const char* system;
        const OsVersionInfo* version;
    } systems[] = {{"this system", nullptr}, {"NT 4", &nt4}};
    for (const auto& s : systems) {
        SetOsVersionForTest(s.version);
        EXPECT_EQ(IsAdministrator(), member != FALSE) << s.system;
        // Impersonating puts the filtered token on this thread, where IsAdministrator and
        // CheckTokenMembership read it. RevertToSelf comes before any assert, so a failure never
        // leaves the thread impersonating.
        ASSERT_TRUE(ImpersonateLoggedOnUser(filtered));
        const bool filteredAnswer = IsAdministrator();
        BOOL filteredMember = TRUE;
        const BOOL asked = CheckTokenMembership(nullptr, administrators.Get(), &filteredMember);
        RevertToSelf();
        ASSERT_TRUE(asked);
        // Checks that the host honours deny-only groups before the answer itself is judged.
        EXPECT_FALSE(filteredMember) << "Wine keeps the group of a filtered token";
        EXPECT_FALSE(filteredAnswer) << s.system;
    }
    CloseHandle(filtered);
}

}  // namespace
