#pragma once
// The web-page file list: full page paths, sorted ignoring letter case, no duplicates.
#include <string>
#include <vector>

#include "StringList.h"

namespace korvan {

// True for an empty line or one of spaces and tabs only: no path, wherever a list holds it.
bool IsBlankPath(const std::string& line);

// Replaces `list` with the paths among `lines`; blank lines are not paths and are skipped.
void FillPageList(const std::vector<std::string>& lines, ui::SortedStringList& list);

// Replaces `list` with the file's paths, as FillPageList. When the file cannot be read, false
// and `list` is untouched.
bool LoadPageListFile(const std::string& path, ui::SortedStringList& list);

// Removes the first entry equal to `path` byte for byte (letter case counts, as a grid row
// gives it back); false when there is none.
bool RemovePagePath(ui::SortedStringList& list, const std::string& path);

}  // namespace korvan
