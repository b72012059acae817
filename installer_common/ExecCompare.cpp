/*
 * Holds the pure comparisons behind the condition rows. One template applies the six relations to
 * texts or numbers. Around it, helpers first turn each kind of operand into something comparable:
 * registry integers padded with zeros, "WxH" screen sizes, depth names as bit counts, setup-type
 * names as digit codes, and comma or bar lists searched as substrings. Event names map to one
 * digit character.
 */
#include "ExecCompare.h"

#include <cstdlib>

#include "Utils.h"

namespace installer {

// The leading and trailing bars delimit every name, including the first and the last.
const char kEventList[] =
    "|Setup Start|Before Copy|After Copy|Setup End|UnInstall Start|UnInstall End|";

// The list index gives the character. For example, "before copy" is at index 1 and gives '2'.
char EventChar(const std::string& eventName) {
    for (int i = 0, count = DelimCount(kEventList); i < count; ++i)
        if (EqualText(DelimItem(kEventList, i), eventName)) return static_cast<char>('1' + i);
    return '0';
}

namespace {

// Any relation other than the six listed, including "" or "==", gives false.
template <typename T>
bool Compare(const T& left, const std::string& relation, const T& right) {
    if (relation == "=") return left == right;
    if (relation == "!=") return left != right;
    if (relation == ">") return left > right;
    if (relation == "<") return left < right;
    if (relation == ">=") return left >= right;
    if (relation == "<=") return left <= right;
    return false;
}

// A type that is not one of the three names stays upper-cased. So "Typical" and "1" compare equal,
// but "custom" and "CUSTOMIZED" do not.
std::string SetupTypeCode(const std::string& type) {
    std::string upper = UpperText(type);
    if (upper == "TYPICAL") return "1";
    if (upper == "COMPACT") return "2";
    if (upper == "CUSTOM") return "3";
    return upper;
}

}  // namespace

bool CompareText(const std::string& left, const std::string& relation, const std::string& right) {
    return Compare(left, relation, right);
}

bool CompareNumber(long long left, const std::string& relation, long long right) {
    return Compare(left, relation, right);
}

// The whole text must be a number: "12abc" and "" give 0, and "-5" gives -5. A value out of range
// is clamped by strtoll to the largest or smallest long long.
long long NumberOf(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' ? value : 0;
}

bool CompareRegistryText(const std::string& stored, bool storedIsInteger,
                         const std::string& relation, const std::string& given) {
    if (!storedIsInteger) return CompareText(stored, relation, given);
    // Pads both sides to one more than the longer length, so they order by value. For example,
    // stored "9" and given "10" give a width of 3: "009" < "010".
    int width = static_cast<int>(std::max(stored.size(), given.size())) + 1;
    return CompareText(PadZeros(stored, width), relation, PadZeros(given, width));
}

bool CompareScreen(int w, int h, const std::string& relation, const std::string& given) {
    // For "1024x768", W is 1024 and H is 768. Without an 'x', W is read from the whole text and H
    // is 0.
    size_t x = given.find('x');
    long long W = NumberOf(given.substr(0, x));
    long long H = x == std::string::npos ? 0 : NumberOf(given.substr(x + 1));
    if (relation == "=") return w == W && h == H;
    if (relation == "!=") return w != W || h != H;
    // Greater means at least as large in both dimensions and strictly larger in at least one.
    if (relation == ">") return (w > W && h >= H) || (w >= W && h > H);
    if (relation == "<") return (w < W && h <= H) || (w <= W && h < H);
    if (relation == ">=") return w >= W && h >= H;
    if (relation == "<=") return w <= W && h <= H;
    return false;
}

int ColorDepthOf(const std::string& depthName) {
    if (depthName == "256 (8 bit)") return 8;
    if (depthName == "32K (15 bit)") return 15;
    if (depthName == "64K (16 bit)") return 16;
    if (depthName == "16M (24 bit)") return 24;
    return 32;
}

bool CompareColorDepth(int bitsPerPixel, const std::string& relation,
                       const std::string& depthName) {
    return CompareNumber(bitsPerPixel, relation, ColorDepthOf(depthName));
}

bool CompareSetupType(const std::string& stored, const std::string& relation,
                      const std::string& given) {
    return CompareText(SetupTypeCode(stored), relation, SetupTypeCode(given));
}

// For example, "XP" in "95,98,XP" is found in ",95,98,XP,". A list written with spaces, such as
// "95, 98", never matches "98".
bool OsInList(const std::string& shortName, const std::string& list) {
    return ("," + list + ",").find("," + shortName + ",") != std::string::npos;
}

// No bars are added here, so groupNames must already carry them around each name.
bool GroupSelected(const std::string& groupNames, const std::string& name) {
    return groupNames.find("|" + name + "|") != std::string::npos;
}

// The source literals match a real backslash pair before the letter, so text holding "\\n" becomes
// CR LF. "\\n" is handled first, then "\\t".
std::string ExpandAppendEscapes(const std::string& text) {
    return ReplaceAll(ReplaceAll(text, "\\\\n", "\r\n"), "\\\\t", "\t");
}

}  // namespace installer
