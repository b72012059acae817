/*
 * Tests the operating-system version helpers with a faked version, the real answer with no
 * override, the manifest resource in the test program, theme detection and the developer switch.
 * VersionOverride installs a fake version for as long as it lives, and its destructor removes the
 * fake even when an expectation in the scope fails.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "SysInfo.h"

using namespace installer;

namespace {

// Restores the system's version answer whatever the test does.
struct VersionOverride {
    explicit VersionOverride(unsigned platform, unsigned major, unsigned minor) {
        OsVersionInfo version;
        version.platform = platform;
        version.major = major;
        version.minor = minor;
        // The build number is fixed because none of these helpers' results below depend on it.
        version.build = 1234;
        SetOsVersionForTest(&version);
    }
    ~VersionOverride() { SetOsVersionForTest(nullptr); }
};

TEST(SysInfo, VersionHelpersFollowTheOverride) {
    const struct {
        unsigned platform, major, minor;
        bool win9x, winNT, winXP;
        const char* shortName;
    } cases[] = {
        {1, 4, 90, true, false, false, "ME"},
        {1, 4, 10, true, false, false, "98"},
        {2, 4, 0, false, true, false, "NT"},
        {2, 5, 1, false, true, true, "XP"},
        {2, 5, 2, false, true, false, "5.2"},
        {0, 3, 11, false, false, false, "32S"},
    };
    for (const auto& c : cases) {
        VersionOverride version(c.platform, c.major, c.minor);
        EXPECT_EQ(IsWin9x(), c.win9x) << c.shortName;
        EXPECT_EQ(IsWinNT(), c.winNT) << c.shortName;
        EXPECT_EQ(IsWinXP(), c.winXP) << c.shortName;
        EXPECT_EQ(OsShortName(), c.shortName);
        // The description starts with "Win" and the short name, for example "WinXP".
        EXPECT_EQ(OsDescription().substr(0, 3 + std::string(c.shortName).size()),
                  std::string("Win") + c.shortName);
    }
}

TEST(SysInfo, WithoutOverrideTheSystemAnswers) {
    SetOsVersionForTest(nullptr);
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(IsWinNT(), info.dwPlatformId == VER_PLATFORM_WIN32_NT);
    // Expects the machine running the tests to be outside the 9x family.
    EXPECT_FALSE(IsWin9x());
}

TEST(SysInfo, TheTestProgramCarriesTheInstallerManifest) {
    EXPECT_TRUE(HasManifestResource());
    // Resource type 24 is the manifest type, and id 1 is the manifest used for the program itself.
    const HRSRC manifest = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(manifest, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(nullptr, manifest)));
    const std::string xml(text, SizeofResource(nullptr, manifest));
    // The manifest must name the common-controls assembly.
    EXPECT_NE(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
}

TEST(SysInfo, ThemesNeedXp) {
    // Not XP: never themed, whatever Uxtheme says. The answer then stays for the process.
    VersionOverride version(2, 6, 1);
    EXPECT_FALSE(ThemesActive());
}

TEST(SysInfo, DeveloperSwitchReadsDvxOnce) {
    // The first call reads DVX and keeps its answer; changing the variable to "0" afterwards does
    // not change the result.
    ASSERT_TRUE(SetEnvironmentVariableA("DVX", "739"));
    EXPECT_TRUE(DeveloperSwitch());
    SetEnvironmentVariableA("DVX", "0");
    EXPECT_TRUE(DeveloperSwitch());
    // A null value removes the variable from the environment.
    SetEnvironmentVariableA("DVX", nullptr);
}

}  // namespace
