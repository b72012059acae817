#pragma once
// The machine as a planned run changes it: the directories it has created and the files it has
// placed (with their time stamps), over what the machine itself already holds. Paths compare
// ignoring letter case, as Windows compares them. Pure: no windows.h.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "InstallPlan.h"

class TPlannedMachine {
public:
    explicit TPlannedMachine(const TPlanSystem& system) : system_(system) {}

    bool DirectoryExists(const std::string& dir) const;
    bool FileExists(const std::string& path) const;
    // The directory and every missing parent, each new one appended to `created`; false for
    // an empty path.
    bool ForceDirectories(const std::string& dir, std::vector<std::string>& created);
    // Marks one directory as made by the run (its parent exists already).
    void AddDirectory(const std::string& dir);
    void PlaceFile(const std::string& path, long long time);
    // The time stamp of a file the run placed; 0 when unknown.
    long long PlacedFileTime(const std::string& path) const;

private:
    static std::string Key(const std::string& path);

    const TPlanSystem& system_;
    std::unordered_set<std::string> dirs_;
    std::unordered_map<std::string, long long> files_;
};
