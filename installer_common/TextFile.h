#pragma once
// Reading a whole text file, for the installers' script, language, readme and records files.
// Pure: no windows.h (standard file streams).
#include <string>

namespace installer {

// The whole file at `path`, byte for byte; false when it does not exist or cannot be read (a
// file held open by another program without sharing), with `text` left empty.
bool ReadTextFile(const std::string& path, std::string& text);

}  // namespace installer
