/*
 * Decides how a licence or readme is shown: its direction from a byte count, its format from the
 * file name's extension.
 */
#include "TextDirection.h"

#include "Utils.h"

namespace setup {

using namespace installer;

bool ReadsRightToLeft(const std::string& text) {
    size_t asciiLetters = 0;
    size_t rightToLeftLetters = 0;
    for (char c : text) {
        // The unsigned byte makes values above 0x7F compare as 0xE0 to 0xFA.
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            ++asciiLetters;
        } else if (byte >= 0xE0 && byte <= 0xFA) {
            ++rightToLeftLetters;
        }
    }
    // A tie, including empty text, reads left to right.
    return asciiLetters < rightToLeftLetters;
}

bool LoadsAsPlainText(const std::string& fileName) {
    // Only the last part of the path has the extension: "C:\\v1.0\\Readme" has none.
    const size_t nameStart = fileName.find_last_of("\\/:");
    const std::string name =
        nameStart == std::string::npos ? fileName : fileName.substr(nameStart + 1);
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && EqualText(name.substr(dot + 1), "txt");
}

}  // namespace setup
