#include "PackageCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BuiltInText.h"
#include "scratch_dir.h"

namespace {

using testsupport::ScratchDir;

// Writes the package's files; a name with "/" makes its folders.
void WritePackage(const ScratchDir& dir, const std::string& script,
                  const std::vector<std::pair<std::string, std::string>>& files) {
    // The checker reads the script from Setup.txt at the package root.
    ASSERT_TRUE(testsupport::WriteFileBytes(dir / "Setup.txt", script));
    for (const auto& file : files) {
        const std::filesystem::path path = std::filesystem::path(dir.Path()) / file.first;
        // A name such as "LANG/German.lng" needs its folder made; for a plain name the parent is
        // the scratch folder itself, which already exists.
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(testsupport::WriteFileBytes(path.string(), file.second));
    }
}

// Each line is ended by CR LF, the last one included, as the packages' scripts are written.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Lines every case starts with; the files they name are in every package.
const std::vector<std::string> kHead = {
    "SET_PROG_NAME(Demo)",
    "SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)",
    "SET_GROUP_DATA(Program|1|1|1|1|The program|1)",
    "SET_SUB_DIR(<Application Folder>)",
    "SET_COPY_FILES(Demo.exe)",
};

// line is the 1-based script line the finding is reported on.
struct Expected {
    int line;
    Severity severity;
    const char* code;
};

struct Case {
    const char* label;
    std::vector<std::string> lines;    // after kHead (line 6 on) unless `whole`
    std::vector<std::pair<std::string, std::string>> extraFiles;
    std::vector<Expected> expected;    // exactly these findings
    bool whole = false;                // the lines are the whole script
};

// Used as the failure message, so a mismatch shows every finding the checker made.
std::string Describe(const std::vector<TFinding>& findings) {
    std::string text;
    for (const TFinding& f : findings)
        text += std::to_string(f.line) + " " + f.code + ": " + f.text + "\n";
    return text;
}

TEST(PackageCheck, OneFindingPerPackage) {
    // This language file holds only a few keys, so the language cases expect
    // language-keys-missing.
    const std::string german =
        "[General]\r\nLangID=7\r\nCharset=0\r\n[Buttons]\r\nNext=&Weiter >\r\n";
    const Case cases[] = {
        {"CleanPackage", {"SET_CREATE_UNINSTALL"}, {{"UnInstall.exe", "MZ"}}, {}},
        {"UnrecognizedCommand", {"SET_PROG_NAMEX(Demo)"}, {}, {{6, Severity::Error, "unknown-command"}}},
        {"FilesBeforeAnyGroup",
         {"SET_SUB_DIR(<Application Folder>)", "SET_COPY_FILES(Demo.exe)", "SET_GROUP_DATA(A|1|1|1|1|a|1)"},
         {}, {{2, Severity::Error, "files-before-group"}}, true},
        {"MissingCopiedFile", {"SET_COPY_FILES(Demo.exe|Help\\missing.htm)"}, {},
         {{6, Severity::Error, "missing-file"}}},
        {"CopiedFileFoundIgnoringCaseWithFlags", {"SET_COPY_FILES(16*pages\\INDEX.htm|*Lib.dll)"},
         {{"Pages/index.htm", "x"}, {"lib.DLL", "x"}}, {}},
        {"DirectoryOnlyRecord", {"SET_SUB_DIR(<Application Folder>Logs)", "SET_COPY_FILES(*)"},
         {}, {}},
        {"MissingLicense", {"SET_LICENSE_FILE_NAME(License.txt)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingReadme", {"SET_README_FILE_NAME(ReadMe.rtf)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingReadme2", {"SET_README_FILE_NAME_2(After.txt)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingDialogBitmap", {"SET_DIALOG_BITMAP_FILE_NAME(Side.bmp)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingDialogImage", {"SET_DIALOG_IMAGE(Welcome=Hello.bmp)", "SET_DIALOG_IMAGE(Complete=)"},
         {}, {{6, Severity::Warning, "missing-file"}}},
        {"MissingBackgroundBitmap", {"SET_BG_BITMAP_FILE_NAME(Back.bmp)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingBillboard", {"SET_BILLBOARD_DATA(|0|)", "SET_BILLBOARD_FILE(Board1.bmp)"}, {},
         {{7, Severity::Warning, "missing-file"}}},
        {"BillboardRecordFirstInTheFileList",
         {"SET_BILLBOARD_FILE(|1||||||||||||||||||2|)", "SET_BILLBOARD_FILE(Board1.bmp)"},
         {{"Board1.bmp", "x"}}, {}},
        {"FirstBillboardFileReadAsTheRecord",
         {"SET_BILLBOARD_FILE(Board1.bmp)", "SET_BILLBOARD_FILE(Board2.bmp)"},
         {{"Board1.bmp", "x"}, {"Board2.bmp", "x"}},
         {{6, Severity::Warning, "billboard-file-as-record"}}},
        {"MissingExecutionLibrary", {"SET_EXECUTION_DLL_NAME(Steps.dll)"}, {},
         {{6, Severity::Error, "missing-file"}}},
        {"ExecutionLibraryWithAFolderPart", {"SET_EXECUTION_DLL_NAME(lib\\Steps.dll)"},
         {{"Steps.dll", "MZ"}}, {{6, Severity::Warning, "library-folder-part"}}},
        {"MissingDeliveryFile", {"SET_DELIVERY_FILES(|Here.txt|Gone.txt|)"}, {{"Here.txt", "x"}},
         {{6, Severity::Error, "missing-file"}}},
        {"MissingUpdater", {"SET_AUTO_UPDATE_EXE_FILE_NAME(Update.exe)"}, {},
         {{6, Severity::Warning, "missing-file"}}},
        {"MissingUninstaller", {"SET_CREATE_UNINSTALL"}, {},
         {{6, Severity::Error, "missing-uninstaller"}}},
        {"UnknownPage", {"SET_DIALOGS(WelcomeDlg,LicenceDlg,CopyFilesDlg)"}, {},
         {{6, Severity::Error, "unknown-page"}}},
        {"NoCopyPage", {"SET_DIALOGS(WelcomeDlg,CompleteDlg)"}, {},
         {{6, Severity::Error, "no-copy-page"}}},
        {"CopyPageWithABlankAndUnderItsOtherName", {"SET_DIALOGS(WelcomeDlg, copyfilesdlghide )"},
         {}, {}},
        {"CustomDlgInLowerCase",
         {"SET_DIALOGS(SetupTypeDlg,customdlg,CopyFilesDlg)"}, {},
         {{6, Severity::Warning, "customdlg-case"}}},
        {"SetupTypePageWithoutGroups",
         {"SET_PROG_NAME(Demo)", "SET_DIALOGS(SetupTypeDlg,CopyFilesDlg)"}, {},
         {{2, Severity::Warning, "setup-type-without-groups"}}, true},
        {"BlankInAllowedSystems", {"SET_ALLOWED_OS(XP, 2000)"}, {},
         {{6, Severity::Error, "allowed-os-blank"}}},
        {"OverwriteFlagOutOfRange", {"SET_OVERWRITE_FLAG(5)"}, {},
         {{6, Severity::Warning, "overwrite-flag-range"}}},
        {"GlobalOverwriteFlagZero", {"SET_GLOBAL_OVERWRITE_FLAG(0)"}, {},
         {{6, Severity::Warning, "overwrite-flag-range"}}},
        {"SemicolonCutsTheArgument", {"SET_COMPANY_URL(http://a.com/x;y)"}, {},
         {{6, Severity::Error, "semicolon-cuts-argument"}}},
        {"SemicolonCommentIsFine", {"SET_COMPANY_URL(http://a.com/x;y); a comment"}, {}, {}},
        {"UnterminatedBlockComment", {"/* the old settings", "SET_PROG_NAME(Old)"}, {},
         {{6, Severity::Error, "unterminated-comment"}}},
        {"BlockCommentOverLinesKeepsNumbers",
         {"/* one", "two */ SET_PROG_NAMEX(Demo)"}, {},
         {{7, Severity::Error, "unknown-command"}}},
        {"UnknownPathMacro", {"SET_TARGET_DIR(<ProgramFiles>\\Demo)"}, {},
         {{6, Severity::Error, "unknown-path-macro"}}},
        {"KnownPathMacrosIgnoringCase", {"SET_TARGET_DIR(<programfilesdir>\\Demo)",
                                         "SET_FORCE_REMOVE_ABSOLUTE_DIR(<TARGET_DIR>\\Temp)"},
         {}, {}},
        {"LanguageWithoutItsFile", {"SET_LANG_FLAG(2)", "SET_LANG_NAMES(|German|French|)"},
         {{"LANG/German.lng", german}}, {{7, Severity::Warning, "language-keys-missing"},
                                          {7, Severity::Error, "missing-language-file"}}},
        {"LanguageLackingKeys", {"SET_LANG_FLAG(2)", "SET_LANG_NAMES(|German|)"},
         {{"LANG/german.LNG", german}}, {{7, Severity::Warning, "language-keys-missing"}}},
    };
    // ScratchDir names its folder after the test, not the case, so every iteration reuses one
    // path. The destructor at the end of the loop body empties it, and the constructor also clears
    // anything left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchDir dir;
        // A `whole` case starts from its own lines; every other case starts from kHead and has its
        // lines appended.
        std::vector<std::string> lines = c.whole ? c.lines : kHead;
        if (!c.whole) lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        auto files = c.extraFiles;
        // Added after the case's files, so a case cannot leave Demo.exe out.
        files.push_back({"Demo.exe", "MZ"});
        WritePackage(dir, Lines(lines), files);
        TCheckedPackage checked;
        ASSERT_TRUE(CheckPackage(TPackageDir(dir.Path()), BuiltInLanguageText(), checked));
        // Asserting the count first keeps the indexed comparisons below in range.
        ASSERT_EQ(checked.findings.size(), c.expected.size()) << Describe(checked.findings);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(checked.findings[i].line, c.expected[i].line) << Describe(checked.findings);
            EXPECT_EQ(checked.findings[i].severity, c.expected[i].severity);
            EXPECT_EQ(checked.findings[i].code, c.expected[i].code);
            // Every finding must carry text, whatever its code.
            EXPECT_FALSE(checked.findings[i].text.empty());
        }
    }
}

TEST(PackageCheck, UnrecognizedCommandCarriesSetupsMessage) {
    ScratchDir dir;
    WritePackage(dir, "SET_PROG_NAME(Demo)\r\n\r\n// note\r\nSET_FOO(1) ; why\r\n", {});
    TCheckedPackage checked;
    ASSERT_TRUE(CheckPackage(TPackageDir(dir.Path()), BuiltInLanguageText(), checked));
    ASSERT_EQ(checked.findings.size(), 1u);
    EXPECT_EQ(checked.findings[0].line, 4);
    // The expected text has the "; why" comment gone from the shown command.
    EXPECT_NE(checked.findings[0].text.find("Setup shows: SET_FOO(1)  / Unrecognized command in Script file"),
              std::string::npos)
        << checked.findings[0].text;
}

TEST(PackageCheck, UnreadablePackage) {
    ScratchDir dir;
    TCheckedPackage checked;
    // Both calls must fail: the first names a folder that does not exist, the second an empty
    // folder with no Setup.txt.
    EXPECT_FALSE(CheckPackage(TPackageDir(dir / "none"), BuiltInLanguageText(), checked));
    EXPECT_FALSE(CheckPackage(TPackageDir(dir.Path()), BuiltInLanguageText(), checked));
}

}  // namespace
