/*
 * Tests the shortcut item helpers. They build and parse the comma-separated text of a shortcut
 * item, and check whether a link target is usable. They also list the folder levels a link needs
 * under a programs folder and choose the uninstall records for a created shortcut. Expand replaces
 * one placeholder with a fixed path, so the expected values show which fields went through it.
 */
#include "ShortcutItems.h"

#include <gtest/gtest.h>

#include "Utils.h"

using namespace installer;
using namespace setup;

namespace {

using Lines = std::vector<std::string>;

// Stands in for the folder macros: a marker shows which fields went through it.
std::string Expand(const std::string& text) {
    return ReplaceAll(text, "<Application Folder>", "C:\\Prog\\App\\");
}

// The item has eight fields; the third, the folder, is left empty and the seven inputs fill the
// rest in order.
TEST(ShortcutItems, MainItemHasAnEmptyFolderField) {
    EXPECT_EQ(MainLinkItemText("App", "<Application Folder>App.exe", "/x", "<Application Folder>",
                               "Minimized", "<Application Folder>App.ico", "2"),
              "App,<Application Folder>App.exe,,/x,<Application Folder>,Minimized,"
              "<Application Folder>App.ico,2");
}

TEST(ShortcutItems, FieldsOfAnItem) {
    // Name, target, arguments, working folder and icon file are expanded. The folder field is
    // joined under the script's folder, and the working folder loses its trailing backslash.
    // "Maximized" gives show 3, and the last field is the icon index.
    const TLinkItem link = ParseLinkItem(
        "Help,<Application Folder>Help.chm,Docs,<Application Folder>a.txt,<Application Folder>,"
        "Maximized,<Application Folder>h.ico,3",
        Expand, "Acme\\Suite", "Acme");
    EXPECT_EQ(link.name, "Help");
    EXPECT_EQ(link.target, "C:\\Prog\\App\\Help.chm");
    EXPECT_EQ(link.folder, "Acme\\Suite\\Docs");
    EXPECT_EQ(link.arguments, "C:\\Prog\\App\\a.txt");
    EXPECT_EQ(link.workDir, "C:\\Prog\\App");
    EXPECT_EQ(link.show, 3);
    EXPECT_EQ(link.iconFile, "C:\\Prog\\App\\h.ico");
    EXPECT_EQ(link.iconIndex, 3);
}

TEST(ShortcutItems, FolderRuleWindowStateAndIconIndex) {
    struct Case {
        const char* item;
        const char* folder;
        int show;
        int iconIndex;
    } cases[] = {
        {"A,t,\\Tools,,,,,", "Tools", 1, 0},
        {"A,t,,,,Minimized,,x", "Acme\\Suite", 7, 0},
        {"A,t,acme,,,maximized,,", "Acme\\Suite", 1, 0},  // the script's folder in other case
        {"A,t,Tools,,,Normal Window,, 5 ", "Acme\\Suite\\Tools", 1, 5},
        {"A,t,Tools\\More,,,Maximized ,,-1", "Acme\\Suite\\Tools\\More", 1, -1},
        {"A", "Acme\\Suite", 1, 0},
    };
    for (const Case& c : cases) {
        const TLinkItem link = ParseLinkItem(c.item, Expand, "Acme\\Suite", "ACME");
        EXPECT_EQ(link.folder, c.folder) << c.item;
        EXPECT_EQ(link.show, c.show) << c.item;
        EXPECT_EQ(link.iconIndex, c.iconIndex) << c.item;
    }
}

TEST(ShortcutItems, ValidTargets) {
    Lines asked;
    // The callback records every path it is asked about and reports only one file as present.
    auto exists = [&asked](const std::string& path) {
        asked.push_back(path);
        return path == "C:\\App\\App.exe";
    };
    struct Case {
        const char* target;
        bool valid;
    } cases[] = {
        {"C:\\App\\App.exe", true}, {"C:\\App\\Gone.exe", false}, {"http://x.example", true},
        {"HTTP://x.example", true}, {"ftp:x", true},              {"www.x.example", true},
        {"mailto:a@x.example", true}, {"Mailto:a@x.example", true}, {"C:\\www.x", false},
        {"https//x", false},        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidLinkTarget(c.target, exists), c.valid) << c.target;
    // Addresses and an empty target are told without asking the disk.
    EXPECT_EQ(asked, (Lines{"C:\\App\\App.exe", "C:\\App\\Gone.exe", "C:\\www.x", "https//x"}));
    // With no callback, even the path that exists above is not valid.
    EXPECT_FALSE(IsValidLinkTarget("C:\\App\\App.exe", nullptr));
}

TEST(ShortcutItems, FoldersOfALinkLevelByLevel) {
    const std::string programs = "C:\\Menu\\Programs";
    // Slashes and backslashes both split levels, and each level is the programs path joined with
    // the parts so far.
    EXPECT_EQ(LinkFolderPaths(programs, "Acme/Suite\\Docs"),
              (Lines{programs + "\\Acme", programs + "\\Acme\\Suite",
                     programs + "\\Acme\\Suite\\Docs"}));
    // Windows makes the folder without the blank.
    EXPECT_EQ(LinkFolderPaths(programs, " Acme\\Suite "),
              (Lines{programs + "\\Acme", programs + "\\Acme\\Suite"}));
    // A folder of only separators or nothing, or an empty programs path, gives no levels.
    EXPECT_EQ(LinkFolderPaths(programs, "\\"), Lines{});
    EXPECT_EQ(LinkFolderPaths(programs, ""), Lines{});
    EXPECT_EQ(LinkFolderPaths("", "Acme"), Lines{});
}

TEST(ShortcutItems, RecordsOfAShortcut) {
    const std::string p = "C:\\Menu\\Programs\\";
    const Lines acmeSuite = {p + "Acme", p + "Acme\\Suite"};
    struct Case {
        const char* label;
        std::string result;
        Lines folders;
        size_t existed;   // levels there before the run
        Lines records;
    } cases[] = {
        {"FolderDirectlyInPrograms", p + "Tools", {p + "Tools"}, 0,
         {"FORCE_REMOVE_FOLDER(" + p + "Tools)"}},
        {"TwoLevels", p + "Acme\\Suite", acmeSuite, 0,
         {"FORCE_REMOVE_FOLDER(" + p + "Acme\\Suite)", "REMOVE_FOLDER(" + p + "Acme)"}},
        {"ThreeLevels", p + "Acme\\Suite\\Docs",
         {p + "Acme", p + "Acme\\Suite", p + "Acme\\Suite\\Docs"}, 0,
         {"FORCE_REMOVE_FOLDER(" + p + "Acme\\Suite\\Docs)", "REMOVE_FOLDER(" + p + "Acme\\Suite)",
          "REMOVE_FOLDER(" + p + "Acme)"}},
        // The company's folder was there: that it stays is no failure of the uninstall.
        {"ParentThatExistedBefore", p + "Acme\\Suite", acmeSuite, 1,
         {"FORCE_REMOVE_FOLDER(" + p + "Acme\\Suite)", "REMOVE_FOLDER(" + p + "Acme)",
          "AVOID_ERR_REMOVE_DIR(" + p + "Acme)"}},
        // Another product's folder keeps its other shortcuts: only this link goes, and the
        // folder when it is left empty.
        {"FolderThatExistedBefore", p + "Acme\\Suite", acmeSuite, 2,
         {"REMOVE_FILE(" + p + "Acme\\Suite\\App.lnk)", "REMOVE_FOLDER(" + p + "Acme\\Suite)",
          "REMOVE_FOLDER(" + p + "Acme)", "AVOID_ERR_REMOVE_DIR(" + p + "Acme\\Suite)"}},
        // A file result in a sub-folder (an Internet shortcut, "Check for New Update") takes
        // its folders with it like any other link.
        {"UrlInASubFolder", p + "Acme\\Web\\Site.url", {p + "Acme", p + "Acme\\Web"}, 0,
         {"REMOVE_FILE(" + p + "Acme\\Web\\Site.url)", "FORCE_REMOVE_FOLDER(" + p + "Acme\\Web)",
          "REMOVE_FOLDER(" + p + "Acme)"}},
        {"LinkFileInAFolderThatExisted", p + "Acme\\Check for New Update.lnk", {p + "Acme"}, 1,
         {"REMOVE_FILE(" + p + "Acme\\Check for New Update.lnk)", "REMOVE_FOLDER(" + p + "Acme)",
          "AVOID_ERR_REMOVE_DIR(" + p + "Acme)"}},
        {"UrlAnyCaseWithoutFolder", p + "Site.URL", {}, 0, {"REMOVE_FILE(" + p + "Site.URL)"}},
        {"NoFolder", p + "Acme", {}, 0, {}},
        {"NothingCreated", "", {p + "Acme"}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutRecords(c.result, c.folders, "App", c.existed), c.records) << c.label;
}

}  // namespace
