#pragma once
// The lines of UnInstall.txt as Setup adds them: an existing script is loaded once and
// extended, a non-empty line never repeats (ignoring case), an empty line is added only where
// the rules allow, and the file holds every line added so far. Pure: no windows.h.
#include <string>
#include <unordered_set>
#include <vector>

#include "LineFile.h"

namespace setup {

class TUninstallLines {
public:
    // Takes up the file at `path`: its lines become the list, so that a script left by an
    // earlier installation is extended. False when there is no such file or it cannot be read
    // (the list stays empty); either way no later Add loads it again.
    bool Load(const std::string& path);
    // Adds one line by the rules below and saves the file at `path` (a failed save is
    // ignored; the line is saved with the next one). When nothing was loaded yet, an existing
    // file at `path` is loaded first (an unreadable one leaves the list empty).
    //  - an empty line when the list is not empty and its last line is empty: force := false;
    //  - a non-empty line that ends with ")" and holds no "=" gets a ";";
    //  - unless forced: a line equal, ignoring case, to one already in the list is dropped.
    // Returns whether the line was added.
    bool Add(const std::string& path, const std::string& line, bool force);
    // The same rules on the lines in memory only: nothing is loaded or saved.
    bool AddLine(const std::string& line, bool force);

    const std::vector<std::string>& Lines() const { return lines_; }
    // Closes the file until the next line is added.
    void Close() { file_.Close(); }

private:
    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::unordered_set<std::string> seen_;   // upper-case copies of the lines in the list
    TLineFile file_;
};

// The script's path: "UnInstall.txt" in the target directory, with "_" + stamp inserted before
// the last "." of the whole path when the stamp is not empty.
std::string UninstallScriptPathFor(const std::string& targetDir, const std::string& stamp);

}  // namespace setup
