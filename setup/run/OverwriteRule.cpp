#include "OverwriteRule.h"

namespace setup {


namespace {

// Modes 2 and 3: whether the source is newer (or, with `orSame`, at least as new).
bool SourceIsNewer(const TFileFacts& source, const TFileFacts& destination, bool orSame) {
    // A test that cannot be made does not hold the file back.
    if (!source.exists || !destination.exists) return true;
    if (!source.version.empty() && !destination.version.empty()) {
        // Padded version texts order as byte texts.
        const int order = source.version.compare(destination.version);
        return orSame ? order >= 0 : order > 0;
    }
    if (!source.hasTime || !destination.hasTime) return true;
    return orSame ? source.time >= destination.time : source.time > destination.time;
}

}  // namespace

bool ShouldCopy(int mode, const TFileFacts& source, const TFileFacts& destination) {
    switch (mode) {
        case 2: return SourceIsNewer(source, destination, true);
        case 3: return SourceIsNewer(source, destination, false);
        case 4: return !destination.exists;
        default: return true;
    }
}

bool OverwriteModeTestsFiles(int mode) { return mode >= 2 && mode <= 4; }

}  // namespace setup
