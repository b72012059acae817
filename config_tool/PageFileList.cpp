/*
 * Turns the lines of a page-list file into full page paths and keeps them in a sorted string list.
 * PagePathFromListLine splits the list's folder into a root (drive or share) and its parts,
 * appends the line's parts, and JoinResolved folds "." and ".." into one backslash path.
 * FillPageList and LoadPageListFile apply it to every non-blank line, and RemovePagePath deletes
 * by exact text.
 */
#include "PageFileList.h"

#include <cctype>

#include "TextLines.h"

namespace korvan {

bool IsBlankPath(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool BeginsWithDrive(const std::string& path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

bool IsUncPath(const std::string& path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

bool IsFullPath(const std::string& path) {
    // A separator must follow the colon: "C:\a.htm" is full, while "C:a.htm" is relative to that
    // drive's current folder.
    return (BeginsWithDrive(path) && path.size() >= 3 && IsSeparator(path[2])) || IsUncPath(path);
}

// The parts of a path between its separators, from `start` on; empty parts are dropped.
std::vector<std::string> PathParts(const std::string& path, size_t start) {
    std::vector<std::string> parts;
    std::string part;
    // The loop runs one past the end so the last part is flushed; "a\\b" gives "a" and "b", and
    // doubled separators yield no empty part.
    for (size_t i = start; i <= path.size(); ++i) {
        if (i == path.size() || IsSeparator(path[i])) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    return parts;
}

// Where a folder's parts begin: after "C:", after "\\server\share", or at its start; what
// comes before them is the folder's root, which ".." never leaves.
size_t RootLength(const std::string& folder) {
    if (BeginsWithDrive(folder)) return 2;
    if (IsUncPath(folder)) {
        // Skips the leading separators, then the server name and the share name: "\\srv\sh\p.htm"
        // gives 8, so the root is "\\srv\sh".
        size_t end = 2;
        for (int part = 0; part < 2; ++part) {
            while (end < folder.size() && IsSeparator(folder[end])) ++end;
            while (end < folder.size() && !IsSeparator(folder[end])) ++end;
        }
        return end;
    }
    return 0;
}

// `parts` after `root`, with "." dropped and ".." taking back the part before it.
std::string JoinResolved(const std::string& root, bool rooted,
                         const std::vector<std::string>& parts) {
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            // A ".." with nothing kept is dropped, so "C:\..\a.htm" resolves to "C:\a.htm".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string path = root;
    // Only a rooted path puts a backslash before its first part; folder "pages" with line "a.htm"
    // gives "pages\a.htm".
    for (size_t i = 0; i < kept.size(); ++i) path += (i > 0 || rooted ? "\\" : "") + kept[i];
    // A rooted path left with no parts still ends in a backslash, e.g. root "C:" becomes "C:\".
    return kept.empty() && rooted ? path + "\\" : path;
}

}  // namespace

std::string PagePathFromListLine(const std::string& line, const std::string& listFolder) {
    if (line.empty() || listFolder.empty() || IsFullPath(line) || BeginsWithDrive(line))
        return line;
    const size_t rootLength = RootLength(listFolder);
    std::string root = listFolder.substr(0, rootLength);
    for (char& c : root) {
        if (c == '/') c = '\\';
    }
    // A folder such as "\pages" has no root text but still starts at a separator, so the result
    // keeps its leading backslash.
    const bool rooted = rootLength > 0 || IsSeparator(listFolder[0]);
    std::vector<std::string> parts;
    // A line starting with a separator keeps only the folder's root: folder "D:\lists" with line
    // "\web\a.htm" gives "D:\web\a.htm".
    if (!IsSeparator(line[0])) parts = PathParts(listFolder, rootLength);
    for (const std::string& part : PathParts(line, 0)) parts.push_back(part);
    return JoinResolved(root, rooted, parts);
}

void FillPageList(const std::vector<std::string>& lines, const std::string& listFolder,
                  ui::SortedStringList& list) {
    list.Clear();
    for (const auto& line : lines) {
        if (!IsBlankPath(line)) list.Add(PagePathFromListLine(line, listFolder));
    }
}

bool LoadPageListFile(const std::string& path, ui::SortedStringList& list) {
    auto lines = ReadTextLines(path);
    if (!lines) return false;
    // A bare file name yields an empty folder, and PagePathFromListLine then keeps every line as
    // written.
    const size_t separator = path.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator);
    FillPageList(*lines, folder, list);
    return true;
}

bool RemovePagePath(ui::SortedStringList& list, const std::string& path) {
    for (size_t i = 0; i < list.Count(); ++i) {
        // Returns Delete's result, and only the first match is removed.
        if (list[i] == path) return list.Delete(i);
    }
    return false;
}

}  // namespace korvan
