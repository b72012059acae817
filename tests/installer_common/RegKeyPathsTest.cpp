/*
 * Checks the string builders that turn product names, program paths and version parts into
 * registry key paths, the rule that decides whether an ARP cache entry is written, and the path a
 * shortcut records so it can be removed later. Each expectation compares a returned string or
 * boolean with a literal.
 */
#include "RegKeyPaths.h"

#include <gtest/gtest.h>

using namespace installer;

namespace {

TEST(RegKeyPaths, RegistrationKeys) {
    const std::string cv = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion";
    EXPECT_EQ(UninstallEntryKey("Demo"), cv + "\\UnInstall\\Demo");
    EXPECT_EQ(ArpCacheKey("Demo"), cv + "\\App Management\\ARPCache\\Demo");
    // Only the file name of the program goes into the key, so "C:\App\demo.exe" ends in "App
    // Paths\demo.exe"; an empty program path gives an empty key rather than the bare App Paths
    // key.
    EXPECT_EQ(AppPathKey("C:\\App\\demo.exe"), cv + "\\App Paths\\demo.exe");
    EXPECT_EQ(AppPathKey(""), "");
    // The version is left out of the application key, yet an empty version still makes the whole
    // result empty.
    EXPECT_EQ(ApplicationKey("Acme", "Demo", "1.0"), "HKEY_LOCAL_MACHINE\\Software\\Acme\\Demo");
    EXPECT_EQ(ApplicationKey("Acme", "Demo", ""), "");
    // Backslashes at either end of each part are dropped before joining, so the three parts meet
    // with single separators.
    EXPECT_EQ(UserInfoKey("Acme\\", "\\Demo", "1.0\\"),
              "HKEY_LOCAL_MACHINE\\Software\\Acme\\Demo\\1.0");
    EXPECT_EQ(UserInfoKey("", "Demo", "1.0"), "");
}

TEST(RegKeyPaths, ArpCacheOnlyOnLaterSystems) {
    // Among these labels only "XP" allows the cache entry, and then only with a non-empty
    // executable and a size above zero.
    EXPECT_FALSE(WritesArpCache("98", "Demo", "C:\\d.exe", 10));
    EXPECT_FALSE(WritesArpCache("NT", "Demo", "C:\\d.exe", 10));
    EXPECT_TRUE(WritesArpCache("XP", "Demo", "C:\\d.exe", 10));
    EXPECT_FALSE(WritesArpCache("XP", "Demo", "", 10));
    EXPECT_FALSE(WritesArpCache("XP", "Demo", "C:\\d.exe", 0));
}

TEST(RegKeyPaths, WhatAShortcutLeavesToRemove) {
    struct Case {
        int kind;
        const char* sub;
        const char* name;
        const char* target;
        const char* recorded;
    } cases[] = {
        {kDoriPrograms, "", "App", "C:\\a.exe", "P\\App.lnk"},
        {kDoriPrograms, " \\Tools ", "App", "C:\\a.exe", "P\\Tools"},
        {kDoriPrograms, "Acme\\Suite", "App", "C:\\a.exe", "P\\Acme\\Suite"},
        {kDoriPrograms, "Acme", "Check for New Update", "C:\\u.exe", "P\\Acme\\Check for New Update.lnk"},
        {kDoriPrograms, "Acme", "Site", "www.acme.com", "P\\Acme\\Site.url"},
        {kDoriDesktop, "Acme", "App", "C:\\a.exe", "P\\Acme\\App.lnk"},
        {kDoriSendTo, "Acme", "App", "C:\\a.exe", "P\\Acme"},
    };
    for (const Case& c : cases) {
        // For the Programs kind, a non-empty sub-folder is trimmed of blanks and its leading
        // backslash (" \Tools " gives "P\Tools") and recorded as a folder. The update-check
        // shortcut and a web target are recorded as the file itself, with .lnk or .url. Desktop
        // records the file and SendTo records the folder.
        EXPECT_EQ(DoriRecordedPath(c.kind, "P", c.sub, c.name, c.target), c.recorded) << c.sub;
    }
    // With an empty base folder nothing is recorded.
    EXPECT_EQ(DoriRecordedPath(kDoriDesktop, "", "", "App", "C:\\a.exe"), "");
}

}  // namespace
