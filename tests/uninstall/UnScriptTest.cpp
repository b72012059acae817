/*
 * Tests for the uninstall script reader and the helpers it feeds. They cover the CHAR_SET header,
 * how command keywords fill the lists of TUninstallCommands, the longest-first order in which
 * entries are walked, and the prefix rules for protected and tolerated directories. They also
 * cover the guard that keeps forced removal away from roots, system, profile and shell folders.
 * The rest check the exact text of the closing report, the self-removal batch, the operation-log
 * lines and the script path derived from the program path.
 */
#include "UnScript.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Only an all-digit value that fits an int is taken. An empty value, trailing letters, a leading
// blank, an overflowing number or a different key all yield 0.
TEST(UnScriptHeader, CharSetIsADecimalNumberOrZero) {
    struct Case {
        const char* line;
        int charSet;
    } cases[] = {{"CHAR_SET=177", 177}, {"CHAR_SET=", 0}, {"CHAR_SET=17x", 0},
                 {"CHAR_SET= 178", 0}, {"CHAR_SET=99999999999999", 0}, {"OTHER=1", 0}};
    for (const Case& c : cases) EXPECT_EQ(HeaderCharSet({c.line}), c.charSet) << c.line;
}

// Leading blanks are allowed and the trailing semicolon is optional. Parentheses inside the
// argument are kept, as in "b (copy).txt". A bare REMOVE_FILE adds an empty entry, while lowercase
// keywords, PROG_NAME and blank lines add nothing. Duplicates are kept in script order.
TEST(UnScriptCommands, KeywordsArgumentsAndIgnoredLines) {
    Lines script = {
        "PROG_NAME=App",
        "",
        "   REMOVE_FILE(C:\\App\\a.txt);",
        "REMOVE_FILE(C:\\App\\a.txt)",
        "REMOVE_FILE(C:\\App\\b (copy).txt);",
        "REMOVE_FILE",
        "remove_file(C:\\App\\lower.txt);",
        "REMOVE_SHARED_FILE(C:\\Common\\s.dll);",
        "REMOVE_READONLY_FILE(C:\\App\\r.txt);",
        "REMOVE_SERVICE_FILE(C:\\App\\lib.dll);",
        "REMOVE_FOLDER(C:\\Menu\\App);",
        "FORCE_REMOVE_FOLDER(C:\\Menu\\App\\Sub);",
        "REMOVE_REG_KEY(HKEY_LOCAL_MACHINE\\Software\\App);",
        "SET_PERFORM_EXECUTE_OP(|UnInstall Start|x|);",
        "SET_ADD_OPEN_WITH_ITEM(|App|.txt,.log|);",
    };
    // A null callback is accepted when the library names need not be reported.
    TUninstallCommands commands = ParseCommands(script, nullptr);
    EXPECT_EQ(commands.files,
              (Lines{"C:\\App\\a.txt", "C:\\App\\a.txt", "C:\\App\\b (copy).txt", ""}));
    EXPECT_EQ(commands.sharedFiles, Lines{"C:\\Common\\s.dll"});
    EXPECT_EQ(commands.readOnlyFiles, Lines{"C:\\App\\r.txt"});
    EXPECT_EQ(commands.serviceFiles, Lines{"C:\\App\\lib.dll"});
    EXPECT_EQ(commands.folders, Lines{"C:\\Menu\\App"});
    EXPECT_EQ(commands.forcedFolders, Lines{"C:\\Menu\\App\\Sub"});
    EXPECT_EQ(commands.registryKeys, Lines{"HKEY_LOCAL_MACHINE\\Software\\App"});
    EXPECT_EQ(commands.executeItems, Lines{"|UnInstall Start|x|"});
    EXPECT_EQ(commands.openWithItems, Lines{"|App|.txt,.log|"});
}

