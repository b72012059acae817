#include "PlannedMachine.h"

#include "PathText.h"
#include "Utils.h"

std::string TPlannedMachine::Key(const std::string& path) { return UpperText(path); }

bool TPlannedMachine::DirectoryExists(const std::string& dir) const {
    return dirs_.count(Key(NormalizeDir(dir, false))) > 0 ||
           (system_.directoryExists && system_.directoryExists(dir));
}

bool TPlannedMachine::FileExists(const std::string& path) const {
    return files_.count(Key(path)) > 0 || (system_.fileExists && system_.fileExists(path));
}

bool TPlannedMachine::ForceDirectories(const std::string& dir, std::vector<std::string>& created) {
    const std::string normal = NormalizeDir(dir, false);
    if (TrimText(normal).empty()) return false;
    if (DirectoryExists(normal)) return true;
    const std::string parent = FileDirOf(normal);
    if (!parent.empty() && parent != normal && !ForceDirectories(parent, created)) return false;
    AddDirectory(normal);
    created.push_back(normal);
    return true;
}

void TPlannedMachine::AddDirectory(const std::string& dir) {
    dirs_.insert(Key(NormalizeDir(dir, false)));
}

void TPlannedMachine::PlaceFile(const std::string& path, long long time) {
    files_[Key(path)] = time;
}

long long TPlannedMachine::PlacedFileTime(const std::string& path) const {
    const auto placed = files_.find(Key(path));
    return placed == files_.end() ? 0 : placed->second;
}
