#pragma once
// Figures of another running process, for the soak benchmark: its handle count and the bytes
// of private memory it has committed.
#include <cstdint>
#include <string>

namespace uidriver {

struct ProcessCounts {
    unsigned long handles = 0;
    std::uint64_t privateBytes = 0;
};

// Reads the figures of the first running process whose program file is named `exeName`
// (letter case ignored); false with `error` set when there is none or it cannot be read.
bool ReadProcessCounts(const std::string& exeName, ProcessCounts& counts, std::string& error);

}  // namespace uidriver
