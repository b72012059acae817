// libFuzzer target: any byte stream through the serial reply framer. In line mode it may hand
// over nothing but lines of at most 64 characters that end in CR LF, hold no earlier CR LF and
// are the last bytes received in line mode; in binary mode each byte alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ReplyFramer.h"

namespace {

void Require(bool holds) {
    if (!holds) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes say which positions (modulo 16) arrive in binary mode.
    unsigned binaryPositions = 0;
    if (size >= 2) {
        binaryPositions = static_cast<unsigned>(data[0]) | static_cast<unsigned>(data[1]) << 8;
        data += 2;
        size -= 2;
    }
    korvan::ReplyFramer framer;
    korvan::ReplyBuffer reply;
    std::string lineBytes;  // every byte fed in line mode, in order
    for (size_t i = 0; i < size; ++i) {
        const bool binary = (binaryPositions >> (i % 16)) & 1u;
        const unsigned char byte = data[i];
        if (!binary) lineBytes += static_cast<char>(byte);
        const bool handed = framer.Feed(byte, binary, reply);
        Require(framer.FillPosition() >= 0 && framer.FillPosition() <= korvan::ReplyBuffer::kMaxLine);
        if (binary) {
            Require(handed && reply.length == 1 && static_cast<unsigned char>(reply.bytes[0]) == byte);
            continue;
        }
        if (!handed) continue;
        const int length = reply.length;
        Require(length >= 2 && length <= korvan::ReplyBuffer::kMaxLine);
        Require(reply.bytes[length] == '\0');
        const std::string line(reply.bytes, static_cast<size_t>(length));
        Require(line.compare(line.size() - 2, 2, "\r\n") == 0);
        Require(line.find("\r\n") == line.size() - 2);
        Require(lineBytes.size() >= line.size() &&
                lineBytes.compare(lineBytes.size() - line.size(), line.size(), line) == 0);
        Require(framer.FillPosition() == 0);
    }
    return 0;
}
