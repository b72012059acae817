#pragma once
// Whether a file of a component group is copied over what is at its destination: the
// overwrite modes 1 to 4 with their version and time-stamp tests. Pure: no windows.h.
#include <cstdint>
#include <string>

namespace setup {

// What is known of one file.
struct TFileFacts {
    bool exists = false;
    std::string version;        // padded "FileVersion" text ("0001.0010.0000.0000"); "" none
    bool hasTime = false;       // a directory search reported its last-write time
    std::uint64_t time = 0;     // that time (file-time units)
};

// Mode 1 (and any mode other than 2, 3, 4): always. Mode 2: the source is the same or newer;
// mode 3: strictly newer (versions compared as byte texts when both carry one, else time
// stamps when both are known; a test that cannot be made copies). Mode 4: the destination
// does not exist.
bool ShouldCopy(int mode, const TFileFacts& source, const TFileFacts& destination);

// Whether ShouldCopy can answer false for `mode`: modes 2, 3 and 4, the ones that test the
// files. Even those copy whenever the destination does not exist, so the source need not be
// looked at then.
bool OverwriteModeTestsFiles(int mode);

}  // namespace setup
