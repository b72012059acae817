// The interpreter of execute items: events, the condition chain, both branches, the log, the
// product library and "Exit".
#include <gtest/gtest.h>
#include <windows.h>

#include "ExecDll.h"
#include "ExecItem.h"
#include "ExecOp.h"
#include "Global.h"
#include "OpsFixtures.h"
#include "ScriptedInteraction.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

using opstest::ExecItem;

// yes_ exists and no_ never does. abort_ and log_ start out as true and "stale", so the tests can
// see that every Run resets both of them.
class ExecOpTest : public ::testing::Test {
protected:
    void SetUp() override {
        yes_ = scratch_ / "yes.txt";
        no_ = scratch_ / "no.txt";
        testsupport::WriteFileBytes(yes_, "x");
    }
    // Event '1' is used unless a test names another; the event names in these tests suggest that
    // Setup Start is '1', Before Copy '2', After Copy '3' and UnInstall Start '5'.
    bool Run(const ExecItem& item, char event = '1') {
        return RunExecuteItem(dll_, context_, item.Text(), event, abort_, log_);
    }
    std::string Marker() const { return testsupport::ReadFileBytes(scratch_ / "marker.txt"); }
    // An execution that leaves a visible trace in the marker file.
    ExecItem& Mark(ExecItem& item, int n, const std::string& text) {
        // n is the execution slot: slots 1 and 2 form the THEN branch and slots 3 and 4 the else
        // branch. Every call appends to the same marker.txt, so the file shows the order in which
        // executions ran.
        return item.Do(n, "Append Text to a File", scratch_ / "marker.txt", text);
    }

    testsupport::ScratchDir scratch_;
    ui::ScriptedInteraction script_;
    TExecDll dll_{nullptr};
    TInstallContext context_;
    std::string yes_, no_;
    bool abort_ = true;
    std::string log_ = "stale";
};

TEST_F(ExecOpTest, ItemsOfAnotherEventAreLeftAlone) {
    ExecItem item("Later", "Before Copy");
    Mark(item.Always(), 1, "ran");
    // An item bound to another event still returns true, but it writes no log and clears abort_.
    EXPECT_TRUE(Run(item, '1'));
    EXPECT_EQ(log_, "");
    EXPECT_FALSE(abort_);
    EXPECT_EQ(Marker(), "");
    EXPECT_TRUE(Run(item, '2'));
    EXPECT_EQ(Marker(), "ran");
}

TEST_F(ExecOpTest, UnknownEventNameNeverRuns) {
    ExecItem item("Nowhere", "Setup Middle");
    Mark(item.Always(), 1, "ran");
    // An event name that matches none of the known events never runs, on any of the six events.
    for (char event : {'1', '2', '3', '4', '5', '6'}) EXPECT_TRUE(Run(item, event));
    EXPECT_EQ(Marker(), "");
}

TEST_F(ExecOpTest, WithoutConditionsBothThenExecutionsRunAndNothingIsEvaluated) {
    ExecItem item("Copy readme", "setup start");
    Mark(item.Always(), 1, "one");
    Mark(item, 2, "two");
    Mark(item, 3, "else");
    EXPECT_TRUE(Run(item));
    // "setup start" matches event '1' even in lower case. The else execution in slot 3 is skipped,
    // and because there are no conditions no Result line is logged.
    EXPECT_EQ(Marker(), "onetwo");
    std::string marker = scratch_ / "marker.txt";
    EXPECT_EQ(log_, "  Copy readme\r\n"
                    "    THEN Append Text to a File  " + marker + "  one\r\n"
                    "    THEN Append Text to a File  " + marker + "  two\r\n");
}

TEST_F(ExecOpTest, ChainIsEvaluatedLeftToRightWithEveryConditionLogged) {
    // (false and false) or true holds; false and (false or true) would not.
    ExecItem item("Chain", "Setup Start");
    // Conditions combine strictly from left to right: (FALSE and FALSE) gives FALSE, then FALSE or
    // TRUE gives TRUE.
    item.If(1, "File Found", no_).Join(2, "1").If(2, "File Found", no_).Join(3, "2")
        .If(3, "File Found", yes_);
    Mark(item, 1, "then");
    Mark(item, 3, "else");
    EXPECT_TRUE(Run(item));
    EXPECT_EQ(Marker(), "then");
    std::string marker = scratch_ / "marker.txt";
    EXPECT_EQ(log_, "  Chain\r\n"
                    "    IF File Found  " + no_ + " = FALSE\r\n"
                    "    and\r\n"
                    "    IF File Found  " + no_ + " = FALSE\r\n"
                    "    or\r\n"
                    "    IF File Found  " + yes_ + " = TRUE\r\n"
                    "    Result: TRUE\r\n"
                    "    THEN Append Text to a File  " + marker + "  then\r\n");
}

TEST_F(ExecOpTest, JoinCodes) {
    const struct {
        bool first;
        const char* join;
        bool second;
        bool expected;
        int conditionsLogged;
    } cases[] = {{true, "1", false, false, 2}, {true, "2", false, true, 2},
                 {true, "3", true, false, 2},  {true, "3", false, true, 2},
                 {false, "", true, false, 1},  {false, "4", true, false, 1},
                 {false, "2x", true, true, 2}};
    for (const auto& c : cases) {
        ExecItem item("Join", "Setup Start");
        item.If(1, "File Found", c.first ? yes_ : no_).Join(2, c.join)
            .If(2, "File Found", c.second ? yes_ : no_);
        Run(item);
        EXPECT_NE(log_.find(std::string("Result: ") + (c.expected ? "TRUE" : "FALSE")),
                  std::string::npos)
            << c.join << "\n" << log_;
        size_t ifs = 0;
        // Counts the "IF " lines in the log, which shows how many conditions were actually
        // evaluated.
        for (size_t at = log_.find("IF "); at != std::string::npos; at = log_.find("IF ", at + 1))
            ++ifs;
        EXPECT_EQ(ifs, static_cast<size_t>(c.conditionsLogged)) << c.join;
    }
}

