#include "LogLines.h"

#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Three characters each: backslash, backslash and a letter.
const char kContinue[] = "\\\\x";
const char kTab[] = "\\\\t";

}  // namespace

void AddLogText(std::vector<std::string>& lines, const std::string& text) {
    const std::string continuePrefix = kContinue;
    const bool continues = text.compare(0, continuePrefix.size(), continuePrefix) == 0;
    // Only the added text is expanded: an escape formed across the join would change the
    // part of the line already written to the log file, which may only grow.
    std::string added =
        ReplaceAll(continues ? text.substr(continuePrefix.size()) : text, kTab, "\t");
    if (continues && !lines.empty()) {
        lines.back() += added;
    } else {
        lines.push_back(std::move(added));
    }
}

std::vector<std::string> LogHeaderLines(const TLogHeader& header) {
    return {"Setup Log of: " + header.progName,
            "Version: " + header.progVersion,
            "",
            "Date: " + header.dateTime,
            "Operating System: " + header.osDescription,
            "Composer Version: " + header.composerBuild,
            "",
            "WinTempDir: " + header.tempDir,
            "SourceDir:  " + header.sourceDir,
            ""};
}

}  // namespace setup
