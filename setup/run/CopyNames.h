#pragma once
// How often each file name is still to be copied by the component groups, so that a file that
// a later entry installs again stays in the package until then. Pure: no windows.h.
#include <string>
#include <unordered_map>
#include <vector>

namespace setup {

class TCopyNames {
public:
    // Starts the counts afresh from every mention the groups make (file-name parts).
    void Count(const std::vector<std::string>& mentions);
    // A group's copy uses up one mention of the path's file name (ignoring case); true when
    // another mention is still to come.
    bool Take(const std::string& path);
    // Whether a group is still to copy the path's file name; nothing is used up.
    bool Listed(const std::string& path) const;

private:
    std::unordered_map<std::string, int> remaining_;   // by upper-case file name
};

}  // namespace setup
