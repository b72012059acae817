#pragma once
// The lines of Setup.log: how one added text becomes a line, and the header. Pure: no
// windows.h.
#include <string>
#include <vector>

namespace setup {

// Adds one text to the lines: a text beginning with "\\x" (backslash, backslash, x) continues
// the last line without those three characters; every "\\t" becomes a TAB.
void AddLogText(std::vector<std::string>& lines, const std::string& text);

struct TLogHeader {
    std::string progName;
    std::string progVersion;
    std::string dateTime;        // in the system's short-date and long-time formats
    std::string osDescription;
    std::string composerBuild;
    std::string tempDir;
    std::string sourceDir;
};
// The header lines in their order, empty lines included.
std::vector<std::string> LogHeaderLines(const TLogHeader& header);

}  // namespace setup
