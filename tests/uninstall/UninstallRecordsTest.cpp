/*
 * Checks how uninstall record lines are written and read back. ParseRecordLine accepts a line that
 * begins, after leading blanks, with a case-sensitive keyword, and takes as argument the text
 * between the first '(' and the last ')'. RecordLine and RecordKeyword build such lines for each
 * of the kRecordKindCount kinds. ParseCommands must put each kind's argument, unsplit, into
 * exactly one list of TUninstallCommands, or into libraryName for the execution library.
 * RecordedFiles must collect the paths of file records, each once regardless of letter case.
 */
#include "UninstallRecords.h"

#include <gtest/gtest.h>

#include <set>

#include "UnScript.h"

using namespace installer;

namespace {

using Lines = std::vector<std::string>;
using CommandList = Lines TUninstallCommands::*;

// "b (copy).txt" shows the argument runs to the last ')', so parentheses inside a path survive;
// ")x(" has its ')' before its '(' and yields an empty argument, as does a bare keyword.
TEST(UninstallRecords, LinesAreReadByTheFirstKeywordTheyBeginWith) {
    struct Case {
        const char* line;
        bool record;
        RecordKind kind;
        const char* argument;
    } cases[] = {
        {"REMOVE_FILE(C:\\App\\a.txt);", true, RecordKind::RemoveFile, "C:\\App\\a.txt"},
        {" \tREMOVE_DIR(C:\\App) ", true, RecordKind::RemoveDir, "C:\\App"},
        {"REMOVE_FILE(C:\\b (copy).txt);", true, RecordKind::RemoveFile, "C:\\b (copy).txt"},
        {"REMOVE_FILE", true, RecordKind::RemoveFile, ""},
        {"REMOVE_FILE)x(", true, RecordKind::RemoveFile, ""},
        {"REMOVE_FILES(C:\\x)", true, RecordKind::RemoveFile, "C:\\x"},  // begins with it
        {"REMOVE_SHARED_FILE(s.dll)", true, RecordKind::RemoveSharedFile, "s.dll"},
        {"FORCE_REMOVE_FOLDER(C:\\M\\A)", true, RecordKind::ForceRemoveFolder, "C:\\M\\A"},
        {"SET_EXECUTION_DLL_NAME(x.dll);", true, RecordKind::ExecutionDll, "x.dll"},
        {"remove_file(C:\\a.txt)", false, RecordKind::RemoveFile, ""},  // case-sensitive
        {"X REMOVE_FILE(C:\\a.txt)", false, RecordKind::RemoveFile, ""},
        {"TargetDir=C:\\App", false, RecordKind::RemoveFile, ""},
        {"", false, RecordKind::RemoveFile, ""},
    };
    for (const Case& c : cases) {
        // kind and argument start at values no accepted case expects, so each check shows what the
        // parse itself wrote.
        RecordKind kind = RecordKind::ExecuteOp;
        std::string argument = "untouched";
        ASSERT_EQ(ParseRecordLine(c.line, kind, argument), c.record) << c.line;
        if (!c.record) continue;
        EXPECT_EQ(kind, c.kind) << c.line;
        EXPECT_EQ(argument, c.argument) << c.line;
    }
}

// Every kind round-trips through RecordLine with an argument that holds its own parentheses, and
// the set size proves no two kinds share a keyword; RecordLine adds no trailing semicolon.
TEST(UninstallRecords, KeywordsAreDistinctAndEachReadsBackAsItsOwnKind) {
    std::set<std::string> keywords;
    for (int i = 0; i < kRecordKindCount; ++i) {
        const auto kind = static_cast<RecordKind>(i);
        keywords.insert(RecordKeyword(kind));
        RecordKind read = RecordKind::ExecutionDll;
        std::string argument;
        ASSERT_TRUE(ParseRecordLine(RecordLine(kind, "a(b)c"), read, argument)) << i;
        EXPECT_EQ(read, kind) << RecordKeyword(kind);
        EXPECT_EQ(argument, "a(b)c") << RecordKeyword(kind);
    }
    EXPECT_EQ(keywords.size(), static_cast<size_t>(kRecordKindCount));
    EXPECT_EQ(RecordLine(RecordKind::RemoveFile, "C:\\a.txt"), "REMOVE_FILE(C:\\a.txt)");
}

// What Setup writes, UnInstall collects into the list of its kind with the argument whole.
TEST(UninstallRecords, EveryKindLandsInItsListOfTheUninstaller) {
    const struct {
        RecordKind kind;
        CommandList list;  // null: the library name
    } cases[] = {
        {RecordKind::ExecutionDll, nullptr},
        {RecordKind::RemoveSharedFile, &TUninstallCommands::sharedFiles},
        {RecordKind::RemoveReadOnlyFile, &TUninstallCommands::readOnlyFiles},
        {RecordKind::RemoveFile, &TUninstallCommands::files},
        {RecordKind::RemoveServiceFile, &TUninstallCommands::serviceFiles},
        {RecordKind::RemoveDir, &TUninstallCommands::directories},
        {RecordKind::ForceRemoveDir, &TUninstallCommands::forcedDirectories},
        {RecordKind::DontRemoveDir, &TUninstallCommands::protectedDirectories},
        {RecordKind::AvoidErrRemoveDir, &TUninstallCommands::toleratedDirectories},
        {RecordKind::RemoveFolder, &TUninstallCommands::folders},
        {RecordKind::ForceRemoveFolder, &TUninstallCommands::forcedFolders},
        {RecordKind::RemoveRegKey, &TUninstallCommands::registryKeys},
        {RecordKind::RegistryOp, &TUninstallCommands::registryItems},
        {RecordKind::IniFileOp, &TUninstallCommands::iniItems},
        {RecordKind::EnvironmentOp, &TUninstallCommands::environmentItems},
        {RecordKind::AssociationItem, &TUninstallCommands::associationItems},
        {RecordKind::OpenWithItem, &TUninstallCommands::openWithItems},
        {RecordKind::ExecuteOp, &TUninstallCommands::executeItems},
    };
    // A kind added to RecordKind without a row in this table stops the test here.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), static_cast<size_t>(kRecordKindCount));
    const CommandList allLists[] = {
        &TUninstallCommands::sharedFiles,       &TUninstallCommands::readOnlyFiles,
        &TUninstallCommands::files,             &TUninstallCommands::serviceFiles,
        &TUninstallCommands::directories,       &TUninstallCommands::forcedDirectories,
        &TUninstallCommands::protectedDirectories, &TUninstallCommands::toleratedDirectories,
        &TUninstallCommands::folders,           &TUninstallCommands::forcedFolders,
        &TUninstallCommands::registryKeys,      &TUninstallCommands::registryItems,
        &TUninstallCommands::iniItems,          &TUninstallCommands::environmentItems,
        &TUninstallCommands::associationItems,  &TUninstallCommands::openWithItems,
        &TUninstallCommands::executeItems,
    };
    // Commas, spaces, parentheses, '=' and '|' at both ends, so any splitting or trimming done by
    // ParseCommands would show up as a changed list entry.
    const std::string argument = ",C:\\Program Files\\App (x86)\\a=b.txt,|x|,";
    for (const auto& c : cases) {
        const std::string keyword = RecordKeyword(c.kind);
        TUninstallCommands commands = ParseCommands({RecordLine(c.kind, argument) + ";"}, nullptr);
        for (CommandList list : allLists) {
            // Every list other than the kind's own must stay empty, so a kind read into two lists
            // fails.
            const Lines expected = list == c.list ? Lines{argument} : Lines{};
            EXPECT_EQ(commands.*list, expected) << keyword;
        }
        EXPECT_EQ(commands.libraryName, c.list ? "" : argument) << keyword;
    }
}

// What an installation placed, as its records name it: every kind of file record counts, each
// file once whatever its letter case; directories, keys and items do not.
TEST(UninstallRecords, RecordedFilesAreTheFileRecordsEachOnce) {
    // The result keeps the order and spelling of the first appearance: the upper-case duplicate of
    // a.exe, the second lib.dll record, the empty REMOVE_FILE, directory, key and library records,
    // the PROG_NAME line and the lower-case keyword all add nothing.
    const Lines lines = {
        "PROG_NAME=Korvan Suite",
        "REMOVE_FILE(C:\\App\\a.exe);",
        "REMOVE_SHARED_FILE(C:\\App\\lib.dll);",
        "REMOVE_FILE(C:\\App\\lib.dll);",
        "REMOVE_READONLY_FILE(C:\\App\\ro.cfg);",
        "REMOVE_SERVICE_FILE(C:\\App\\Exec.dll);",
        "  REMOVE_FILE(c:\\app\\A.EXE);",
        "REMOVE_FILE;",
        "REMOVE_DIR(C:\\App);",
        "FORCE_REMOVE_DIR(C:\\App\\Cache);",
        "REMOVE_REG_KEY(HKEY_LOCAL_MACHINE\\Software\\Korvan);",
        "SET_EXECUTION_DLL_NAME(Exec.dll);",
        "remove_file(C:\\App\\lower.txt);",
    };
    EXPECT_EQ(RecordedFiles(lines), (Lines{"C:\\App\\a.exe", "C:\\App\\lib.dll", "C:\\App\\ro.cfg",
                                           "C:\\App\\Exec.dll"}));
    // No lines give no files.
    EXPECT_EQ(RecordedFiles({}), Lines{});
}

}  // namespace
