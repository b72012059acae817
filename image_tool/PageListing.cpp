/*
 * Builds the sorted list of files one image packs. PlaceOf splits the argument into a folder and a
 * mask, and ListOrdinaryFiles gathers the matching names, which are then sorted. MakePage derives
 * each file's open path, shown path and FAT name.
 */
#include "PageListing.h"

#include <algorithm>

#include "AsciiText.h"
#include "FileSystem.h"

namespace voka {

namespace {

struct ListingPlace {
    std::string Directory;
    std::string Mask;
};

ListingPlace PlaceOf(const std::string& inputDir) {
    // Without '*' the argument is a folder, and every file in it is taken.
    if (inputDir.find('*') == std::string::npos) return {inputDir, "*.*"};
#ifdef _WIN32
    std::size_t split = inputDir.find_last_of("\\/");
#else
    std::size_t split = inputDir.find_last_of('/');
#endif
    if (split == std::string::npos) return {".", inputDir};
    return {inputDir.substr(0, split), inputDir.substr(split + 1)};
}

PageFile MakePage(const std::string& directory, const std::string& name) {
    PageFile page;
    page.OpenPath = directory + PathSeparator() + name;
    page.ShownName = AsciiUpperText(name);
    page.ShownPath = directory + PathSeparator() + page.ShownName;
    page.Name = pageimage::MakeEntryName(name);
    return page;
}

}  // namespace

bool ListPages(const std::string& inputDir, std::vector<PageFile>& pages) {
    ListingPlace place = PlaceOf(inputDir);
    std::vector<std::string> names;
    if (!ListOrdinaryFiles(place.Directory, place.Mask, names)) return false;
    // Byte order, so upper case sorts first: "Z.htm" comes before "a.htm".
    std::sort(names.begin(), names.end());
    pages.clear();
    pages.reserve(names.size());
    for (const std::string& name : names) pages.push_back(MakePage(place.Directory, name));
    return true;
}

void DropFile(std::vector<PageFile>& pages, const std::string& path) {
    // Matches by file identity, not by spelling, so two spellings of one file are caught. A path
    // that does not exist matches nothing.
    auto same = [&path](const PageFile& page) { return IsSameFile(page.OpenPath, path); };
    pages.erase(std::remove_if(pages.begin(), pages.end(), same), pages.end());
}

}  // namespace voka
