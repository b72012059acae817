/*
 * Reads a page image whole into memory, validates it with ReadPageImage, then lists its pages or
 * writes them into a folder. ListImage and ExtractImage both go through ReadImage, which prints
 * the fatal reason itself, so callers only turn the ReadResult into an exit code with ExitCodeFor.
 * Extraction checks every page name before it creates the folder. It then writes pages in table
 * order and skips names that repeat an earlier one regardless of case.
 */
#include "ImageReading.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "AsciiText.h"
#include "FileSystem.h"
#include "PageImageReader.h"

namespace voka {

namespace {

// The most problems of one image printed.
constexpr std::size_t kShownProblems = 20;

bool ReadImageFile(const std::string& path, std::string& image, std::ostream& console) {
    // Opening at the end lets tellg give the size without reading anything.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        console << "Fatal Error: Could not open '" << path << "' file for reading.\n";
        return false;
    }
    const std::streamoff size = file.tellg();
    // The cap is checked before resize so an oversized file is never allocated. A negative tellg
    // means the size is unknown; the message prints the cap in MB.
    if (size < 0 || static_cast<unsigned long long>(size) > kMaxImageFileSize) {
        console << "Fatal Error: '" << path << "' is larger than " << (kMaxImageFileSize >> 20)
                << " MB, too large for a page image.\n";
        return false;
    }
    image.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(&image[0], static_cast<std::streamsize>(image.size()))) {
        console << "Fatal Error: Could not read '" << path << "' file.\n";
        return false;
    }
    return true;
}

// Reads and checks the image; false (with the reason printed) when it is not one.
ReadResult ReadImage(const std::string& path, pageimage::ImageContents& contents,
                     std::size_t& size, std::ostream& console) {
    std::string image;
    if (!ReadImageFile(path, image, console)) return ReadResult::ImageUnreadable;
    // The size reported by ListImage is the file's byte count, not the sum of the pages.
    size = image.size();
    contents = pageimage::ReadPageImage(image);
    if (contents.Valid()) return ReadResult::Done;
    console << "Fatal Error: '" << path << "' is not a valid page image:\n";
    // At most kShownProblems lines are printed, however many problems the reader found.
    for (const std::string& line : pageimage::DescribeProblems(contents, kShownProblems))
        console << "  " << line << "\n";
    return ReadResult::NotAnImage;
}

// Page names come from the image's bytes, so they are printed through AsciiPrintable rather than
// raw.
std::string Shown(const std::string& name) { return AsciiPrintable(name); }

std::string Column(std::size_t value, int width) {
    char text[32];
    // Right-aligned in a field of width characters; width 8 and value 512 give "     512".
    std::snprintf(text, sizeof text, "%*zu", width, value);
    return text;
}

}  // namespace

ReadResult ListImage(const std::string& imageFile, std::ostream& console) {
    pageimage::ImageContents contents;
    std::size_t size = 0;
    ReadResult result = ReadImage(imageFile, contents, size, console);
    if (result != ReadResult::Done) return result;
    console << "Image '" << imageFile << "': " << contents.pages.size() << " pages, reserve "
            << contents.reserve << ", " << size << " bytes\n";
    console << "  Offset     Size  Name\n";
    for (const pageimage::ImagePage& page : contents.pages)
        console << Column(page.dataOffset, 8) << " " << Column(page.data.size(), 8) << "  "
                << Shown(page.name) << "\n";
    return ReadResult::Done;
}

ReadResult ExtractImage(const std::string& imageFile, const std::string& dir,
                        std::ostream& console) {
    pageimage::ImageContents contents;
    std::size_t size = 0;
    ReadResult result = ReadImage(imageFile, contents, size, console);
    if (result != ReadResult::Done) return result;

    bool usable = true;
    // Every bad name is reported, not only the first, and nothing is written until all have been
    // checked.
    for (const pageimage::ImagePage& page : contents.pages) {
        if (pageimage::IsSafeFileName(page.name)) continue;
        console << "Fatal Error: The page name '" << Shown(page.name) << "' (table entry at offset "
                << page.entryOffset << ") cannot be a file name in '" << dir << "'.\n";
        usable = false;
    }
    if (!usable) return ReadResult::PagesNotWritten;
    // An existing folder is accepted, so extracting into it replaces same-named files.
    if (!MakeDirectory(dir)) {
        console << "Fatal Error: Could not create folder '" << dir << "'.\n";
        return ReadResult::PagesNotWritten;
    }

    std::vector<std::string> written;  // upper-cased: Windows folders ignore letter case
    for (const pageimage::ImagePage& page : contents.pages) {
        const std::string key = AsciiUpperText(page.name);
        bool repeated = false;
        // Compares upper-cased keys, so "index.htm" after "INDEX.HTM" is skipped. The scan is
        // linear for each page.
        for (const std::string& earlier : written) repeated = repeated || earlier == key;
        if (repeated) {
            console << "Warning: The page '" << Shown(page.name) << "' (table entry at offset "
                    << page.entryOffset << ") repeats the name of an earlier page.\n"
                    << "         The module serves the earlier one; this one is not written.\n";
            continue;
        }
        const std::string path = dir + PathSeparator() + page.name;
        console << "Writing '" << Shown(path) << "' (" << page.data.size() << " bytes)...\n";
        // Stops at the first failed write; pages written before it stay on disk.
        if (!WriteWholeFile(path, page.data)) {
            console << "Fatal Error: Could not write '" << Shown(path) << "'.\n";
            return ReadResult::PagesNotWritten;
        }
        written.push_back(key);
    }
    // The count leaves out skipped repeats.
    console << written.size() << " pages written to '" << dir << "'.\n";
    return ReadResult::Done;
}

int ExitCodeFor(ReadResult result) {
    switch (result) {
        case ReadResult::Done: return 0;
        case ReadResult::ImageUnreadable:
        case ReadResult::NotAnImage: return 2;
        case ReadResult::PagesNotWritten: return 3;
    }
    // Reached only for a value outside the enumeration.
    return 3;
}

}  // namespace voka
