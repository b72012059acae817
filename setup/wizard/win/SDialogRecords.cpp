// TSDialogForm: the setup log and the execute events.
#include "LogLines.h"
#include "SDialog.h"
#include "SScript.h"
#include "SysInfo.h"
#include "SysPaths.h"

namespace setup {

using namespace installer;

namespace {

// The date and time in the system's short-date and long-time formats.
std::string NowText() {
    char date[128] = {};
    char time[128] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, sizeof time);
    return std::string(date) + " " + time;
}

}  // namespace

std::string TSDialogForm::SetupLogPath() const {
    if (!presetChoices_.logPath.empty()) return presetChoices_.logPath;
    // The run's target is fixed once it has started: asking the directory page's edit for it
    // at every line would cost two window messages per line.
    const std::string target = Run().runStarted ? Run().choices.targetDir : TargetDir(false);
    // The header is logged before the directory page is filled: the bare name would put the
    // log in the root of the current drive, over any file of that name there.
    if (target.empty()) return "";
    return NormalizeDir(target, true) + "Setup.log";
}

void TSDialogForm::AddLogLine(const std::string& text) {
    if (!Script || !Script->Flag(ScriptCommand::SET_CREATE_SETUP_LOG)) return;
    AddLogText(logLines_, text);
    // Fails until the run has created the target directory; the first save after that
    // writes everything logged so far.
    const std::string path = SetupLogPath();
    if (!path.empty()) logFile_.Save(path, logLines_);
}

void TSDialogForm::WriteLogHeader() {
    TLogHeader header;
    header.progName = Script->Text(ScriptCommand::SET_PROG_NAME);
    header.progVersion = Script->Text(ScriptCommand::SET_PROG_VERSION);
    header.dateTime = NowText();
    header.osDescription = OsDescription();
    header.composerBuild = Script->Text(ScriptCommand::SET_COMPOSER_BUILD);
    header.tempDir = TempDir(false);
    header.sourceDir = ExeDir(false);
    for (const std::string& line : LogHeaderLines(header)) AddLogLine(line);
}

bool TSDialogForm::RunExecuteEvent(char event) { return run_->RunExecuteEvent(event); }

}  // namespace setup