// FORCE_REMOVE_DIR(c:\app) takes C:\App out of the plain list despite the different case, and the
// forced list keeps its own spelling. SET_EXECUTION_DLL_NAME overwrites libraryName, so the last
// one wins, while the callback is still called once for each name in order.
TEST(UnScriptCommands, ForcedDirectoriesLeaveThePlainListAndTheLastLibraryWins) {
    Lines script = {"REMOVE_DIR(C:\\App);", "FORCE_REMOVE_DIR(c:\\app);", "REMOVE_DIR(C:\\Other);",
                    "SET_EXECUTION_DLL_NAME(first.dll);", "SET_EXECUTION_DLL_NAME(second.dll);",
                    "DONT_REMOVE_DIR(C:\\App\\Data);", "AVOID_ERR_REMOVE_DIR(C:\\App\\Keep);"};
    Lines libraries;
    TUninstallCommands commands =
        ParseCommands(script, [&](const std::string& name) { libraries.push_back(name); });
    EXPECT_EQ(commands.directories, Lines{"C:\\Other"});
    EXPECT_EQ(commands.forcedDirectories, Lines{"c:\\app"});
    EXPECT_EQ(commands.protectedDirectories, Lines{"C:\\App\\Data"});
    EXPECT_EQ(commands.toleratedDirectories, Lines{"C:\\App\\Keep"});
    EXPECT_EQ(commands.libraryName, "second.dll");
    EXPECT_EQ(libraries, (Lines{"first.dll", "second.dll"}));
}

// Read from the back, as entries are visited: the 16-character path comes first, then the three
// 12-character ones as x, b, A, with case ignored for c:\app\A.dll, then 10 and 6 characters. Here
// every file and subfolder is reached before the folder that holds it.
TEST(UnScriptOrder, LongestFirstThenReverseAlphabeticalIgnoringCase) {
    Lines list = {"C:\\App\\x.dll", "C:\\App", "C:\\App\\Sub\\x.dll", "C:\\App\\b.dll",
                  "C:\\App\\Sub", "c:\\app\\A.dll"};
    SortForLongestFirst(list, AsciiTextOrder);
    Lines visited(list.rbegin(), list.rend());
    EXPECT_EQ(visited, (Lines{"C:\\App\\Sub\\x.dll", "C:\\App\\x.dll", "C:\\App\\b.dll",
                              "c:\\app\\A.dll", "C:\\App\\Sub", "C:\\App"}));
}

// Length still decides for a 12000-character entry: it is kept whole and stays behind the
// 4-character one.
TEST(UnScriptOrder, EntriesLongerThanTheKeyWidthStayWhole) {
    std::string huge(12000, 'x');
    Lines list = {"C:\\a", huge};
    SortForLongestFirst(list, AsciiTextOrder);
    EXPECT_EQ(list, (Lines{"C:\\a", huge}));
}

TEST(UnScriptRules, ProtectedToleratedAndSystemDirectories) {
    Lines protectedDirs = {"C:\\App\\Data"};
    EXPECT_TRUE(BeginsWithAny("C:\\App\\Data\\a.dat", protectedDirs));
    EXPECT_TRUE(BeginsWithAny("c:\\app\\data", protectedDirs));
    EXPECT_FALSE(BeginsWithAny("C:\\App\\a.dat", protectedDirs));
    // A directory is skipped when a protected one lies under it, textually.
    EXPECT_TRUE(AnyBeginsWith(protectedDirs, "C:\\App"));
    EXPECT_TRUE(AnyBeginsWith(protectedDirs, "C:\\Ap"));
    EXPECT_FALSE(AnyBeginsWith(protectedDirs, "C:\\Other"));
}

// Blank entries such as "", " " and "\t" match nothing; an empty prefix would otherwise begin
// every path and protect the whole disk.
TEST(UnScriptRules, AnEmptyOrBlankProtectedDirectoryProtectsNothing) {
    Lines protectedDirs = {"", " ", "\t", "C:\\App\\Data"};
    struct Case {
        const char* path;
        bool skipped;
    } cases[] = {
        {"C:\\App\\a.dat", false},
        {"C:\\App", false},
        {"D:\\Other\\b.dat", false},
        {"C:\\App\\Data\\a.dat", true},
    };
    for (const Case& c : cases) EXPECT_EQ(BeginsWithAny(c.path, protectedDirs), c.skipped) << c.path;
}

