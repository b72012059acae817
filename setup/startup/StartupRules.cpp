/*
 * Pure helpers for start-up: whether the system is in the script's allowed list, the texts of the
 * start-up refusals, the two files of an update run and the final outcome.
 */
#include "StartupRules.h"

#include "PathText.h"

namespace setup {

using namespace installer;

bool SystemAllowed(const std::string& allowedOs, const std::string& osShortName) {
    if (allowedOs.empty()) return true;
    // Commas around both sides force whole-entry matches: ",XP,7," holds ",7," but not ",X,".
    // Blanks around entries are not trimmed.
    return ("," + allowedOs + ",").find("," + osShortName + ",") != std::string::npos;
}

std::string ScriptMissingText(const std::string& scriptPath) {
    return scriptPath + "\\nScript file not found.\\n\\nSetup Aborted!";
}

std::string SystemNotAllowedText(const std::string& progName, const std::string& osShortName) {
    return "\"" + progName + "\" is not allowed to run on Win" + osShortName + ". --- Setup Aborted!";
}

std::string AdminRightsMissingText() {
    return "Unable to install the program\\nMake sure you have ADMINISTARTOR Rights on this PC!";
}

TUpdateFiles UpdateFilesFor(const std::string& switchValue) {
    if (switchValue.empty()) return {};
    // Both files keep the switch value's name, with only the extension changed.
    return {ChangeFileExt(switchValue, ".original"), ChangeFileExt(switchValue, ".info")};
}

std::string LanguageMissingText(const std::string& name, const std::string& path) {
    return "/LANG=" + name + ": the language has no file (" + path + ").\\n\\nSetup Aborted!";
}

SetupOutcome FinalOutcome(SetupOutcome outcome, bool restartPending) {
    // Only a completed setup becomes a restart outcome; any other outcome is returned unchanged.
    return outcome == SetupOutcome::Completed && restartPending ? SetupOutcome::RestartNeeded
                                                                : outcome;
}

}  // namespace setup
