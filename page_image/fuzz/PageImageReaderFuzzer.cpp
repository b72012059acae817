// libFuzzer target: any bytes as a page image. Whatever the reader accepts must be what the
// bytes hold: each page's block lies inside the image, after the table and apart from every
// other block, and its data is the block with each escape byte taking the next byte as data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "PageImageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string image(reinterpret_cast<const char*>(data), size);
    const pageimage::ImageContents contents = pageimage::ReadPageImage(image);
    if (contents.Valid() && contents.tableSize == 0) abort();
    for (const pageimage::ImageProblem& problem : contents.problems) {
        if (problem.offset > size || problem.text.empty()) abort();
    }
    for (const pageimage::ImagePage& page : contents.pages) {
        if (page.dataOffset < contents.tableSize || page.blockSize == 0) abort();
        if (page.dataOffset + page.blockSize > size) abort();
        if (image[page.dataOffset + page.blockSize - 1] != pageimage::kEndByte) abort();
        // The block read the simple way: an escape takes the next byte as it is, and no 0x04
        // stands unescaped before the end marker.
        std::string plain;
        for (std::size_t at = page.dataOffset; at + 1 < page.dataOffset + page.blockSize; ++at) {
            unsigned char byte = static_cast<unsigned char>(image[at]);
            if (byte == pageimage::kEndByte) abort();
            if (byte == pageimage::kEscapeByte) ++at;
            if (at + 1 >= page.dataOffset + page.blockSize) abort();
            plain.push_back(image[at]);
        }
        if (plain != page.data) abort();
        const pageimage::ImagePage* found = pageimage::FindPage(contents, page.name);
        if (!page.name.empty() && page.storedName == pageimage::MakeEntryName(page.name) && !found)
            abort();
        if (pageimage::IsSafeFileName(page.name) &&
            page.name.find_first_of("/\\") != std::string::npos)
            abort();
    }
    std::vector<std::pair<std::size_t, std::size_t>> blocks;
    for (const pageimage::ImagePage& page : contents.pages)
        blocks.emplace_back(page.dataOffset, page.dataOffset + page.blockSize);
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (blocks[i].first < blocks[i - 1].second) abort();
    }
    return 0;
}
