// libFuzzer target: any bytes as VOKA's command line, one argument per NUL-separated piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "VokaOptions.h"

// Splits the input bytes into arguments at each NUL byte, starting from one empty argument, so n
// NUL bytes give n + 1 arguments and a trailing NUL adds an empty one. The arguments are parsed
// with warnings sent to a string stream. The target aborts when any name is longer than
// kMaxNameLength, a reading task still holds InputDir, List holds ExtractDir, or the reserve is
// negative.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    std::ostringstream console;
    const voka::Options options = voka::ParseOptions(arguments, console);
    if (options.InputDir.size() > voka::kMaxNameLength) abort();
    if (options.OutputFile.size() > voka::kMaxNameLength) abort();
    if (options.ImageFile.size() > voka::kMaxNameLength) abort();
    if (options.ExtractDir.size() > voka::kMaxNameLength) abort();
    if (options.Job != voka::Task::Pack && !options.InputDir.empty()) abort();
    if (options.Job == voka::Task::List && !options.ExtractDir.empty()) abort();
    if (options.ReserveSize < 0) abort();
    return options.UsageRequested && console.str().size() == SIZE_MAX ? 1 : 0;
}