TEST(UnScriptRules, ForcedRemovalNeverReachesRootsSystemProfileOrShellFolders) {
    Lines guarded = {"C:\\windows", "C:\\windows\\system32", "C:\\Program Files",
                     "C:\\users\\root", "C:\\users\\root\\Start Menu\\Programs",
                     "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs",
                     "C:\\users\\Public\\Desktop"};
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"C:\\", false},
        {"C:", false},
        {"d:/", false},
        {"\\", false},
        {"\\\\server\\share\\", false},
        {"\\\\?\\C:\\", false},
        {"C:\\Windows", false},
        {"c:\\windows\\", false},
        {"C:\\Windows\\System32", false},
        {"C:\\Users", false},            // above the profile folder
        {"C:\\users\\root", false},
        {"C:\\Program Files", false},
        {"C:/Program Files/", false},
        {"C:\\Program Files\\App", true},
        {"C:\\users\\root\\AppData\\App", true},
        {"C:\\Windows\\Temp\\App", true},
        {"C:\\App", true},
        {"C:\\Prog", true},              // a textual prefix of a guarded folder is not above it
        {"\\\\server\\share\\App", true},
        {"C:\\users\\root\\Start Menu\\Programs", false},
        {"C:\\users\\root\\Start Menu", false},  // above a shell folder
        {"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\", false},
        {"C:\\ProgramData", false},
        {"C:\\users\\Public\\Desktop", false},
        {"C:\\users\\Public", false},
        {"C:\\users\\root\\Start Menu\\Programs\\Korvan", true},
        {"C:\\users\\Public\\Desktop\\Korvan", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeForForcedRemoval(c.path, guarded), c.safe) << c.path;
}

// Failures fall into three groups, each with its own closing line. Registry, ini and association
// entries share "handle", directories and files share "remove", and executions use "perform".
// Groups are joined by two backslash-n pairs, and a count of 2 reads the same as 1.
TEST(UnScriptReport, GroupsInOrderWithTheirClosingLines) {
    TUninstallFailures none;
    EXPECT_EQ(ClosingReport(none), "");

    TUninstallFailures registryAndDirectories;
    registryAndDirectories.registry = 2;
    registryAndDirectories.directories = 1;
    EXPECT_EQ(ClosingReport(registryAndDirectories),
              "UnInstall was unable to handle one or more Registry keys\\n"
              "\\nTo complete the UnInstall operation, Please handle them manually."
              "\\n\\n"
              "UnInstall was unable to remove one or more Directories\\n"
              "\\nTo complete the UnInstall operation, Please remove them manually.");

    TUninstallFailures all;
    all.files = all.directories = all.registry = all.ini = all.associations = all.executions = 1;
    EXPECT_EQ(ClosingReport(all),
              "UnInstall was unable to handle one or more Registry keys\\n"
              "UnInstall was unable to handle one or more IniFile entries\\n"
              "UnInstall was unable to handle one or more File Association entries\\n"
              "\\nTo complete the UnInstall operation, Please handle them manually."
              "\\n\\n"
              "UnInstall was unable to remove one or more Directories\\n"
              "UnInstall was unable to remove one or more Files\\n"
              "\\nTo complete the UnInstall operation, Please remove them manually."
              "\\n\\n"
              "UnInstall was unable to execute one or more operations\\n"
              "\\nTo complete the UnInstall operation, Please perform them manually.");
}

