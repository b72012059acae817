#pragma once
// The command line of VOKA: the options record, its parser and the usage text. VOKA packs a
// folder into an image, or with /l or /x reads an image back.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace voka {

enum class OutputFormat { Binary, C };

enum class Task {
    Pack,     // the folder InputDir into the image OutputFile
    List,     // "/l": the pages of ImageFile
    Extract,  // "/x": the pages of ImageFile written into ExtractDir
};

struct Options {
    Task Job = Task::Pack;
    // Packing: the first name and the second. Empty when reading.
    std::string InputDir;    // a folder, or a pattern with "*"; at most 256 characters
    std::string OutputFile;  // at most 256 characters
    std::int16_t ReserveSize = 32;
    OutputFormat Format = OutputFormat::Binary;
    // Reading: the first name and, for /x, the second. Empty when packing.
    std::string ImageFile;   // at most 256 characters
    std::string ExtractDir;  // at most 256 characters
    // Packing: still set when neither an output file nor "/b" or "/c" was given. Reading: set
    // when a name the task needs is missing. Either way: show the usage text.
    bool UsageRequested = true;
};

// The longest InputDir and OutputFile kept; longer names are cut.
constexpr std::size_t kMaxNameLength = 256;

// Reads the arguments after the program name, left to right. Warnings (negative reserve,
// more than one format) are printed to console as they are found.
Options ParseOptions(const std::vector<std::string>& arguments, std::ostream& console);

// The usage text, ending in its final empty line and line break.
const std::string& UsageText();

}  // namespace voka
