// libFuzzer target: any bytes as a settings file, read and applied as "Load File" does, then
// checked and written back as "Save File" does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SettingsFile.h"
#include "SettingsRules.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    korvan::DeviceSettings settings;
    for (const std::string& line : korvan::SettingsFileLines(korvan::SplitTextLines(text))) {
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) abort();
        korvan::ApplyReplyLine(line, settings);
    }
    size_t total = korvan::ValidateSettings(settings).size();
    for (const std::string& line : korvan::BuildCommandLines(settings, true)) total += line.size();
    return total == SIZE_MAX ? 1 : 0;
}
