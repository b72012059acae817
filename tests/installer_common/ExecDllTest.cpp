// The binding of a product execution library, with a library of our own.
#include <gtest/gtest.h>
#include <windows.h>

#include "ExecDll.h"
#include "OpsFixtures.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// Each test gets its own copy of the library in a scratch folder, so one test can delete it
// without touching the others, and every message box the code raises is recorded in script_ rather
// than shown.
class ExecDllTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy is renamed product.dll, and library_ holds its full path, which then appears
        // inside every loaded entry.
        library_ = opstest::CopyFixture("korvan_exec_library.dll", scratch_.Path(), "product.dll");
    }
    testsupport::ScratchDir scratch_;
    ui::ScriptedInteraction script_;
    std::string library_;
};

TEST_F(ExecDllTest, LoadsOnlyTheAliasesTheLibraryNames) {
    TExecDll dll(nullptr);
    EXPECT_FALSE(dll.HasEntries());
    // With the second argument true this load keeps four entries; with it false a later call gives
    // eight. Only the third argument lets failures raise boxes.
    dll.LoadEntries(library_, true, true);
    ASSERT_TRUE(dll.HasEntries());
    // Each entry reads "alias=|library path|function|", with conditions listed before executions.
    // The function suffix is not a running count: the second condition is GetCondition_3.
    std::vector<std::string> expected = {
        "Text Matches=|" + library_ + "|GetCondition_0|",
        "Event Number Is=|" + library_ + "|GetCondition_3|",
        "Write Marker=|" + library_ + "|SetExecution_0|",
        "Always Fail=|" + library_ + "|SetExecution_1|"};
    EXPECT_EQ(dll.Entries(), expected);
    EXPECT_EQ(dll.ConditionAliases(),
              (std::vector<std::string>{"Text Matches", "Event Number Is"}));
    EXPECT_EQ(dll.ExecutionAliases(), (std::vector<std::string>{"Write Marker", "Always Fail"}));
    // A load that succeeds raises no box even when boxes are allowed.
    EXPECT_TRUE(script_.Calls().empty());

    // The sizes go 4, then 8, then 4 again, so each load replaces the entry list instead of adding
    // to it; appending would have left twelve.
    dll.LoadEntries(library_, false, false);
    EXPECT_EQ(dll.Entries().size(), 8u);
    dll.LoadEntries(library_, true, false);
    EXPECT_EQ(dll.Entries().size(), 4u);
}

TEST_F(ExecDllTest, CallsConditionsWithTheirArguments) {
    TExecDll dll(nullptr);
    dll.LoadEntries(library_, true, false);
    const struct {
        char event;
        const char* alias;
        const char* p1;
        const char* relation;
        const char* value;
        bool expected;
    } cases[] = {{'1', "Text Matches", "abc", "=", "abc", true},
                 {'1', "text matches", "abc", "=", "abd", false},
                 {'2', "TEXT MATCHES", "abc", "!=", "abd", true},
                 {'4', "Event Number Is", "4", "", "", true},
                 {'3', "Event Number Is", "4", "", "", false},
                 {'6', "Event Number Is", "6", "", "", true},
                 {'1', "Unknown Alias", "", "", "", false}};
    // Alias lookup ignores case, and a relation such as "!=" is passed on to the library. An alias
    // that no entry names returns false and raises no box, as the check below confirms.
    for (const auto& c : cases)
        EXPECT_EQ(dll.CallEntry(c.event, c.alias, c.p1, c.relation, c.value), c.expected)
            << c.alias << " " << c.p1 << c.relation << c.value << " event " << c.event;
    EXPECT_TRUE(script_.Calls().empty());
}

TEST_F(ExecDllTest, CallsExecutionsAndChecksTheirResult) {
    TExecDll dll(nullptr);
    dll.LoadEntries(library_, true, false);
    std::string marker = scratch_ / "marker.txt";
    // Write Marker appends "event N: text" and a line break, and it does not use the third
    // argument.
    EXPECT_TRUE(dll.CallEntry('5', "Write Marker", marker, "hello", "ignored"));
    EXPECT_TRUE(dll.CallEntry('2', "write marker", marker, "again", ""));
    EXPECT_EQ(testsupport::ReadFileBytes(marker), "event 5: hello\r\nevent 2: again\r\n");
    // Any result other than 1 is a failure.
    EXPECT_FALSE(dll.CallEntry('1', "Always Fail", "", "", ""));
}

TEST_F(ExecDllTest, MissingLibraryIsReportedOnlyWhenAsked) {
    TExecDll dll(nullptr);
    std::string absent = scratch_ / "absent.dll";
    // With boxes not allowed, a library that is missing leaves no trace at all.
    dll.LoadEntries(absent, true, false);
    EXPECT_TRUE(script_.Calls().empty());
    dll.LoadEntries(absent, true, true);
    EXPECT_FALSE(dll.HasEntries());
    auto boxes = script_.CallsOf("MessageBox");
    // Both boxes come from the second load, because the first one raised none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_NE(boxes[0].text.find(absent), std::string::npos);
    EXPECT_NE(boxes[0].text.find("DLL File Not Found!"), std::string::npos);
}

TEST_F(ExecDllTest, LibraryWithoutAliasFunctionsIsReported) {
    TExecDll dll(nullptr);
    // In a folder whose path holds no "\\n" or "\\t", which the box would turn into breaks.
    std::string plain =
        opstest::CopyFixture("korvan_version_library.dll", scratch_.Path(), "plain.dll");
    // The version library exports neither alias function, so one box is raised for each of them,
    // naming the function and the library path.
    dll.LoadEntries(plain, true, true);
    EXPECT_FALSE(dll.HasEntries());
    auto boxes = script_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find("Function: \"GetConditionAlias\""), std::string::npos);
    EXPECT_NE(boxes[0].text.find("Not Found in Library: \"" + plain + "\""), std::string::npos);
    EXPECT_NE(boxes[1].text.find("Function: \"GetExecutionAlias\""), std::string::npos);
}

TEST_F(ExecDllTest, ALibraryGoneSinceLoadingFailsTheCall) {
    TExecDll dll(nullptr);
    dll.LoadEntries(library_, true, false);
    // The library is not kept loaded between calls, so it can be deleted.
    ASSERT_TRUE(DeleteFileA(library_.c_str()));
    // The call raises a "DLL File Not Found!" box even though the load had boxes turned off.
    EXPECT_FALSE(dll.CallEntry('1', "Text Matches", "a", "=", "a"));
    auto boxes = script_.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("DLL File Not Found!"), std::string::npos);
}

}  // namespace
