/*
 * Parses a page image into its pages and a list of problems, reporting what it finds wrong rather
 * than stopping at the first one wherever it can. Reader works in three stages over one image:
 * ReadTable collects the page entries up to the end entry, WorkOutReserve derives the address
 * offset from the first page, and ReadPages unescapes each page's block and drops pages whose
 * blocks overlap. Each stage runs only if the one before it succeeded. Every problem carries the
 * image offset it concerns, and the list is sorted by that offset.
 */
#include "PageImageReader.h"

#include <algorithm>
#include <cstdio>

#include "AsciiText.h"

namespace pageimage {
namespace {

// VOKA's reserve is a non-negative 16-bit signed value.
constexpr unsigned kLargestReserve = 32767;

unsigned char ByteAt(const std::string& image, std::size_t offset) {
    // Converted to unsigned char so that bytes of 0x80 and above do not become negative.
    return static_cast<unsigned char>(image[offset]);
}

std::string Number(std::size_t value) { return std::to_string(value); }

std::string Hex(unsigned value) {
    char text[8];
    // Two hex digits for a flags byte: 4 becomes "0x04".
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// Names come straight from the image, so they pass through AsciiPrintable before being quoted.
std::string Quoted(const std::string& name) { return "'" + AsciiPrintable(name) + "'"; }

struct Entry {
    std::size_t offset;
    unsigned address;
    EntryName name;
};

Entry ReadEntry(const std::string& image, std::size_t offset) {
    // The address is bytes 1 and 2, low byte first, so 0x64 0x00 gives 100. The name is bytes 3 to
    // 14. Byte 0, the flags, is read by ReadTable and not kept.
    Entry entry{offset, static_cast<unsigned>(ByteAt(image, offset + 1) |
                                              (ByteAt(image, offset + 2) << 8)),
                {}};
    for (std::size_t i = 0; i < kNameLength; ++i) entry.name[i] = image[offset + 3 + i];
    return entry;
}

class Reader {
public:
    explicit Reader(const std::string& image) : image_(image) {}

    ImageContents Read() {
        std::vector<Entry> entries;
        // A table with no end, or a first page with an impossible reserve, leaves pages empty but
        // keeps the problems already found.
        if (ReadTable(entries) && WorkOutReserve(entries)) ReadPages(entries);
        // stable_sort keeps problems at the same offset in the order they were found.
        std::stable_sort(result_.problems.begin(), result_.problems.end(),
                         [](const ImageProblem& a, const ImageProblem& b) {
                             return a.offset < b.offset;
                         });
        return std::move(result_);
    }

private:
    void Problem(std::size_t offset, std::string text) {
        result_.problems.push_back({offset, std::move(text)});
    }

    // The page entries up to the end entry; false when the table has no end inside the image.
    bool ReadTable(std::vector<Entry>& entries) {
        // The end-of-image test comes first, so an image that stops exactly after a whole entry
        // reports the missing end entry, not a short entry.
        for (std::size_t offset = 0;; offset += kEntrySize) {
            if (offset == image_.size()) {
                Problem(offset, image_.empty()
                                    ? "the image is empty: it has no file table"
                                    : "the file table runs to the end of the image: it has no "
                                      "end entry after " + Number(offset / kEntrySize) +
                                      " entries");
                return false;
            }
            if (image_.size() - offset < kEntrySize) {
                Problem(offset, "the file table runs past the end of the image: only " +
                                    Number(image_.size() - offset) + " of this entry's " +
                                    Number(kEntrySize) + " bytes are there");
                return false;
            }
            const unsigned char flags = ByteAt(image_, offset);
            // Only the flags byte marks the end entry; its address and name are not checked.
            // tableSize includes the end entry, so two pages plus the end give 45.
            if (flags == kEndFlags) {
                result_.tableSize = offset + kEntrySize;
                return true;
            }
            if (flags != kPageFlags) {
                Problem(offset, "the table entry has flags " + Hex(flags) + ", neither a page (" +
                                    Hex(kPageFlags) + ") nor the end of the table (" +
                                    Hex(kEndFlags) + ")");
                // An entry with unknown flags is reported and skipped, and reading the table goes
                // on.
                continue;
            }
            entries.push_back(ReadEntry(image_, offset));
        }
    }

    // The module knows where in its memory the image lies; a reader works it out from the first
    // page, whose data VOKA puts right after the table.
    bool WorkOutReserve(const std::vector<Entry>& entries) {
        // With no page entries there is nothing to place, so the reserve is left untouched.
        if (entries.empty()) return true;
        const Entry& first = entries.front();
        // reserve = (first address - tableSize) mod 65536. A 45-byte table and a first address of
        // 100 give 55. A first address of 10 gives 65501, which is above 32767 and is refused.
        result_.reserve = static_cast<unsigned>(
            (first.address + kAddressSpace - result_.tableSize % kAddressSpace) % kAddressSpace);
        if (result_.reserve <= kLargestReserve) return true;
        Problem(first.offset, "page " + Quoted(TrimmedName(first.name)) +
                                  ", the first, has the address " + Number(first.address) +
                                  ": its data would lie before the end of the " +
                                  Number(result_.tableSize) + "-byte file table");
        result_.reserve = 0;
        return false;
    }

    void ReadPages(const std::vector<Entry>& entries) {
        std::vector<ImagePage> candidates;
        for (const Entry& entry : entries) {
            ImagePage page;
            if (ReadPage(entry, page)) candidates.push_back(std::move(page));
        }
        DropOverlaps(candidates);
        result_.pages = std::move(candidates);
    }

    bool ReadPage(const Entry& entry, ImagePage& page) {
        page.storedName = entry.name;
        page.name = TrimmedName(entry.name);
        page.entryOffset = entry.offset;
        // This undoes the reserve: with a reserve of 55, address 100 points to offset 45, right
        // after that table.
        page.dataOffset = (entry.address + kAddressSpace - result_.reserve) % kAddressSpace;
        // The data must start after the table and inside the image.
        if (page.dataOffset < result_.tableSize || page.dataOffset >= image_.size()) {
            const std::string data =
                image_.size() > result_.tableSize
                    ? "outside the image's data (offsets " + Number(result_.tableSize) + " to " +
                          Number(image_.size() - 1) + ")"
                    : "but the image holds nothing after its file table";
            Problem(entry.offset, "page " + Quoted(page.name) + ": its address " +
                                      Number(entry.address) + " points to offset " +
                                      Number(page.dataOffset) + ", " + data);
            return false;
        }
        // The scan stops at the first 0x04 that is not escaped. Each 0x03 is dropped, and the byte
        // after it is kept as data.
        for (std::size_t at = page.dataOffset; at < image_.size(); ++at) {
            unsigned char byte = ByteAt(image_, at);
            if (byte == kEndByte) {
                // blockSize counts the raw bytes up to and including the closing 0x04, escapes
                // included, but not the two 0xFF bytes after it. So 41 03 04 04 gives data 41 04
                // and a blockSize of 4.
                page.blockSize = at + 1 - page.dataOffset;
                return true;
            }
            if (byte == kEscapeByte) {
                if (++at == image_.size()) {
                    // at - 1 is the offset of the escape byte that has nothing after it.
                    Problem(at - 1, "page " + Quoted(page.name) +
                                        ": the image ends in an escape byte inside its data");
                    return false;
                }
                byte = ByteAt(image_, at);
            }
            // Line breaks dropped when a text page was encoded are not restored; the data is just
            // the block unescaped.
            page.data.push_back(static_cast<char>(byte));
        }
        Problem(page.dataOffset, "page " + Quoted(page.name) +
                                     ": its data runs to the end of the image without its end "
                                     "marker " + Hex(kEndByte));
        return false;
    }

    // Two pages whose blocks share bytes cannot both be what VOKA wrote: the one whose block
    // starts later is dropped.
    void DropOverlaps(std::vector<ImagePage>& pages) {
        // Sorting pointers leaves pages itself in table order, so FindPage's first match is still
        // the first one in the table.
        std::vector<const ImagePage*> byStart;
        for (const ImagePage& page : pages) byStart.push_back(&page);
        std::stable_sort(byStart.begin(), byStart.end(), [](const ImagePage* a, const ImagePage* b) {
            return a->dataOffset < b->dataOffset;
        });
        std::vector<std::size_t> dropped;
        const ImagePage* reach = nullptr;  // the kept page whose block ends furthest
        for (const ImagePage* page : byStart) {
            // reach is the kept block that ends furthest, so one test catches an overlap with any
            // earlier kept block. A at 45 with a blockSize of 50 ends at 94, so B at 60 is dropped
            // and C at 95 is kept.
            if (reach && page->dataOffset < reach->dataOffset + reach->blockSize) {
                Problem(page->entryOffset,
                        "page " + Quoted(page->name) + ": its data at offset " +
                            Number(page->dataOffset) + " overlaps the data of " +
                            Quoted(reach->name) + " (offsets " + Number(reach->dataOffset) +
                            " to " + Number(reach->dataOffset + reach->blockSize - 1) + ")");
                // Pages are dropped by entry offset, which differs for every table entry.
                dropped.push_back(page->entryOffset);
                continue;
            }
            if (!reach || page->dataOffset + page->blockSize > reach->dataOffset + reach->blockSize)
                reach = page;
        }
        pages.erase(std::remove_if(pages.begin(), pages.end(),
                                   [&dropped](const ImagePage& page) {
                                       return std::find(dropped.begin(), dropped.end(),
                                                        page.entryOffset) != dropped.end();
                                   }),
                    pages.end());
    }

    const std::string& image_;
    ImageContents result_;
};

bool IsDeviceName(const std::string& name) {
    // Only the part before the first dot counts, upper-cased and with trailing spaces removed. So
    // "com3.txt" is a device name, while "com10" is not.
    std::string base = AsciiUpperText(name.substr(0, name.find('.')));
    base.erase(base.find_last_not_of(' ') + 1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (base == device) return true;
    }
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

}  // namespace

ImageContents ReadPageImage(const std::string& image) { return Reader(image).Read(); }

const ImagePage* FindPage(const ImageContents& contents, const std::string& requested) {
    // An empty request finds nothing. Otherwise the request goes through MakeEntryName, the same
    // form as the stored names, and the first page in table order with that form wins.
    if (requested.empty()) return nullptr;
    const EntryName wanted = MakeEntryName(requested);
    for (const ImagePage& page : contents.pages) {
        if (page.storedName == wanted) return &page;
    }
    return nullptr;
}

std::string DescribeProblem(const ImageProblem& problem) {
    char hex[24];
    // Offsets are shown in both decimal and hex, such as 45 (0x2D).
    std::snprintf(hex, sizeof hex, "0x%zX", problem.offset);
    return "offset " + Number(problem.offset) + " (" + hex + "): " + problem.text;
}

std::vector<std::string> DescribeProblems(const ImageContents& contents, std::size_t limit) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < contents.problems.size() && i < limit; ++i)
        lines.push_back(DescribeProblem(contents.problems[i]));
    // 13 problems with a limit of 10 give ten lines plus "... and 3 more problems".
    if (contents.problems.size() > limit)
        lines.push_back("... and " + Number(contents.problems.size() - limit) + " more problems");
    return lines;
}

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        unsigned char byte = static_cast<unsigned char>(c);
        // Control bytes are refused, and so are path separators and the characters Windows
        // reserves in file names.
        if (byte < 0x20 || std::string("/\\:*?\"<>|").find(c) != std::string::npos) return false;
    }
    // A trailing dot or space is refused, and so is a device name with any extension.
    if (name.back() == '.' || name.back() == ' ') return false;
    return !IsDeviceName(name);
}

}  // namespace pageimage
