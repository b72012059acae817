#pragma once
// The module's web server as text in, text out: a request head is answered from the pages of
// the image the module holds, read by the page-image reader. No sockets, so every answer can
// be tested on its own; HttpServer moves the bytes.
//
// Names: "/" is the start page INDEX.HTM; "/name" (up to a "?" or "#", taken as it stands, no
// %-decoding) is looked up as the module looks up a page: made into a stored name as VOKA makes
// one (first 12 characters, ASCII letters upper-cased) and compared with the table's names, so
// /index.htm, /INDEX.HTM and /Index.Htm all find INDEX.HTM.
#include <cstddef>
#include <string>

#include "PageImageReader.h"

namespace sim {

// The longest request head taken (request line and headers, up to the empty line).
constexpr std::size_t kMaxRequestSize = 8192;
// The page "/" stands for.
constexpr const char* kStartPage = "INDEX.HTM";

enum class RequestState {
    Incomplete,  // no empty line yet: wait for more bytes
    Complete,    // the head is there: answer it
    TooLarge,    // kMaxRequestSize bytes and still no end of the head: answer 431
};

// Whether the bytes received so far hold a whole request head.
RequestState CheckRequest(const std::string& received);

struct HttpAnswer {
    int status = 0;
    std::string response;  // status line, headers and body, ready to send
    std::string summary;   // for the log: the request line and the outcome
};

// The answer to a complete request head (or to the start of a head too large to take).
// pages is the image the module holds; null when it holds none, so every name is missing.
HttpAnswer AnswerRequest(const std::string& received, const pageimage::ImageContents* pages);
HttpAnswer AnswerTooLarge();

// The content type for a stored name, by its extension, ignoring letter case; names without a
// known extension are application/octet-stream.
const char* ContentTypeOf(const std::string& name);

}  // namespace sim
