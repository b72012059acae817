// Shortcuts created where the shell folders point.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "OpsFixtures.h"
#include "RegOp.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

using opstest::ShellFolderOverride;

// Fields read back from a link file; loaded stays false when the file could not be read.
struct LinkData {
    bool loaded = false;
    std::string path, arguments, workDir, iconFile;
    int iconIndex = -1;
};

// Reads a link through the shell's link object and sets COM up and down around each read, so
// callers need no COM setup of their own.
LinkData ReadLink(const std::string& file) {
    LinkData data;
    CoInitialize(nullptr);
    IShellLinkA* link = nullptr;
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        // Each byte is widened as is for the Unicode Load call.
        std::wstring wide(file.begin(), file.end());
        if (SUCCEEDED(persist->Load(wide.c_str(), STGM_READ))) {
            // One buffer serves every field, and each call overwrites it before its text is copied
            // out.
            char text[MAX_PATH] = {};
            // SLGP_RAWPATH returns the target as stored, without expanding environment variables.
            link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
            data.path = text;
            link->GetArguments(text, MAX_PATH);
            data.arguments = text;
            link->GetWorkingDirectory(text, MAX_PATH);
            data.workDir = text;
            link->GetIconLocation(text, MAX_PATH, &data.iconIndex);
            data.iconFile = text;
            data.loaded = true;
        }
    }
    // Released whether or not the load worked; either pointer may be null after a failed step.
    if (persist) persist->Release();
    if (link) link->Release();
    CoUninitialize();
    return data;
}

bool FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // A folder at the path does not count.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class RegDoriTest : public ::testing::Test {
protected:
    testsupport::ScratchDir scratch_;
    // Records the calls made through the interaction layer, such as message boxes.
    ui::ScriptedInteraction script_;
};

TEST_F(RegDoriTest, LinkInAProgramsSubFolderReturnsTheFolder) {
    // Points the per-user Programs shell folder at the scratch folder for this scope.
    ShellFolderOverride programs(HKEY_CURRENT_USER, "Programs", scratch_ / "Programs");
    std::string target = scratch_ / "app.exe";
    // Blanks and the leading backslash of the sub folder are dropped, giving Programs\Tools. For
    // this link the folder, not the file, is returned.
    std::string result = CreateDori(kDoriPrograms, " \\Tools ", false, "Readme", target, "/r",
                                    scratch_.Path(), target, 2, SW_SHOWMAXIMIZED);
    EXPECT_EQ(result, scratch_ / "Programs\\Tools");
    std::string link = scratch_ / "Programs\\Tools\\Readme.lnk";
    ASSERT_TRUE(FileExists(link));
    LinkData data = ReadLink(link);
    ASSERT_TRUE(data.loaded);
    EXPECT_EQ(data.path, target);
    EXPECT_EQ(data.arguments, "/r");
    EXPECT_EQ(data.workDir, scratch_.Path());
    EXPECT_EQ(data.iconFile, target);
    EXPECT_EQ(data.iconIndex, 2);
    // The show command as the link file holds it (Wine's link object does not read it back).
    std::string bytes = testsupport::ReadFileBytes(link);
    // The file must be long enough to hold the byte read below.
    ASSERT_GE(bytes.size(), 64u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[60]), SW_SHOWMAXIMIZED);
    // No message was shown.
    EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(RegDoriTest, WhichLinksAreReturnedAsFiles) {
    ShellFolderOverride desktop(HKEY_CURRENT_USER, "Desktop", scratch_ / "Desktop");
    ShellFolderOverride programs(HKEY_CURRENT_USER, "Programs", scratch_ / "Programs");
    ShellFolderOverride sendTo(HKEY_CURRENT_USER, "Sendto", scratch_ / "SendTo");
    const struct {
        int kind;
        const char* sub;
        const char* name;
        const char* expected;
    } cases[] = {{kDoriDesktop, "Tools", "Readme", "Desktop\\Tools\\Readme.lnk"},
                 {kDoriPrograms, "", "Korvan", "Programs\\Korvan.lnk"},
                 {kDoriPrograms, "Korvan", "Check for New Update now",
                  "Programs\\Korvan\\Check for New Update now.lnk"},
                 {kDoriSendTo, "Korvan", "Send", "SendTo\\Korvan"}};
    // What comes back depends on kind and name. A Programs link named Readme gives its folder in
    // the first test, these Programs and Desktop links give the link file, and a SendTo entry
    // gives its folder.
    for (const auto& c : cases) {
        std::string result = CreateDori(c.kind, c.sub, false, c.name, scratch_ / "app.exe", "", "",
                                        "", 0, SW_SHOWNORMAL);
        EXPECT_EQ(result, scratch_ / c.expected) << c.name;
    }
}