// Under kCmd a counter stops the loop after 60 failed tries. Each try waits on "ping -n 2" to
// localhost, about a second. The kCommandCom text has no counter, and removeDirectory false drops
// the RD line. Paths containing a blank are quoted, the others written bare.
TEST(UnScriptSelfDelete, BatchRetriesWhileTheFileIsThereThenRemovesDirectoryAndItself) {
    struct Case {
        const char* exe;
        const char* dir;
        const char* batch;
        bool removeDirectory;
        CommandProcessor processor;
        const char* expected;
    } cases[] = {
        {"C:\\PROGRA~1\\APP\\UNINST~1.EXE", "C:\\PROGRA~1\\APP", "C:\\TEMP\\_DEL_ME_.BAT", true,
         CommandProcessor::kCmd,
         "SET KORVAN_DEL_TRIES=0\r\n"
         ":START\r\n"
         "DEL C:\\PROGRA~1\\APP\\UNINST~1.EXE\r\n"
         "IF NOT EXIST C:\\PROGRA~1\\APP\\UNINST~1.EXE GOTO DONE\r\n"
         "SET /A KORVAN_DEL_TRIES+=1\r\n"
         "IF %KORVAN_DEL_TRIES%==60 GOTO DONE\r\n"
         "ping -n 2 127.0.0.1 >NUL\r\n"
         "GOTO START\r\n"
         ":DONE\r\n"
         "RD C:\\PROGRA~1\\APP\r\n"
         "DEL C:\\TEMP\\_DEL_ME_.BAT\r\n"},
        // COMMAND.COM cannot count: it tries, a second apart, until the file is gone.
        {"C:\\PROGRA~1\\APP\\UNINST~1.EXE", "C:\\PROGRA~1\\APP", "C:\\WINDOWS\\TEMP\\_DEL_ME_.BAT",
         true, CommandProcessor::kCommandCom,
         ":START\r\n"
         "DEL C:\\PROGRA~1\\APP\\UNINST~1.EXE\r\n"
         "IF NOT EXIST C:\\PROGRA~1\\APP\\UNINST~1.EXE GOTO DONE\r\n"
         "ping -n 2 127.0.0.1 >NUL\r\n"
         "GOTO START\r\n"
         ":DONE\r\n"
         "RD C:\\PROGRA~1\\APP\r\n"
         "DEL C:\\WINDOWS\\TEMP\\_DEL_ME_.BAT\r\n"},
        {"A.EXE", "D", "B.BAT", false, CommandProcessor::kCommandCom,
         ":START\r\nDEL A.EXE\r\nIF NOT EXIST A.EXE GOTO DONE\r\nping -n 2 127.0.0.1 >NUL\r\n"
         "GOTO START\r\n:DONE\r\nDEL B.BAT\r\n"},
        // Where the volume has no short names the long path comes back, blanks and all.
        {"D:\\My Apps\\UnInstall.exe", "D:\\My Apps", "C:\\TEMP\\_DEL_ME_.BAT", true,
         CommandProcessor::kCmd,
         "SET KORVAN_DEL_TRIES=0\r\n:START\r\nDEL \"D:\\My Apps\\UnInstall.exe\"\r\n"
         "IF NOT EXIST \"D:\\My Apps\\UnInstall.exe\" GOTO DONE\r\n"
         "SET /A KORVAN_DEL_TRIES+=1\r\nIF %KORVAN_DEL_TRIES%==60 GOTO DONE\r\n"
         "ping -n 2 127.0.0.1 >NUL\r\nGOTO START\r\n:DONE\r\nRD \"D:\\My Apps\"\r\n"
         "DEL C:\\TEMP\\_DEL_ME_.BAT\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelfDeleteBatch(c.exe, c.dir, c.batch, c.removeDirectory, c.processor),
                  c.expected)
            << c.exe;
}

// A phase is a blank line, then its name with a trailing blank. An entry is tab-led with a
// trailing blank, and a "*" before the tab marks the failed entries that the leftover log keeps.
TEST(UnScriptLog, PhaseAndEntryLines) {
    EXPECT_EQ(PhaseLogLines("REMOVE FILES"), (Lines{"", "REMOVE FILES "}));
    EXPECT_EQ(EntryLogLine("C:\\a.txt", false), "\tC:\\a.txt ");
    EXPECT_EQ(EntryLogLine("C:\\a.txt", true), "*\tC:\\a.txt ");
}

// Only the text after the last dot of the file name is replaced by .txt. A dot in a directory name
// is ignored, a name without an extension gets .txt appended, and "Un.Install.EXE" keeps its first
// dot.
TEST(ScriptPathForTest, ReplacesOnlyTheExtensionOfTheProgramName) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\App\\UnInstall.exe", "C:\\App\\UnInstall.txt"},
        {"C:\\App\\UnInstall_V2.exe", "C:\\App\\UnInstall_V2.txt"},
        {"C:\\My.App\\UnInstall", "C:\\My.App\\UnInstall.txt"},
        {"C:\\App\\Un.Install.EXE", "C:\\App\\Un.Install.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptPathFor(c.first), c.second) << c.first;
}

}  // namespace