TEST_F(ExecOpTest, NegatedConditionTakesTheElseBranchWithBothExecutions) {
    ExecItem item("Negated", "Setup Start");
    // The last argument negates the condition: yes_ exists, so the condition reads FALSE and both
    // executions of the else branch run.
    item.If(1, "File Found", yes_, "", "", true);
    Mark(item, 1, "then");
    Mark(item, 3, "else1");
    Mark(item, 4, "else2");
    EXPECT_TRUE(Run(item));
    EXPECT_EQ(Marker(), "else1else2");
    EXPECT_NE(log_.find("    IF NOT File Found  " + yes_ + " = FALSE\r\n"), std::string::npos);
}

TEST_F(ExecOpTest, ComparingConditionsLogRelationAndValue) {
    ExecItem item("Env", "Setup Start");
    item.If(1, "Environment Variable Is", "KORVAN_UNSET_VARIABLE", "=", "");
    Run(item);
    // A comparing condition logs its relation and value after the parameter. Here the value is
    // empty, so the line carries "= " before " = TRUE"; an unset variable compares equal to "".
    EXPECT_NE(log_.find("    IF Environment Variable Is  KORVAN_UNSET_VARIABLE = "
                        " = TRUE\r\n"),
              std::string::npos)
        << log_;
}

TEST_F(ExecOpTest, ResultNeedsBothExecutionsOfTheBranch) {
    ExecItem item("Half", "Setup Start");
    item.Always().Do(1, "Remove Directory", scratch_ / "absent");
    Mark(item, 2, "still runs");
    // Removing a directory that does not exist fails, and that makes the whole item false, but
    // slot 2 still runs.
    EXPECT_FALSE(Run(item));
    EXPECT_EQ(Marker(), "still runs");
    // A disabled execution counts as success and is not logged.
    ExecItem quiet("Quiet", "Setup Start");
    // The fifth argument false disables the execution.
    quiet.Always().Do(1, "Remove Directory", scratch_ / "absent", "", false);
    EXPECT_TRUE(Run(quiet));
    EXPECT_EQ(log_, "  Quiet\r\n");
}

TEST_F(ExecOpTest, UnknownNamesWithoutLibrary) {
    ExecItem item("Unknown", "Setup Start");
    item.If(1, "Moon Is Full", "").Do(3, "Howl", "loud", "long");
    EXPECT_TRUE(Run(item));
    // An unknown condition without a library is FALSE and an unknown execution does not fail the
    // item. The execution in slot 3 is still logged with THEN.
    EXPECT_EQ(log_, "  Unknown\r\n    IF Moon Is Full   = FALSE\r\n    Result: FALSE\r\n"
                    "    THEN Howl  loud  long\r\n");
}

TEST_F(ExecOpTest, ExitSetsTheAbortFlag) {
    ExecItem item("Stop", "UnInstall Start");
    item.Always().Do(1, "Exit");
    // Exit sets abort_, and the next Run clears it again.
    EXPECT_TRUE(Run(item, '5'));
    EXPECT_TRUE(abort_);
    ExecItem other("Go on", "UnInstall Start");
    other.Always();
    EXPECT_TRUE(Run(other, '5'));
    EXPECT_FALSE(abort_);
}

TEST_F(ExecOpTest, ParametersAreExpandedButValuesAreNot) {
    context_.application = scratch_.Path();
    ExecItem item("Macro", "Setup Start");
    item.If(1, "File Found", "<Application Folder>\\yes.txt")
        .Do(1, "Append Text to a File", "<Application Folder>\\macro.txt", "<Application Folder>");
    EXPECT_TRUE(Run(item));
    // The Application Folder macro expands to the folder with a trailing backslash, both in the
    // path and in the appended text.
    EXPECT_EQ(testsupport::ReadFileBytes(scratch_ / "macro.txt"), scratch_.Path() + "\\");
}

TEST_F(ExecOpTest, LibraryConditionsAndExecutionsByAlias) {
    std::string library = opstest::Fixture("korvan_exec_library.dll");
    dll_.LoadEntries(library, true, false);
    std::string marker = scratch_ / "library.txt";
    ExecItem item("Library", "After Copy");
    // Given event '3', Event Number Is "3" holds; TRUE and TRUE takes the THEN branch, so only
    // "then" is written.
    item.If(1, "Text Matches", "abc", "=", "abc").Join(2, "1").If(2, "Event Number Is", "3")
        .Do(1, "Write Marker", marker, "then").Do(3, "Write Marker", marker, "else");
    EXPECT_TRUE(Run(item, '3'));
    EXPECT_EQ(testsupport::ReadFileBytes(marker), "event 3: then\r\n");

    ExecItem failing("Fails", "After Copy");
    failing.Always().Do(1, "Always Fail");
    EXPECT_FALSE(Run(failing, '3'));
    // Built-in names win over the library's.
    ExecItem builtIn("Built in", "After Copy");
    builtIn.If(1, "File Found", yes_);
    Run(builtIn, '3');
    EXPECT_NE(log_.find("Result: TRUE"), std::string::npos);
    EXPECT_TRUE(script_.Calls().empty());
}

}  // namespace
