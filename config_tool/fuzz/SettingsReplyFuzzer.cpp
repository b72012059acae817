// libFuzzer target: any bytes as one reply line of a read (applied to the settings) and of a
// write's read-back (compared with them), the settings first set from the same line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SettingsRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    korvan::DeviceSettings settings;
    const std::string cut = korvan::CutAtLineEnd(reply);
    if (cut.size() > reply.size() || reply.compare(0, cut.size(), cut) != 0) abort();
    size_t total = korvan::ReadBackMismatches(reply, settings).size();
    korvan::ApplyReplyLine(reply, settings);
    total += korvan::ReadBackMismatches(reply, settings).size();
    total += korvan::ValidateSettings(settings).size();
    for (bool all : {false, true}) {
        for (const std::string& line : korvan::BuildCommandLines(settings, all)) {
            if (line.size() < 4 || line.compare(line.size() - 2, 2, "\r\n") != 0) abort();
            total += korvan::ReadBackMismatches(line, settings).size();
        }
    }
    return total == SIZE_MAX ? 1 : 0;
}
