// The uninstall run: the script's commands in six phases, the closing report and the end state.
#include <windows.h>

#include <fstream>

#include "ExecOp.h"
#include "FailureTrace.h"
#include "Global.h"
#include "MsgBox.h"
#include "PathText.h"
#include "RegOp.h"
#include "UnMain.h"
#include "Utils.h"
#include "Wait.h"

using namespace installer;

namespace uninstall {

namespace {

// These are the two events passed to RunExecuteItem: the executions run once before anything is
// removed and once after the registry phase.
constexpr char kUninstallStart = '5';
constexpr char kUninstallEnd = '6';

// The platform's ordinary case-insensitive order, as the user's sorted lists show it.
int PlatformTextOrder(const std::string& a, const std::string& b) {
    // CompareStringA returns CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN (1, 2 or 3).
    // Subtracting CSTR_EQUAL gives -1, 0 or 1, as TextOrder expects.
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(),
                          static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

// An operation of the registry family as a step: false is a failure.
template <class Operation>
std::function<StepResult(const std::string&)> AsStep(Operation operation) {
    return [operation](const std::string& entry) {
        // A registry-family operation never yields Skipped: true is Done and false is Failed.
        return operation(entry) ? StepResult::Done : StepResult::Failed;
    };
}

// A step of UnSteps.h bound to the run's rules.
template <class Step>
std::function<StepResult(const std::string&)> WithRules(TEntryRules& rules, Step step) {
    // The rules are captured by reference, so every step sees rules_ as it stands when the step
    // runs.
    return [&rules, step](const std::string& entry) { return step(rules, entry); };
}

}  // namespace

void TMainForm::ParseCommands() {
    Commands = ::ParseCommands(ScriptLines, [this](const std::string& library) {
        // The library's entry lists are loaded while parsing, at each library line, from the
        // uninstaller's own directory.
        ExecDll->LoadEntries(NormalizeDir(rules_.exeDir, true) + library, true, false);
    });
}

void TMainForm::LogPhase(const std::string& title) {
    for (const std::string& line : PhaseLogLines(title)) log_.push_back(line);
}

void TMainForm::LogEntry(const std::string& entry, bool failed) {
    log_.push_back(EntryLogLine(entry, failed));
}

void TMainForm::FlushLog() {
    // Only test mode shows the log in the memo. shownLogLines_ counts the lines of log_ already
    // there, so each flush appends only the new ones.
    if (!testMode_ || shownLogLines_ == log_.size()) return;
    Memo1.AddLines(std::vector<std::string>(log_.begin() + shownLogLines_, log_.end()));
    shownLogLines_ = log_.size();
}

void TMainForm::StartPhase(int phase, const std::string& title) {
    // Phases are numbered from 1 and Ticks is indexed from 0. UpdateWindow paints the tick at once
    // instead of waiting for the next paint message.
    Ticks[phase - 1].Show();
    UpdateWindow(Ticks[phase - 1].Handle());
    LogPhase(title);
}

void TMainForm::EndPhase() {
    FlushLog();
    WaitProcessing(options_.phasePauseMs);
}

void TMainForm::ForEachLongestFirst(std::vector<std::string>& list, const EntryStep& step,
                                    int& counter) {
    SortForLongestFirst(list, PlatformTextOrder);
    // After the sort, the backward walk visits longer entries first, so "C:\A\B" (6 characters) is
    // handled before "C:\A" (4).
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        StepResult result = StepResult::Failed;
        try {
            result = step(*entry);
        } catch (...) {
            // A step that throws counts as a failure, and the walk continues with the next entry.
            result = StepResult::Failed;
        }
        // Skipped entries are neither counted nor logged.
        if (result == StepResult::Skipped) continue;
        const bool failed = result == StepResult::Failed;
        if (failed) ++counter;
        LogEntry(*entry, failed);
    }
}

void TMainForm::PerformExecuteItems(char event) {
    LogPhase("PERFORM EXECUTE OP");
    // Executions run in reverse script order. After one asks to exit, the remaining items are
    // neither run nor logged.
    for (auto item = Commands.executeItems.rbegin();
         item != Commands.executeItems.rend() && !Aborted; ++item) {
        bool exitAsked = false;
        std::string itemLog;
        bool done = false;
        // An execution may show a box or wait for a program: the log is current meanwhile.
        FlushLog();
        try {
            done = RunExecuteItem(*ExecDll, Context, *item, event, exitAsked, itemLog);
        } catch (...) {
            done = false;
        }
        // The item that asked to exit is still counted and logged by its own result.
        if (exitAsked) Aborted = true;
        if (!done) ++Failures.executions;
        LogEntry(*item, !done);
    }
    FlushLog();
}

void TMainForm::RunUninstall() {
    Running = true;
    Aborted = false;
    Failures = TUninstallFailures{};
    // The rules receive the script's lists afresh for each run, and keptSharedFiles starts empty.
    rules_.protectedDirectories = Commands.protectedDirectories;
    rules_.toleratedDirectories = Commands.toleratedDirectories;
    rules_.readOnlyFiles = Commands.readOnlyFiles;
    rules_.keptSharedFiles.clear();

    HideCaret(nullptr);
    PerformExecuteItems(kUninstallStart);
    // An Exit asked during the start executions ends the run before anything is removed.
    if (Aborted) return AbortRun();
    RemoveFiles();
    // Phase 3 only shows its tick and its title; no command list is processed under it.
    StartPhase(3, "REMOVE FOLDERS");
    EndPhase();
    RemoveTrees(4, "REMOVE PROGRAM FOLDERS", Commands.forcedFolders, Commands.folders);
    RemoveTrees(5, "REMOVE PROGRAM DIRECTORIES", Commands.forcedDirectories, Commands.directories);
    RemoveRegistryEntries();
    PerformExecuteItems(kUninstallEnd);
    // Service files are removed after the end executions. Their entries are logged under the
    // execution phase's title, since no new phase starts.
    ForEachLongestFirst(Commands.serviceFiles, WithRules(rules_, RemoveFileStep), Failures.files);
    // An Exit from the end executions skips FinishRun, so UninstallCompleted stays false and
    // ExitCode gives Aborted.
    if (Aborted) return AbortRun();
    FinishRun();
}

void TMainForm::RemoveFiles() {
    StartPhase(1, "REMOVE SHARED FILES");
    ForEachLongestFirst(Commands.sharedFiles, WithRules(rules_, RemoveSharedFileStep),
                        Failures.files);
    EndPhase();

    StartPhase(2, "REMOVE FILES");
    ForEachLongestFirst(Commands.readOnlyFiles, WithRules(rules_, RemoveReadOnlyFileStep),
                        Failures.files);
    ForEachLongestFirst(Commands.files, WithRules(rules_, RemoveFileStep), Failures.files);
    EndPhase();
}

void TMainForm::RemoveTrees(int phase, const std::string& title, std::vector<std::string>& forced,
                            std::vector<std::string>& plain) {
    StartPhase(phase, title);
    ForEachLongestFirst(forced, WithRules(rules_, RemoveForcedDirStep), Failures.directories);
    ForEachLongestFirst(plain, WithRules(rules_, RemoveDirStep), Failures.directories);
    EndPhase();
}

void TMainForm::RemoveRegistryEntries() {
    StartPhase(6, "REMOVE REGISTRY KEYS");
    // Keys are taken longest first, so a subkey is deleted before its parent.
    ForEachLongestFirst(Commands.registryKeys, AsStep(DeleteRegKey), Failures.registry);
    ForEachLongestFirst(Commands.registryItems, AsStep([this](const std::string& item) {
                            return RegistryOp(ExpandPathMacros(item, Context), false);
                        }),
                        Failures.registry);
    ForEachLongestFirst(Commands.iniItems, AsStep([this](const std::string& item) {
                            return IniFileOp(ExpandPathMacros(item, Context), false);
                        }),
                        Failures.ini);
    // Environment failures are added to the ini counter, so the closing report names them as
    // IniFile entries.
    ForEachLongestFirst(Commands.environmentItems, AsStep([this](const std::string& item) {
                            return EnvironmentOp(ExpandPathMacros(item, Context), false);
                        }),
                        Failures.ini);
    ForEachLongestFirst(Commands.associationItems, AsStep([this](const std::string& item) {
                            return Associate(ExpandPathMacros(item, Context), false);
                        }),
                        Failures.associations);
    ForEachLongestFirst(Commands.openWithItems, AsStep([](const std::string& item) {
                            // An open-with item carries two delimited fields, passed as the first
                            // and last arguments. Unlike the items above, it is not
                            // macro-expanded.
                            return OpenWith(DelimItem(item, 0), "", "", false, DelimItem(item, 1));
                        }),
                        Failures.associations);
    EndPhase();
}

void TMainForm::FinishRun() {
    if (!Commands.libraryName.empty()) {
        // The execution library is removed only here, after both rounds of executions.
        std::vector<std::string> library = {NormalizeDir(rules_.exeDir, true) +
                                            Commands.libraryName};
        ForEachLongestFirst(library, WithRules(rules_, RemoveFileStep), Failures.files);
    }
    FlushLog();
    // The report is empty only when every counter is zero; in that case no log is written and no
    // box is shown.
    const std::string report = ClosingReport(Failures);
    if (!report.empty()) {
        WriteLeftoverLog(report);
        // A silent run still writes the leftover log; only the box is skipped.
        if (!options_.silent) ErrorBox(report);
    }
    CompletedLabel.Show();
    UninstallCompleted = true;
    Running = false;
    CloseButton.SetEnabled(true);
    CloseButton.SetFocus();
    NotifyAssociationChange();
}

void TMainForm::RunSilently() {
    ParseCommands();
    RunUninstall();
}

UninstallExit TMainForm::ExitCode() const {
    return RunExitCode(UninstallCompleted, Aborted, Failures);
}

void TMainForm::WriteLeftoverLog(const std::string& report) {
    const std::string& path = options_.leftoverLogPath;
    // Truncation replaces any log left by an earlier run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << LeftoverLogText(Header(HeaderKey::ProgName), report, log_);
    // The stream opens the file through CreateFile, whose error is the one to tell.
    if (!out) TraceFailure("write", path, GetLastError());
}

void TMainForm::AbortRun() {
    FlushLog();
    Running = false;
    Close();
}

}  // namespace uninstall
