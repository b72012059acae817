#pragma once
// The disk-space figures of the destination page. Pure: no windows.h.
#include <string>

namespace setup {

// "12.3 MB" above 10, "1.50 MB" from 1, "0.500 MB" below; a value that is not 0 or more
// (negative, not a number) reads as 0. The decimal separator is ".".
std::string SpaceFigureText(double megabytes);

// Free bytes as megabytes (divided by 1048576); a failed query (negative) counts as 0.
double FreeMegabytes(long long freeBytes);

}  // namespace setup
