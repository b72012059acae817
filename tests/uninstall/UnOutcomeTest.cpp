// The uninstaller's switches, its exit codes and the log of what a run left behind.
#include "UnOutcome.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// /S and -S set silent in either letter case, and a repeated /S is accepted. unknown holds the
// first argument not recognized even when /S follows it, so {"/X","/S","/Y"} gives silent true and
// unknown "/X". An empty-string argument leaves unknown empty, just as no argument does.
TEST(UnOutcome, SwitchesIgnoreLetterCaseAndNameTheFirstUnknownArgument) {
    struct Case {
        Lines arguments;
        bool silent;
        const char* unknown;
    } cases[] = {
        {{}, false, ""},
        {{"/S"}, true, ""},
        {{"/s"}, true, ""},
        {{"-S"}, true, ""},
        {{"/S", "/S"}, true, ""},
        {{"/SILENT"}, false, "/SILENT"},
        {{"S"}, false, "S"},
        {{"/"}, false, "/"},
        {{""}, false, ""},
        {{"/X", "/S", "/Y"}, true, "/X"},
        {{"C:\\Korvan"}, false, "C:\\Korvan"},
    };
    for (const Case& c : cases) {
        const TUninstallSwitches switches = ParseUninstallSwitches(c.arguments);
        // The first argument labels a failing case; an empty list has no element 0, hence
        // "(none)".
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(switches.silent, c.silent) << shown;
        EXPECT_EQ(switches.unknown, c.unknown) << shown;
    }
    // Each "\\n" here is a backslash followed by n, not a line break, so the expected text holds
    // those two characters.
    EXPECT_EQ(UnknownSwitchText("/X"),
              "UnInstall does not know the argument \"/X\".\\n\\nUnInstall [/S]\\n"
              "/S  uninstall silently: no question, no window, no report");
}

// Any failure count turns a completed run into EntriesLeft, and two failed executions count the
// same as one. Aborted wins even when failures exist, and a run neither completed nor aborted is
// Declined.
TEST(UnOutcome, ExitCodeTellsHowTheRunEnded) {
    TUninstallFailures none;
    TUninstallFailures file;
    file.files = 1;
    TUninstallFailures execution;
    execution.executions = 2;
    TUninstallFailures registry;
    registry.registry = 1;
    struct Case {
        bool completed;
        bool aborted;
        TUninstallFailures failures;
        UninstallExit code;
    } cases[] = {
        {true, false, none, UninstallExit::Removed},
        {true, false, file, UninstallExit::EntriesLeft},
        {true, false, execution, UninstallExit::EntriesLeft},
        {true, false, registry, UninstallExit::EntriesLeft},
        {false, true, none, UninstallExit::Aborted},
        {false, true, file, UninstallExit::Aborted},
        {false, false, none, UninstallExit::Declined},
    };
    for (const Case& c : cases) {
        // The trace prints completed, aborted and AnyFailure so a failing row can be told apart.
        EXPECT_EQ(RunExitCode(c.completed, c.aborted, c.failures), c.code)
            << c.completed << c.aborted << AnyFailure(c.failures);
    }
    // The numeric values are pinned so that reordering the enumerators cannot change the exit
    // codes a caller sees.
    EXPECT_EQ(static_cast<int>(UninstallExit::Removed), 0);
    EXPECT_EQ(static_cast<int>(UninstallExit::NoScript), 1);
    EXPECT_EQ(static_cast<int>(UninstallExit::Declined), 2);
    EXPECT_EQ(static_cast<int>(UninstallExit::Aborted), 3);
    EXPECT_EQ(static_cast<int>(UninstallExit::EntriesLeft), 4);
    EXPECT_EQ(static_cast<int>(UninstallExit::NotStarted), 5);
}

// Entries starred with "*" are the ones that failed. The log keeps only phases that hold a starred
// entry, with their blank separator line and trailing blank. It drops unstarred entries and the
// EXECUTE and FILES phases entirely and keeps the operation log's order, directories before
// registry. Every "\\n" pair of the closing report becomes CRLF, after a "UnInstall - <product>"
// header.
TEST(UnOutcome, LeftoverLogNamesTheFailedEntriesUnderTheirPhase) {
    TUninstallFailures failures;
    failures.directories = 1;
    failures.registry = 1;
    const Lines operationLog = {
        "", "PERFORM EXECUTE OP ",
        "", "REMOVE FILES ", "\tC:\\App\\a.exe ", "\tC:\\App\\b.txt ",
        "", "REMOVE PROGRAM DIRECTORIES ", "*\tC:\\App\\Logs ", "\tC:\\App\\Pages ", "*\tC:\\App ",
        "", "REMOVE REGISTRY KEYS ", "*\t,HKEY_CURRENT_USER\\Software\\X,v,1,Create,,String, ",
        "", "PERFORM EXECUTE OP ",
    };
    EXPECT_EQ(LeftoverLogText("Korvan Suite", ClosingReport(failures), operationLog),
              "UnInstall - Korvan Suite\r\n"
              "\r\n"
              "UnInstall was unable to handle one or more Registry keys\r\n"
              "\r\n"
              "To complete the UnInstall operation, Please handle them manually.\r\n"
              "\r\n"
              "UnInstall was unable to remove one or more Directories\r\n"
              "\r\n"
              "To complete the UnInstall operation, Please remove them manually.\r\n"
              "\r\n"
              "REMOVE PROGRAM DIRECTORIES \r\n"
              "*\tC:\\App\\Logs \r\n"
              "*\tC:\\App \r\n"
              "\r\n"
              "REMOVE REGISTRY KEYS \r\n"
              "*\t,HKEY_CURRENT_USER\\Software\\X,v,1,Create,,String, \r\n");
    // The log name is the program's file name alone, with its extension replaced by .log.
    EXPECT_EQ(LeftoverLogName("C:\\Program Files\\Korvan\\UnInstall.exe"), "UnInstall.log");
    EXPECT_EQ(LeftoverLogName("C:\\Korvan\\UnInstall_V2.exe"), "UnInstall_V2.log");
}

}  // namespace
