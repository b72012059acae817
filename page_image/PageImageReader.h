#pragma once
// Pure. Reads a page image back into its pages, as the module reads it: the file table up to
// its end entry, the reserve worked out from the first page's address (VOKA puts its data
// right after the table; other pages may lie in any order), then each page's data
// from its address with the escapes removed, up to its unescaped 0x04. One reader for every
// program that looks into an image: korvan-sim (unpacking and serving its pages) and VOKA's
// /l and /x.
#include <cstddef>
#include <string>
#include <vector>

#include "PageFormat.h"

namespace pageimage {

struct ImagePage {
    EntryName storedName{};       // the 12 characters as the table holds them
    std::string name;             // the same without its padding spaces
    std::size_t entryOffset = 0;  // where its table entry begins
    std::size_t dataOffset = 0;   // where its data block begins
    std::size_t blockSize = 0;    // the block's bytes up to and including its end marker 0x04
    std::string data;             // the page as the module serves it: escapes removed
};

// Something that makes the bytes no valid image, at the offset where it lies.
struct ImageProblem {
    std::size_t offset = 0;
    std::string text;  // one sentence, no offset in it
};

struct ImageContents {
    // The pages that could be read, in table order. When the table itself cannot be read
    // (too short, no end entry, a first address inside the table) there are none.
    std::vector<ImagePage> pages;
    // Every problem found, in the order of their offsets; empty for a valid image.
    std::vector<ImageProblem> problems;
    std::size_t tableSize = 0;  // bytes of the table, end entry included; 0 when it has no end
    unsigned reserve = 0;       // worked out from the first page's address; 0 without pages

    bool Valid() const { return problems.empty(); }
};

// Reads the image. Bytes after the last page (the transfer pads its last block) are allowed;
// so are gaps between blocks. Never reads outside image.
ImageContents ReadPageImage(const std::string& image);

// The page the module serves for a requested name: the first whose stored name equals the
// name made from the request as VOKA makes one (first 12 characters, ASCII letters
// upper-cased, padded with spaces). Null for an empty request or when no page matches; the
// result points into contents.
const ImagePage* FindPage(const ImageContents& contents, const std::string& requested);

// "offset 45 (0x2D): " followed by the problem's text.
std::string DescribeProblem(const ImageProblem& problem);

// The first `limit` problems described, then "... and N more problems" when there are more:
// garbage can hold a problem every 15 bytes, and a reader of the report needs the first few.
std::vector<std::string> DescribeProblems(const ImageContents& contents, std::size_t limit);

// True for a stored name that may become a file inside a folder on Linux and on Windows
// alike, so that writing it can never land outside that folder or on a device: not empty,
// not "." or "..", no control byte, none of / \ : * ? " < > |, not ending in "." or " ", and
// not a Windows device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with any
// extension).
bool IsSafeFileName(const std::string& name);

}  // namespace pageimage
