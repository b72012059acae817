#pragma once
// VOKA's reading side: "/l" lists the pages of a binary image, "/x" writes them into a folder,
// both through the page-image reader that korvan-sim uses too.
#include <cstddef>
#include <ostream>
#include <string>

namespace voka {

enum class ReadResult {
    Done,             // listed, or every page written
    ImageUnreadable,  // the image file could not be opened or read
    NotAnImage,       // the bytes are no valid page image; nothing written
    PagesNotWritten,  // a page cannot or could not be written into the folder
};

// The largest file taken for an image: a module addresses 64 KB, the simulated one keeps at
// most 1 MiB, so anything far larger is no image and is not read into memory.
constexpr std::size_t kMaxImageFileSize = 16u << 20;

// Prints a header line and one line per page (offset of its data in the image, its size as
// served, its stored name), in the image's order.
ReadResult ListImage(const std::string& imageFile, std::ostream& console);

// Writes every page of the image into dir (created if missing; its parent must exist), byte
// for byte as the module serves it, under its stored name. The image and every name are
// checked before anything is written: a damaged image or a name that cannot be a file inside
// dir writes nothing. A page whose name repeats an earlier one (ignoring letter case) is not
// written, with a warning: the module serves the first.
ReadResult ExtractImage(const std::string& imageFile, const std::string& dir,
                        std::ostream& console);

// 0 when done, 2 for an image that could not be read or is none, 3 when pages were not written.
int ExitCodeFor(ReadResult result);

}  // namespace voka
