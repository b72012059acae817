/*
 * Tests the language loader. Each test gets a scratch folder with an empty LANG subfolder and
 * writes INI-style .lng files into it. It then calls LoadLanguageFrom (which picks a file from the
 * script's SET_LANG_FLAG and SET_LANG_NAMES) or LoadLanguageNamed (which takes one file by name).
 * Finally it checks LangText lookups, LangCharset and the path and charset lines the loader prints
 * to std::cout. SetUp reloads the built-in resource first, so state left by an earlier test cannot
 * leak into the next.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <sstream>

#include "MsgBox.h"
#include "SLang.h"
#include "SScript.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

// Collects what the code under test writes to the debug channel (std::cout).
class DebugLines {
public:
    // lines_ is declared before previous_, so it is already built when its buffer is handed to
    // std::cout here. The destructor must put the old buffer back before lines_ is destroyed, or
    // later output would go to a dead stream.
    DebugLines() : previous_(std::cout.rdbuf(lines_.rdbuf())) {}
    ~DebugLines() { std::cout.rdbuf(previous_); }
    std::string Text() const { return lines_.str(); }

private:
    std::ostringstream lines_;
    std::streambuf* previous_;
};

TScript ScriptWith(const std::string& text) {
    TScript script;
    script.LoadText(text);
    return script;
}

// Builds a minimal file, e.g. LangFile(7, "x") gives
// "[General]\r\nLangID=7\r\nCharset=0\r\n[Buttons]\r\nNext=x\r\n". Charset defaults to 0.
std::string LangFile(int langId, const std::string& next, int charset = 0) {
    return "[General]\r\nLangID=" + std::to_string(langId) + "\r\nCharset=" +
           std::to_string(charset) + "\r\n[Buttons]\r\nNext=" + next + "\r\n";
}

// A language other than the user's.
int OtherLangId() { return UserLangId() == 7 ? 12 : 7; }

class SLang : public testing::Test {
protected:
    // The loader keeps global state, so the built-in text is restored before every test. A failed
    // folder creation aborts the test before any file is written.
    void SetUp() override {
        LoadBuiltInLanguage();
        ASSERT_TRUE(CreateDirectoryA((dir / "LANG").c_str(), nullptr));
    }
    // Writes a language file into the LANG folder.
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(testsupport::WriteFileBytes(dir / ("LANG\\" + name + ".lng"), text));
    }
    testsupport::ScratchDir dir;
};

// Section and key lookups ignore case. The third argument of LangText is a default that the test
// expects back for a key the built-in text is not expected to supply.
TEST_F(SLang, BuiltInEnglishComesFromTheResource) {
    LoadLanguageFrom(ScriptWith(""), dir.Path());  // no language file
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangText("buttons", "BACK"), "< &Back");
    EXPECT_EQ(LangText("Welcome", "s1"),
              "Welcome to <b>PROG_NAME</b> Setup program. This program will install "
              "<b>PROG_NAME</b> on your computer.<p><p>");
    EXPECT_EQ(LangText("UserInfo", "s22"), "Please enter Company Name!");
    EXPECT_EQ(LangText("UnInstall", "Label6"), "Program registry entries...");
    EXPECT_EQ(LangText("General", "LangID"), "9");
    EXPECT_EQ(LangText("Buttons", "Help", "&Help"), "&Help");
    EXPECT_EQ(LangCharset(), 0);
}

// Without SET_LANG_FLAG(2), the default flag of 1 leaves the name list unused: no file is read and
// nothing is traced.
TEST_F(SLang, NoLanguageFileUnlessTheScriptAsks) {
    Write("German", LangFile(UserLangId(), "&Weiter >", 161));
    DebugLines trace;
    LoadLanguageFrom(ScriptWith("SET_LANG_NAMES(|German|)"), dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_EQ(trace.Text(), "");
}

// "Missing" has no file and is skipped. "First" has the wrong LangID. "Second" matches the user's
// language and wins over English.lng. The trace prints the chosen path, then the charset, each on
// its own line.
TEST_F(SLang, ChoosesTheFileOfTheUsersLanguage) {
    Write("First", LangFile(OtherLangId(), "first"));
    Write("Second", LangFile(UserLangId(), "second", 177));
    Write("English", LangFile(9, "english"));
    DebugLines trace;
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|Missing|First|Second|)"),
                     dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "second");
    EXPECT_EQ(LangCharset(), 177);
    EXPECT_TRUE(IsRightToLeftCharset(LangCharset()));
    EXPECT_EQ(trace.Text(), dir.Path() + "\\LANG\\Second.lng\n177\n");
}

// When no candidate matches, English.lng is used. Its section and key names are matched without
// regard to case, and any key it lacks falls through to the built-in text or the given default.
TEST_F(SLang, FallsBackToEnglishLng) {
    Write("German", LangFile(OtherLangId(), "&Weiter >"));
    Write("English", "[general]\r\nlangid=9\r\n[BUTTONS]\r\nBack=back from file\r\n");
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|German|French|)"),
                     dir.Path());
    EXPECT_EQ(LangText("Buttons", "Back"), "back from file");
    // A key the file lacks still shows the built-in text.
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangText("Buttons", "Next", "given"), "given");
}

// With only one name listed, its LangID is not compared with the user's.
TEST_F(SLang, SingleCandidateIsTakenWhateverItsLangId) {
    Write("Hebrew", LangFile(OtherLangId(), "hebrew", 177));
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|Hebrew|)"), dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "hebrew");
    EXPECT_EQ(LangCharset(), 177);
}

// A listed file that does not exist is still traced with charset 0, and the built-in English stays
// in force.
TEST_F(SLang, MissingChosenFileShowsEnglish) {
    DebugLines trace;
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|Klingon|)"), dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_EQ(trace.Text(), dir.Path() + "\\LANG\\Klingon.lng\n0\n");
}

// Several candidates with none matching and no English.lng leave the built-in text and charset 0.
TEST_F(SLang, NoMatchAndNoEnglishLoadsNothing) {
    Write("First", LangFile(OtherLangId(), "first", 178));
    Write("Second", LangFile(OtherLangId(), "second", 178));
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|First|Second|)"), dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangCharset(), 0);
}

// With no LANG folder, the .lng file is looked up beside the program itself. The folder path is
// given here with a trailing backslash.
TEST_F(SLang, ProgramFolderServesWhenThereIsNoLangFolder) {
    ASSERT_TRUE(RemoveDirectoryA((dir / "LANG").c_str()));
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "Only.lng", LangFile(OtherLangId(), "beside")));
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|Only|)"), dir.Path() + "\\");
    EXPECT_EQ(LangText("Buttons", "Next"), "beside");
}

TEST_F(SLang, ReloadingReleasesTheEarlierFile) {
    Write("Hebrew", LangFile(OtherLangId(), "hebrew", 177));
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(2)\nSET_LANG_NAMES(|Hebrew|)"), dir.Path());
    // Flag 1 asks for no file, so the earlier Hebrew text and charset must be dropped.
    LoadLanguageFrom(ScriptWith("SET_LANG_FLAG(1)"), dir.Path());
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangCharset(), 0);
}

// /LANG: the file of that name whatever the script and the user's language say; English needs
// no file, any other name does.
TEST_F(SLang, ANamedLanguageIsLoadedOrRefused) {
    Write("German", LangFile(OtherLangId(), "&Weiter >", 161));
    EXPECT_TRUE(LoadLanguageNamed("German", dir.Path()));
    EXPECT_EQ(LangText("Buttons", "Next"), "&Weiter >");
    EXPECT_EQ(LangCharset(), 161);

    // A missing file makes LoadLanguageNamed return false and revert to built-in English.
    // LanguageFileOf still reports the path it looked for.
    EXPECT_FALSE(LoadLanguageNamed("French", dir.Path()));
    EXPECT_EQ(LanguageFileOf("French", dir.Path()), dir / "LANG\\French.lng");
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    EXPECT_EQ(LangCharset(), 0);

    // English succeeds without a file, whatever the case of the name, but an English.lng that
    // exists is loaded.
    EXPECT_TRUE(LoadLanguageNamed("english", dir.Path()));
    EXPECT_EQ(LangText("Buttons", "Next"), "&Next >");
    Write("English", LangFile(9, "English file"));
    EXPECT_TRUE(LoadLanguageNamed("English", dir.Path()));
    EXPECT_EQ(LangText("Buttons", "Next"), "English file");
}

}  // namespace
