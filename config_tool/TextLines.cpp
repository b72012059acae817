/*
 * Reads, splits and writes plain 8-bit text files as lists of lines. ReadTextLines loads the whole
 * file and hands the text to SplitTextLines. WriteTextLines ends every line with CR LF.
 */
#include "TextLines.h"

#include <fstream>
#include <iterator>

namespace korvan {

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Binary mode keeps CR bytes as they are, so SplitTextLines, not the stream, decides where
    // lines end.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return SplitTextLines(text);
}

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CR LF counts as one line end, and a lone CR or LF ends a line too; "a\r\rb" gives "a",
        // "", "b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    // Text without a final line end still yields its last line: "a\nb" gives "a", "b", while "a\n"
    // gives only "a".
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    for (const auto& line : lines) file << line << "\r\n";
    file.flush();
    return static_cast<bool>(file);
}

// A file that exists but cannot be opened for reading counts as missing.
bool FileExists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return static_cast<bool>(file);
}

}  // namespace korvan
