// libFuzzer target: any bytes as the module's reply to "sv".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "VersionReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const std::string text = korvan::VersionText(reply);
    if (text.size() + 2 != reply.size() && !(reply.size() <= 2 && text.empty())) abort();
    const bool digit = korvan::StartsWithDigit(text);
    const int number = korvan::VersionNumber(text);
    // Garbage never passes as a version: a number needs the "-LNK" the format names.
    if (number < 0) abort();
    if (number > 0 && text.find("-LNK") == std::string::npos) abort();
    return digit && number == 1 ? 1 : 0;
}
