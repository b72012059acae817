/*
 * Interprets one execute item made of two delimited lists, a record (item 0) and parameters (item
 * 1). RunExecuteItem checks the item's event, then RunItemBody evaluates up to three conditions
 * joined left to right by and, or or xor, and runs executions 1 and 2 when the outcome is true, 3
 * and 4 when false. Each condition or execution is looked up in the built-in tables first and
 * otherwise called in the product library by its name as alias. Every step appends an indented
 * line to the run's log, which is handed back to the caller.
 */
#include "ExecOp.h"

#include "ExecCompare.h"
#include "ExecCondStr.h"
#include "ExecDll.h"
#include "Exec.h"
#include "Global.h"
#include "Utils.h"

namespace installer {

namespace {

// One run of an item: its two lists, its event, the library and what it writes.
struct ItemRun {
    TExecDll& library;
    const TInstallContext& context;
    std::string record;
    std::string parameters;
    char event;
    // Refers to the caller's flag, so a setting made by PerformExecutionRow reaches the caller
    // directly.
    bool& abort;
    std::string log;

    void Append(const std::string& text) { log += text + "\r\n"; }
    std::string Record(int field) const { return DelimItem(record, field); }
    std::string Parameter(int field) const { return DelimItem(parameters, field); }
};

// The record and parameter fields of condition n (1..3) and execution n (1..4).
int ConditionRecordField(int n) { return 6 + 5 * (n - 1); }
// Conditions 1..3 start at record fields 6, 11 and 16 (negate flag, then name) with parameters at
// 1, 5 and 9 (p1, relation, value); executions 1..4 at record fields 19, 22, 25 and 28 (enable
// flag, then name) with parameters at 13, 16, 19 and 22 (p1, p2).
int ConditionParameterField(int n) { return 1 + 4 * (n - 1); }
int ExecutionRecordField(int n) { return 19 + 3 * (n - 1); }
int ExecutionParameterField(int n) { return 13 + 3 * (n - 1); }

// Only for these four built-in codes does the log line also show the relation and value.
bool NamesComparedValue(int code) { return code == 23 || code == 34 || code == 42 || code == 43; }

bool EvaluateCondition(ItemRun& run, int n) {
    int field = ConditionRecordField(n);
    bool negate = run.Record(field) == "1";
    std::string name = run.Record(field + 1);
    int parameterField = ConditionParameterField(n);
    // Only p1 has path macros expanded; the relation and value are passed as written.
    std::string p1 = ExpandPathMacros(run.Parameter(parameterField), run.context);
    std::string relation = run.Parameter(parameterField + 1);
    std::string value = run.Parameter(parameterField + 2);

    // A code of -1 means the name is not in the built-in table; the library is tried next, and
    // with no library entries the condition is false before negation.
    int code = ConditionCode(FindCondition(name));
    bool result = false;
    if (code != -1)
        result = EvaluateConditionRow(run.context, code, p1, relation, value);
    else if (run.library.HasEntries())
        result = run.library.CallEntry(run.event, name, p1, relation, value);
    if (negate) result = !result;

    std::string line = "    IF " + std::string(negate ? "NOT " : "") + name + "  " + p1 + " ";
    if (NamesComparedValue(code)) line += relation + " " + value + " ";
    run.Append(line + "= " + BoolText(result));
    return result;
}

bool RunExecution(ItemRun& run, int n) {
    int field = ExecutionRecordField(n);
    // A disabled execution counts as success and adds no log line.
    if (run.Record(field) != "1") return true;
    std::string name = run.Record(field + 1);
    int parameterField = ExecutionParameterField(n);
    std::string p1 = ExpandPathMacros(run.Parameter(parameterField), run.context);
    std::string p2 = ExpandPathMacros(run.Parameter(parameterField + 1), run.context);

    int code = ExecutionCode(FindExecution(name));
    bool result = true;
    // A name found in neither the table nor the library also counts as success, but is still
    // logged.
    if (code != -1)
        result = PerformExecutionRow(code, p1, p2, run.abort);
    else if (run.library.HasEntries())
        result = run.library.CallEntry(run.event, name, p1, p2, "");
    run.Append("    THEN " + name + "  " + p1 + "  " + p2);
    return result;
}

bool Combine(bool left, char join, bool right) {
    switch (join) {
        case '1': return left && right;
        case '2': return left || right;
        // Only '3' reaches here, since callers check IsJoin first.
        default: return left != right;
    }
}

const char* JoinWord(char join) { return join == '1' ? "and" : join == '2' ? "or" : "xor"; }

// An empty join field gives '0', which IsJoin rejects, so the chain ends there.
char JoinCode(const std::string& field) { return field.empty() ? '0' : field[0]; }

bool IsJoin(char join) { return join >= '1' && join <= '3'; }

bool RunItemBody(ItemRun& run) {
    bool outcome = true;
    // Record field 4 set to "1" skips the conditions, so outcome stays true and executions 1 and 2
    // run.
    if (run.Record(4) != "1") {
        outcome = EvaluateCondition(run, 1);
        char join = JoinCode(run.Record(9));
        if (IsJoin(join)) {
            run.Append(std::string("    ") + JoinWord(join));
            // Every listed condition is evaluated and logged, with no short circuit; the result
            // folds left to right, as (c1 join c2) join c3.
            outcome = Combine(outcome, join, EvaluateCondition(run, 2));
            join = JoinCode(run.Record(14));
            if (IsJoin(join)) {
                run.Append(std::string("    ") + JoinWord(join));
                outcome = Combine(outcome, join, EvaluateCondition(run, 3));
            }
        }
        run.Append("    Result: " + BoolText(outcome));
    }
    int first = outcome ? 1 : 3;
    // Both executions of the branch run before their results are combined, so a failed first one
    // does not skip the second; a false outcome selects executions 3 and 4.
    bool firstDone = RunExecution(run, first);
    bool secondDone = RunExecution(run, first + 1);
    return firstDone && secondDone;
}

}  // namespace

bool RunExecuteItem(TExecDll& library, const TInstallContext& context, const std::string& item,
                    char event, bool& abort, std::string& log) {
    log.clear();
    abort = false;
    ItemRun run{library, context, DelimItem(item, 0), DelimItem(item, 1), event, abort, ""};
    // An item for another event returns true with an empty log and calls nothing.
    if (EventChar(run.Record(2)) != event) return true;
    run.Append("  " + run.Record(1));
    bool result = RunItemBody(run);
    // log is written only here, after the body has run.
    log = run.log;
    return result;
}

}  // namespace installer
