/*
 * Builds message-box bodies by expanding escapes, splitting the text into lines and padding each
 * line. It also flattens a box into one log line for unattended runs.
 */
#include "MsgBoxText.h"

#include "Utils.h"

namespace installer {

namespace {
const int kLinePadding = 20;
}

bool IsRightToLeftCharset(int charset) { return charset == 177 || charset == 178; }

// "a\r\nb\n" gives "a", "b"; "a\n\nb" gives "a", "", "b"; an empty text gives no lines. A CR
// directly followed by an LF counts as one break.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::string AppBoxBody(const std::string& text) {
    std::string padded;
    for (const std::string& line : SplitLines(ExpandEscapes(text))) {
        padded += line + Spaces(kLinePadding) + "\r\n";
    }
    return ExpandEscapes("\\n\\n" + padded + "\\n");
}

std::string TopBoxLines(const std::string& text) {
    // "A\r\nB" first becomes "A\nB\n" with escapes; then A and B are each followed by 20 spaces
    // and a CR LF.
    std::string body = ReplaceAll(text + "\\n", "\r\n", "\\n");
    return ReplaceAll(body, "\\n", Spaces(kLinePadding) + "\r\n");
}

std::string TopBoxBody(const std::string& text) {
    return ExpandEscapes("\\n\\n" + TopBoxLines(text) + "\\n");
}

std::string UnattendedAnswerLine(const std::string& caption, const std::string& text,
                                 const std::string& answer) {
    std::string flat;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Whitespace before the first character is dropped, a run inside the text becomes one
            // blank, and trailing whitespace sets the flag without adding anything: "  Go on?\r\n
            // " flattens to "Go on?".
            blank = !flat.empty();
            continue;
        }
        if (blank) flat += ' ';
        blank = false;
        flat += c;
    }
    return "Answered unattended: [" + caption + "] " + (flat.empty() ? "" : flat + " ") + "-> " +
           answer;
}

}  // namespace installer
