// The built-in condition and execution tables.
#include <gtest/gtest.h>

#include <set>

#include "ExecCondStr.h"

using namespace installer;

namespace {

TEST(ExecCondStr, ConditionCodesInTableOrder) {
    // The 21 condition codes in table order; ConditionCode maps each table index to its code.
    const int codes[kConditionCount] = {11, 12, 13, 21, 22, 23, 31, 32, 33, 34, 41,
                                        42, 43, 51, 52, 53, 54, 61, 62, 63, 64};
    for (int i = 0; i < kConditionCount; ++i) EXPECT_EQ(ConditionCode(i), codes[i]) << i;
    // Indexes below zero or past the end give -1, and ConditionName gives an empty string for
    // them.
    EXPECT_EQ(ConditionCode(-1), -1);
    EXPECT_EQ(ConditionCode(kConditionCount), -1);
    EXPECT_EQ(ConditionName(kConditionCount), "");
}

TEST(ExecCondStr, ExecutionCodesInTableOrder) {
    // The 27 execution codes, compared index by index in table order.
    const int codes[kExecutionCount] = {11, 12, 13, 14, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35,
                                        41, 42, 43, 44, 51, 52, 53, 54, 55, 56, 60, 61, 62};
    for (int i = 0; i < kExecutionCount; ++i) EXPECT_EQ(ExecutionCode(i), codes[i]) << i;
    EXPECT_EQ(ExecutionCode(-1), -1);
    EXPECT_EQ(ExecutionCode(kExecutionCount), -1);
    EXPECT_EQ(ExecutionName(-1), "");
}

struct Lookup {
    const char* name;
    int code;
};

TEST(ExecCondStr, ConditionsAreFoundByNameIgnoringCase) {
    // Lookup ignores case but not blanks: "File Found " with its trailing blank, and the empty
    // name, are not found, so the index returned for them maps to code -1.
    const Lookup cases[] = {{"File Found", 11},           {"application version is", 23},
                            {"SERVICE IS RUNNING", 32},    {"Registry Value is", 42},
                            {"Environment Variable Is", 43}, {"Memory Size is (MB)", 51},
                            {"Ask OK/Cancel", 62},         {"Group Selected", 64},
                            {"File Found ", -1},           {"", -1}};
    for (const Lookup& c : cases) EXPECT_EQ(ConditionCode(FindCondition(c.name)), c.code) << c.name;
}

TEST(ExecCondStr, ExecutionsAreFoundByNameIgnoringCase) {
    // "EXIT" matches its entry only because case is ignored; "Quit" is not a table name.
    const Lookup cases[] = {{"Delete File(s)", 11},        {"move file(s)", 13},
                            {"Rename Directory", 25},      {"UnInstall Application", 33},
                            {"Run Executable and Wait", 42}, {"Shell Execute (Hide)", 44},
                            {"UnRegister OCX/COM Server", 56}, {"Append Text to a File", 60},
                            {"EXIT", 62},                  {"Quit", -1}};
    for (const Lookup& c : cases) EXPECT_EQ(ExecutionCode(FindExecution(c.name)), c.code) << c.name;
}

TEST(ExecCondStr, NamesAreUnique) {
    std::set<std::string> conditions, executions;
    for (int i = 0; i < kConditionCount; ++i) conditions.insert(ConditionName(i));
    for (int i = 0; i < kExecutionCount; ++i) executions.insert(ExecutionName(i));
    // Equal sizes mean no two entries share a name, so a lookup by name can only find one entry.
    EXPECT_EQ(conditions.size(), static_cast<size_t>(kConditionCount));
    EXPECT_EQ(executions.size(), static_cast<size_t>(kExecutionCount));
}

TEST(ExecCondStr, EntriesCarryCodeNameAndPrompts) {
    // A condition entry is "|code|name|" followed by three prompt fields, each closed by '|';
    // unused prompts stay empty, as in "Drive Found".
    EXPECT_EQ(ConditionEntry(FindCondition("File Version is")),
              "|34|File Version is|Enter executable full path|Select Condition Relation|"
              "Enter file version - Sample: 1.0.9.4|");
    EXPECT_EQ(ConditionEntry(FindCondition("Drive Found")),
              "|13|Drive Found|Enter Drive letter A,B,C...|||");
    // An execution entry carries two prompt fields. The escape text differs between entries:
    // Append Text shows one backslash before n and t, while Display Message shows two.
    EXPECT_EQ(ExecutionEntry(FindExecution("Append Text to a File")),
              "|60|Append Text to a File|Enter file name|"
              "Enter text to be added (\\n for NewLine  \\t for TAB)|");
    EXPECT_EQ(ExecutionEntry(FindExecution("Display Message")),
              "|61|Display Message|Enter Message text (\\\\n for NewLine  \\\\t for TAB)||");
    EXPECT_EQ(ExecutionEntry(FindExecution("Rename Directory")),
              "|25|Rename Directory|Enter source directory full path|"
              "Enter destination directory name|");
    // An index past the end yields an empty entry.
    EXPECT_EQ(ConditionEntry(kConditionCount), "");
}

}  // namespace
