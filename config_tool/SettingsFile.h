#pragma once
// The lines of a settings file as loading applies them, without a window.
#include <string>
#include <vector>

namespace korvan {

// The file's lines in the order they are applied: sorted ignoring letter case, each text once
// (a second one differing only in case is dropped), empty lines left out.
std::vector<std::string> SettingsFileLines(const std::vector<std::string>& lines);

}  // namespace korvan
