#include "DisplayPace.h"

namespace setup {

bool TDisplayPace::Due(unsigned nowMs) {
    // Unsigned difference: right across the clock's wrap after 49.7 days.
    if (started_ && nowMs - last_ < interval_) return false;
    started_ = true;
    last_ = nowMs;
    return true;
}

}  // namespace setup
