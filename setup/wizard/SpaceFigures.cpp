#include "SpaceFigures.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace setup {


std::string SpaceFigureText(double megabytes) {
    // Not above 0 also catches NaN and -0 (which would print "-0.000"); infinity cannot be a
    // disk figure either.
    if (!(megabytes > 0) || std::isinf(megabytes)) megabytes = 0;
    const int decimals = megabytes > 10 ? 1 : megabytes >= 1 ? 2 : 3;
    // The classic locale keeps "." whatever locale the program has set.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << megabytes << " MB";
    return text.str();
}

double FreeMegabytes(long long freeBytes) {
    return freeBytes < 0 ? 0.0 : static_cast<double>(freeBytes) / 1048576.0;
}

}  // namespace setup
