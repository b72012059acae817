#include "UninstallLines.h"

#include <fstream>
#include <iterator>

#include "MsgBoxText.h"
#include "PathText.h"
#include "Utils.h"

namespace {

// The lines of the file at `path`; false when it cannot be read (or does not exist).
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    lines = SplitLines(text);
    return true;
}

}  // namespace

bool TUninstallLines::Add(const std::string& path, const std::string& line, bool force) {
    if (!loaded_) {
        // A script left by an earlier installation into the same directory is extended.
        loaded_ = true;
        if (lines_.empty() && ReadLines(path, lines_)) {
            for (const std::string& loaded : lines_) seen_.insert(UpperText(loaded));
        }
    }
    if (!AddLine(line, force)) return false;
    // A failed save is made good by the next one, which writes whatever is missing.
    file_.Save(path, lines_);
    return true;
}

bool TUninstallLines::AddLine(const std::string& line, bool force) {
    if (line.empty() && !lines_.empty() && lines_.back().empty()) force = false;
    std::string text = line;
    if (!text.empty() && text.back() == ')' && text.find('=') == std::string::npos) text += ';';
    std::string key = UpperText(text);
    if (!force && seen_.count(key) > 0) return false;
    lines_.push_back(std::move(text));
    seen_.insert(std::move(key));
    return true;
}

std::string UninstallScriptPathFor(const std::string& targetDir, const std::string& stamp) {
    std::string path = NormalizeDir(targetDir, true) + "UnInstall.txt";
    if (!stamp.empty()) path.insert(path.rfind('.'), "_" + stamp);
    return path;
}
