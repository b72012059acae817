/*
 * Writes the settings file by replacing it whole, through a temporary file and rename. Mirrors
 * each received image into a folder: the raw image as image.bin and each usable page as its own
 * file, after deleting what the previous call wrote.
 */
#include "StateFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>


namespace sim {
namespace {

// Truncates any existing file. The stream is tested after close, so a failed final flush or close
// also returns false.
bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

bool WriteStateFile(const std::string& path, const std::vector<std::string>& lines,
                    std::string& error) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // The text goes to path + ".new" first; rename then swaps it in, so the file at path is always
    // either the old one or the new one, whole.
    const std::string temporary = path + ".new";
    if (!WriteWhole(temporary, text) || rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        // The temporary is removed after either failure, so no .new file is left behind.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void UnpackToFolder(const std::string& dir, const std::string& image,
                    const pageimage::ImageContents& contents, std::vector<std::string>& written,
                    std::vector<std::string>& problems) {
    // Deletion results are ignored, so a file that is already gone does no harm.
    for (const std::string& name : written) unlink((dir + "/" + name).c_str());
    written.clear();
    // An existing dir is reused, and mode 0777 is still reduced by the process umask.
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        problems.push_back("cannot create " + dir + ": " + std::strerror(errno));
        return;
    }
    if (WriteWhole(dir + "/image.bin", image)) {
        written.push_back("image.bin");
    } else {
        problems.push_back("cannot write " + dir + "/image.bin");
    }
    for (const pageimage::ImagePage& page : contents.pages) {
        // A page called image.bin would overwrite the raw image, so it is refused.
        if (!pageimage::IsSafeFileName(page.name) || page.name == "image.bin") {
            problems.push_back("page name not usable as a file name: " + page.name);
        } else if (std::find(written.begin(), written.end(), page.name) != written.end()) {
            // The module serves the first of two pages with one name; so does the folder.
            problems.push_back("page name repeated, only the first is written: " + page.name);
        } else if (WriteWhole(dir + "/" + page.name, page.data)) {
            // Only names that were written join the list. A name whose first write failed is
            // therefore tried again for a later page with the same name.
            written.push_back(page.name);
        } else {
            problems.push_back("cannot write " + dir + "/" + page.name);
        }
    }
}

}  // namespace sim
