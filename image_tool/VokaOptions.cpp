/*
 * Parses VOKA's command line in one pass: switches set flags, and at most two other arguments are
 * kept as names, each cut to kMaxNameLength. After the loop, /l or /x take precedence and the
 * names become the image and the folder. Otherwise the names become the input folder and output
 * file, and the output format is chosen. Conflicts only print warnings.
 */
#include "VokaOptions.h"

#include <cctype>

namespace voka {

namespace {

// Used in place of a negative /r value.
constexpr std::int16_t kDefaultReserve = 32;

#ifndef _WIN32
// "/r" followed by a number: blanks, a sign, then at least one digit.
bool StartsWithNumber(const std::string& text) {
    // Leading blanks and one sign are skipped, so " -5" counts as a number and "abc" does not.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}
#endif

// On Linux an absolute path begins with "/", so there only two-character arguments (among them
// "/l" and "/x") and reserve switches with a number ("/r256") count as "/" switches; other such
// arguments are names.
bool IsSwitch(const std::string& argument) {
    // An empty argument is never a switch, so it is kept as a name.
    if (argument.empty()) return false;
    // A leading '-' always marks a switch, so "-c" acts like "/c" on both platforms.
    if (argument[0] == '-') return true;
    if (argument[0] != '/') return false;
#ifdef _WIN32
    return true;
#else
    // "/x" and "/r" are switches, "/r256" is a switch, and "/root" and "/home/x" are names.
    if (argument.size() <= 2) return true;
    char kind = argument[1];
    return (kind == 'r' || kind == 'R') && StartsWithNumber(argument.substr(2));
#endif
}

// Decimal value with optional leading blanks and sign, reduced to its low 16 bits taken as
// signed; no digits give 0. Reducing while reading keeps any length of digits well defined.
std::int16_t ParseReserve(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::uint32_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = (value * 10 + static_cast<std::uint32_t>(text[at] - '0')) & 0xFFFFu;
    // Negation in 16 bits: "-5" gives 65531, which is read back as -5 below.
    if (negative) value = (0x10000u - value) & 0xFFFFu;
    // Values from 0x8000 up become negative: "40000" gives -25536, so a large positive reserve
    // also triggers the warning.
    return static_cast<std::int16_t>(value >= 0x8000u ? static_cast<int>(value) - 0x10000
                                                      : static_cast<int>(value));
}

std::string CutName(const std::string& name) { return name.substr(0, kMaxNameLength); }

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments, std::ostream& console) {
    Options options;
    bool binaryChosen = false;
    bool cChosen = false;
    bool listChosen = false;
    bool extractChosen = false;
    std::vector<std::string> names;
    for (const std::string& argument : arguments) {
        if (IsSwitch(argument)) {
            // A lone "-" or "/" has no kind and changes nothing; unrecognised kinds fall through
            // every branch too.
            char kind = argument.size() > 1 ? argument[1] : '\0';
            if (kind == 'B' || kind == 'b') {
                binaryChosen = true;
                // Choosing a format clears UsageRequested, as giving two names does below.
                options.UsageRequested = false;
            } else if (kind == 'C' || kind == 'c') {
                cChosen = true;
                options.UsageRequested = false;
            } else if (kind == 'L' || kind == 'l') {
                listChosen = true;
            } else if (kind == 'X' || kind == 'x') {
                extractChosen = true;
            } else if (kind == 'R' || kind == 'r') {
                // A bare "/r" parses an empty text and gives reserve 0.
                options.ReserveSize = ParseReserve(argument.substr(2));
                if (options.ReserveSize < 0) {
                    console << "Warning: Negative reserve block size found.\n"
                               "         Using default size\n";
                    options.ReserveSize = kDefaultReserve;
                }
            }
            continue;
        }
        // A third and any later name is ignored.
        if (names.size() < 2) names.push_back(CutName(argument));
    }
    if (listChosen || extractChosen) {
        if (listChosen && extractChosen) {
            console << "Warning: More than one task detected (/l and /x).\n"
                       "         Listing only.\n";
        }
        // /l wins over /x when both are given.
        options.Job = listChosen ? Task::List : Task::Extract;
        if (!names.empty()) options.ImageFile = names[0];
        if (names.size() > 1 && options.Job == Task::Extract) options.ExtractDir = names[1];
        // Listing needs an image file, and extracting needs both the image and a folder; otherwise
        // usage is requested.
        options.UsageRequested =
            options.ImageFile.empty() || (options.Job == Task::Extract && options.ExtractDir.empty());
        return options;
    }
    if (!names.empty()) options.InputDir = names[0];
    if (names.size() > 1) {
        options.OutputFile = names[1];
        options.UsageRequested = false;
    }
    if (binaryChosen && cChosen) {
        console << "Warning: More than one output file format detected.\n"
                   "         Using default format of Binary file.\n";
    }
    // C output is chosen only when /c is given without /b.
    options.Format = cChosen && !binaryChosen ? OutputFormat::C : OutputFormat::Binary;
    return options;
}

const std::string& UsageText() {
    static const std::string text =
        "\n"
        "Creates Fennex File System(VOKA) 'C'/binary file from a given directory.\n"
        "\n"
        "VOKA [/?] [/c] [/b] [/r<Block>] <InputDir> <OutputFile>\n"
        "VOKA /l <ImageFile>\n"
        "VOKA /x <ImageFile> <OutputDir>\n"
        "\n"
        "InputDir   : Directory that will be converted.\n"
        "OutputFile : Output file name.\n"
        "       /c  : Generate 'C' file\n"
        "       /b  : Generate binary file upto 64KB in size (Default)\n"
        "       /r  : Reserve a <Block> of memory at begining (Default=32)\n"
        "             Used in /b mode only.\n"
        "       /?  : Display this message.\n"
        "       /l  : List the pages of a binary image\n"
        "       /x  : Write the pages of a binary image into <OutputDir>\n"
        "\n"
        "Example   1 : VOKA c:\\WebPages VOKAImg.c /c\n"
        "          2 : VOKA c:\\WebPages VOKAImg.bin\n"
        "          3 : VOKA c:\\WebPages VOKAImg.bin /r256\n"
        "          4 : VOKA /x VOKAImg.bin c:\\Pages\n"
        "\n";
    return text;
}

}  // namespace voka