TEST_F(RegDoriTest, WebAddressesBecomeInternetShortcutsWhateverTheKind) {
    ShellFolderOverride startup(HKEY_CURRENT_USER, "Startup", scratch_ / "Startup");
    // An upper-case scheme is still recognised, and even the Startup kind gets a .url file.
    std::string result = CreateDori(kDoriStartup, "Korvan", false, "Home", "HTTP://korvan.example",
                                    "", "C:\\Work", "C:\\icons.dll", 3, SW_SHOWNORMAL);
    EXPECT_EQ(result, scratch_ / "Startup\\Korvan\\Home.url");
    // Icon file, icon index and working folder follow the URL in that order, each line ended by
    // CRLF; the arguments are not written.
    EXPECT_EQ(testsupport::ReadFileBytes(result),
              "[InternetShortcut]\r\nURL=HTTP://korvan.example\r\nIconFile=C:\\icons.dll\r\n"
              "IconIndex=3\r\nWorkingDirectory=C:\\Work\r\n");
    result = CreateDori(kDoriStartup, "", false, "Mail", "mailto:help@korvan.example", "", "", "",
                        0, SW_SHOWNORMAL);
    // With no icon or working folder, those lines are left out.
    EXPECT_EQ(testsupport::ReadFileBytes(result),
              "[InternetShortcut]\r\nURL=mailto:help@korvan.example\r\n");
}

TEST_F(RegDoriTest, AllUsersFallsBackToTheCommonValue) {
    // Only the machine-wide Common Desktop is redirected, and the all-users flag makes the link go
    // there.
    ShellFolderOverride common(HKEY_LOCAL_MACHINE, "Common Desktop", scratch_ / "Public");
    std::string result = CreateDori(kDoriDesktop, "", true, "Korvan", scratch_ / "app.exe", "", "",
                                    "", 0, SW_SHOWNORMAL);
    EXPECT_EQ(result, scratch_ / "Public\\Korvan.lnk");
    EXPECT_TRUE(FileExists(result));
}

TEST_F(RegDoriTest, AFolderThatCannotBeCreatedIsReported) {
    ASSERT_TRUE(testsupport::WriteFileBytes(scratch_ / "file", "x"));
    // A file stands where the Programs folder should be, so the sub folder cannot be created.
    ShellFolderOverride programs(HKEY_CURRENT_USER, "Programs", scratch_ / "file");
    CreateDori(kDoriPrograms, "Sub", false, "Korvan", "C:\\app.exe", "", "", "", 0, SW_SHOWNORMAL);
    auto boxes = script_.CallsOf("MessageBox");
    // Exactly one error box, naming the failing function in its text.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_NE(boxes[0].text.find("Unable to create Dori Directory!"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("(RegOp.CreateDori)"), std::string::npos);
}

TEST_F(RegDoriTest, UnknownFolderCreatesNothing) {
    // A kind outside the known folders creates nothing and returns an empty string.
    EXPECT_EQ(CreateDori(9, "", false, "Korvan", "C:\\app.exe", "", "", "", 0, SW_SHOWNORMAL), "");
}

}  // namespace
