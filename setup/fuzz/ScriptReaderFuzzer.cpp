// libFuzzer target: any bytes as Setup.txt, then every reader the other units call.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CopyNames.h"
#include "SScript.h"

using namespace setup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TScript script;
    size_t reports = 0;
    // Message lengths are summed, so every report feeds the result.
    script.SetErrorSink([&reports](const std::string& message) { reports += message.size(); });
    script.LoadText(std::string(reinterpret_cast<const char*>(data), size));

    // Every command goes through every reader, whatever its kind.
    for (int i = 0; i < kScriptCommandCount; ++i) {
        const auto command = static_cast<ScriptCommand>(i);
        reports += script.Text(command).size() + script.List(command).size();
        reports += static_cast<size_t>(script.Number(command)) + script.Flag(command);
    }
    for (const std::string& line : script.Lines()) {
        script.SelectPage(line);
        reports += script.CurrentPage().size() + script.HasPage(line);
    }
    // From -1 to 3, so negative and out-of-range page indices are exercised too.
    for (int index = -1; index < 4; ++index) {
        script.SetPageIndex(index);
        reports += script.CurrentPage().size();
    }
    const std::vector<std::string> names = script.CopyNames();
    TCopyNames counts;
    counts.Count(names);
    // The folder prefix is dropped by the name lookup, so each listed name is found.
    for (const std::string& name : names) reports += counts.Take("C:\\src\\" + name);
    // Comparing the sum makes all the work count toward the result.
    return reports == SIZE_MAX ? 1 : 0;
}
