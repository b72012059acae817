#pragma once
// What the module holds, made visible as files for tests and people watching: the settings as
// reply lines, and each received page image unpacked into a folder.
#include <string>
#include <vector>

#include "PageImageReader.h"

namespace sim {

// Writes the lines, each ending in LF, replacing the file in one step (a reader never sees
// half a file). False with a message on failure.
bool WriteStateFile(const std::string& path, const std::vector<std::string>& lines,
                    std::string& error);

// Writes dir/image.bin (the image as received) and one file per readable page of contents (the
// image as read), named as stored in the image. Files written by the previous call with the
// same list are removed first, so the folder shows only the latest image. written receives the
// new names; problems one line per file that could not be written (the image's own problems
// are the reader's to report).
void UnpackToFolder(const std::string& dir, const std::string& image,
                    const pageimage::ImageContents& contents, std::vector<std::string>& written,
                    std::vector<std::string>& problems);

}  // namespace sim
