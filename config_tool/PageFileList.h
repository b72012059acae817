#pragma once
// The web-page file list: full page paths, sorted ignoring letter case, no duplicates. A list
// file may name its pages relative to its own folder, so that a list installed beside its
// pages works wherever both are installed; the list itself always holds full paths.
#include <string>
#include <vector>

#include "StringList.h"

namespace korvan {

// True for an empty line or one of spaces and tabs only: no path, wherever a list holds it.
bool IsBlankPath(const std::string& line);

// The page a line of a list file in `listFolder` names. A full path ("C:\Pages\a.htm",
// "\\server\share\a.htm") is kept as written, and so is a line that names the current folder
// of a drive ("C:a.htm"), which the list's folder cannot stand for. A line that begins with a
// backslash takes the drive (or share) of `listFolder`; any other line is read in `listFolder`.
// In those two cases "." and ".." parts are resolved (never above the drive or share) and "/"
// becomes "\". An empty `listFolder` keeps every line as written.
std::string PagePathFromListLine(const std::string& line, const std::string& listFolder);

// Replaces `list` with the pages that `lines` name (PagePathFromListLine); blank lines are not
// paths and are skipped.
void FillPageList(const std::vector<std::string>& lines, const std::string& listFolder,
                  ui::SortedStringList& list);

// Replaces `list` with the pages the file names, as FillPageList in the file's own folder.
// When the file cannot be read, false and `list` is untouched.
bool LoadPageListFile(const std::string& path, ui::SortedStringList& list);

// Removes the first entry equal to `path` byte for byte (letter case counts, as a grid row
// gives it back); false when there is none.
bool RemovePagePath(ui::SortedStringList& list, const std::string& path);

}  // namespace korvan
