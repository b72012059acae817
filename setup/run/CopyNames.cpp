/*
 * Counts each file name's mentions, case-folded and stripped of its folder, then uses the counts
 * up one path at a time.
 */
#include "CopyNames.h"

#include "PathText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

void TCopyNames::Count(const std::vector<std::string>& mentions) {
    remaining_.clear();
    for (const std::string& name : mentions) ++remaining_[UpperText(FileNameOf(name))];
}

bool TCopyNames::Take(const std::string& path) {
    auto found = remaining_.find(UpperText(FileNameOf(path)));
    if (found == remaining_.end() || found->second == 0) return false;
    // A count of 2 gives true, then false, then false on each later call.
    return --found->second > 0;
}

bool TCopyNames::Listed(const std::string& path) const {
    const auto found = remaining_.find(UpperText(FileNameOf(path)));
    return found != remaining_.end() && found->second > 0;
}

}  // namespace setup
