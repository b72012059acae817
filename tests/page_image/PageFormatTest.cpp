// The format's rules: stored names, the text-page rule and the byte encoding.
#include "PageFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps all 12 characters, padding included, so the tests see exactly what is stored.
std::string Stored(const pageimage::EntryName& name) { return std::string(name.data(), name.size()); }

// Each stored name is exactly 12 characters: upper-cased, padded with spaces, or cut. For example,
// "averylongfilename.htm" keeps its first 12 characters, "AVERYLONGFIL", and so loses its
// extension.
TEST(PageFormat, MakesStoredNames) {
    const struct {
        const char* file;
        const char* stored;
    } cases[] = {
        {"index.htm", "INDEX.HTM   "},
        {"Logo.Gif", "LOGO.GIF    "},
        {"averylongfilename.htm", "AVERYLONGFIL"},
        {"", "            "},
        {"\xe4x.gif", "\xe4X.GIF      "},  // only ASCII letters change case
    };
    for (const auto& c : cases) EXPECT_EQ(Stored(pageimage::MakeEntryName(c.file)), c.stored) << c.file;
}

// The test looks at the stored name, and "HTM" or "CGI" may appear anywhere in it. So
// "htmlhelp.png" counts, "averylongfilename.htm" loses ".htm" when cut to 12, and "h.tm" never
// holds the three letters together.
TEST(PageFormat, TextPagesAreThoseWithHtmOrCgiInTheirStoredName) {
    for (const char* text : {"index.htm", "status.cgi", "htmlhelp.png", "mycgi.gif", "A.HTML"})
        EXPECT_TRUE(pageimage::IsTextEntry(pageimage::MakeEntryName(text))) << text;
    for (const char* other : {"logo.gif", "averylongfilename.htm", "h.tm", "cg.i"})
        EXPECT_FALSE(pageimage::IsTextEntry(pageimage::MakeEntryName(other))) << other;
}

// Only trailing padding goes; the inner space of "A B" stays.
TEST(PageFormat, TrimsOnlyThePadding) {
    EXPECT_EQ(pageimage::TrimmedName(pageimage::MakeEntryName("a b")), "A B");
    EXPECT_EQ(pageimage::TrimmedName(pageimage::MakeEntryName("")), "");
    EXPECT_EQ(pageimage::TrimmedName(pageimage::kEndName), "END OF FAT");
}

// 0x03 becomes 03 03 and 0x04 becomes 03 04, while 0x05 passes unchanged. With the text flag, CR
// and LF are dropped, so 6 input bytes give 8 or 6 out. The 12-byte buffer is twice the input,
// enough even if every byte were escaped.
TEST(PageFormat, EncodesEscapesAndDropsLineBreaksOfTextPages) {
    const std::string bytes("A\r\n\x03\x04\x05", 6);
    char out[12];
    std::size_t length = pageimage::EncodePageBytes(bytes.data(), bytes.size(), false, out);
    EXPECT_EQ(std::string(out, length), std::string("A\r\n\x03\x03\x03\x04\x05", 8));
    length = pageimage::EncodePageBytes(bytes.data(), bytes.size(), true, out);
    EXPECT_EQ(std::string(out, length), std::string("A\x03\x03\x03\x04\x05", 6));
}

}  // namespace
