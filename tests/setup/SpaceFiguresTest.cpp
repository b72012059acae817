/*
 * Checks the megabyte text. SpaceFigureText picks its number of decimals from the value's band and
 * writes a point under any global locale. FreeMegabytes turns a byte count into megabytes.
 */
#include "SpaceFigures.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

using namespace setup;

namespace {

// Below 1 gives three decimals, 1 up to and including 10 gives two, and above 10 gives one. The
// band is chosen before rounding, so 9.999 takes two decimals and prints 10.00, and 0.9999 prints
// 1.000. Negative, NaN and infinite values all print as 0.000 MB.
TEST(SpaceFigures, DecimalsByMagnitude) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double megabytes;
        const char* text;
    } cases[] = {
        {0, "0.000 MB"},       {0.5, "0.500 MB"},     {0.0004, "0.000 MB"},
        {0.9999, "1.000 MB"},  {1, "1.00 MB"},        {9.99, "9.99 MB"},
        {9.999, "10.00 MB"},   {10, "10.00 MB"},      {10.01, "10.0 MB"},
        {2048.25, "2048.2 MB"}, {123.46, "123.5 MB"}, {-1, "0.000 MB"},
        {-0.0, "0.000 MB"},    {nan, "0.000 MB"},     {infinity, "0.000 MB"},
        {-infinity, "0.000 MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpaceFigureText(c.megabytes), c.text) << c.megabytes;
}

// The text is expected in fixed notation with no exponent, and the value still takes the
// one-decimal band.
TEST(SpaceFigures, HugeValueIsWrittenWhole) {
    const std::string text = SpaceFigureText(1e300);
    ASSERT_EQ(text.size(), 301 + std::string(".0 MB").size());  // 1e300 has 301 digits
    EXPECT_EQ(text.front(), '1');
    EXPECT_EQ(text.substr(301), ".0 MB");
}

// A program-wide locale with a comma for the decimal point must not reach the figures.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Both figures are taken before the previous locale is put back, so later tests run under it. The
// new locale takes ownership of the CommaDecimal facet.
TEST(SpaceFigures, PointWhateverTheGlobalLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string small = SpaceFigureText(0.5);
    const std::string large = SpaceFigureText(12.34);
    std::locale::global(previous);
    EXPECT_EQ(small, "0.500 MB");
    EXPECT_EQ(large, "12.3 MB");
}

// Megabytes are bytes over 1048576, so 1572864 gives 1.5; a negative count gives 0.
TEST(SpaceFigures, FreeBytesAsMegabytes) {
    struct Case {
        long long bytes;
        double megabytes;
    } cases[] = {{-1, 0}, {0, 0}, {1048576, 1}, {1572864, 1.5}, {524288, 0.5},
                 {1099511627776LL, 1048576}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FreeMegabytes(c.bytes), c.megabytes) << c.bytes;
}

}  // namespace
