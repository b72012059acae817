#include "UninstallLines.h"

#include "PathText.h"
#include "UninstallScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

bool TUninstallLines::Load(const std::string& path) {
    // A script left by an earlier installation into the same directory is extended.
    loaded_ = true;
    if (!ReadUninstallScript(path, lines_)) return false;
    seen_.clear();
    for (const std::string& loaded : lines_) seen_.insert(UpperText(loaded));
    return true;
}

bool TUninstallLines::Add(const std::string& path, const std::string& line, bool force) {
    if (!loaded_) Load(path);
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
    std::string path = NormalizeDir(targetDir, true) + kUninstallScriptName;
    if (!stamp.empty()) path.insert(path.rfind('.'), "_" + stamp);
    return path;
}

}  // namespace setup
