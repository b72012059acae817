#pragma once
// Pure. The page image's format, written once for VOKA's writers, the reader and the
// simulated module's web server: the file table of 15-byte entries (flags, little-endian
// address, 12-character name) ended by the end entry, then one data block per page whose 0x03
// and 0x04 bytes are escaped and which ends in 0x04 0xFF 0xFF.
#include <array>
#include <cstddef>
#include <string>

namespace pageimage {

constexpr std::size_t kEntrySize = 15;
constexpr std::size_t kNameLength = 12;
constexpr unsigned char kPageFlags = 0x00;
constexpr unsigned char kEndFlags = 0x04;
constexpr unsigned kEndAddress = 0xFFFF;
// Addresses are 16 bits: an offset in the image plus the reserve, modulo this.
constexpr unsigned long long kAddressSpace = 65536;

using EntryName = std::array<char, kNameLength>;
extern const EntryName kEndName;  // "END OF FAT  "

// A byte 0x03 or 0x04 in a page is written as 0x03 and the byte, so that an unescaped 0x04
// ends the page; the block then closes with 0x04 0xFF 0xFF.
constexpr unsigned char kEscapeByte = 0x03;
constexpr unsigned char kEndByte = 0x04;
constexpr std::size_t kBlockEndSize = 3;
extern const char kBlockEnd[kBlockEndSize];

inline bool NeedsEscape(unsigned char byte) { return byte == kEscapeByte || byte == kEndByte; }

// Text pages lose their line breaks.
inline bool IsDropped(unsigned char byte, bool textPage) {
    return textPage && (byte == '\r' || byte == '\n');
}

// The name a file gets in the table: its first 12 characters, ASCII letters upper-cased,
// padded with spaces; no terminator. The module makes a requested name the same way.
EntryName MakeEntryName(const std::string& fileName);

// A page whose stored name holds "CGI" or "HTM" is text: its CR and LF bytes are dropped.
bool IsTextEntry(const EntryName& name);

// The stored name without its padding spaces.
std::string TrimmedName(const EntryName& name);

// Writes the data of count page bytes to out (which holds at least 2 * count bytes): line
// breaks dropped from text pages, 0x03 and 0x04 escaped. Returns the number of bytes written.
std::size_t EncodePageBytes(const char* in, std::size_t count, bool textPage, char* out);

}  // namespace pageimage
