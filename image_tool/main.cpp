// VOKA: packs the files of one folder into a page image, binary or C source; with /l or /x
// lists the pages of a binary image or writes them into a folder.
//   exit codes: 0 done, 1 usage text shown, 2 the image to read could not be read or is none,
//   3 its pages could not be written, 4 the image could not be (fully) written
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "ImageReading.h"
#include "ImageWriter.h"
#include "VokaOptions.h"

namespace {

constexpr int kExitUsage = 1;

// The local time as ctime() writes it: 24 characters and a line feed.
std::string CurrentDateText() {
    std::time_t now = std::time(nullptr);
    const char* text = std::ctime(&now);
    return text ? text : "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    voka::Options options = voka::ParseOptions(arguments, std::cout);
    if (options.UsageRequested) {
        std::cout << voka::UsageText() << std::flush;
        return kExitUsage;
    }
    int code = 0;
    switch (options.Job) {
        case voka::Task::List:
            code = voka::ExitCodeFor(voka::ListImage(options.ImageFile, std::cout));
            break;
        case voka::Task::Extract:
            code = voka::ExitCodeFor(
                voka::ExtractImage(options.ImageFile, options.ExtractDir, std::cout));
            break;
        case voka::Task::Pack:
            code = voka::ExitCodeFor(voka::WriteImage(options, CurrentDateText(), std::cout));
            break;
    }
    std::cout << std::flush;
    return code;
}
