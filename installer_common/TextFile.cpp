/*
 * Reads a whole file into a string in binary mode, so line ends and every byte arrive unchanged.
 */
#include "TextFile.h"

#include <fstream>
#include <iterator>

namespace installer {

bool ReadTextFile(const std::string& path, std::string& text) {
    text.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // End of file sets eofbit and failbit but not badbit, so only a real read error fails here.
    if (!in.bad()) return true;
    text.clear();
    return false;
}

}  // namespace installer
