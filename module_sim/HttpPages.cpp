/*
 * Turns a received request head into a complete HTTP/1.0 response and a log line, with no I/O.
 * CheckRequest says when enough bytes have arrived; the caller then uses AnswerRequest for a
 * complete head or AnswerTooLarge for an oversized one. AnswerRequest splits the request line,
 * refuses anything but GET with a target starting with /, and looks the name up in the page image.
 * Every outcome, success or error, is built by Response, so all answers carry the same headers and
 * close the connection.
 */
#include "HttpPages.h"

#include "AsciiText.h"

namespace sim {
namespace {

// The longest request line a log line shows.
constexpr std::size_t kShownRequestLine = 120;

struct ContentType {
    const char* extension;
    const char* type;
};

// The extensions a module's pages use; ".cgi" pages are HTML with the module's variables.
const ContentType kContentTypes[] = {
    {"HTM", "text/html"},  {"HTML", "text/html"},       {"CGI", "text/html"},
    {"TXT", "text/plain"}, {"CSS", "text/css"},         {"JS", "text/javascript"},
    {"XML", "text/xml"},   {"GIF", "image/gif"},        {"JPG", "image/jpeg"},
    {"JPEG", "image/jpeg"}, {"PNG", "image/png"},       {"BMP", "image/bmp"},
    {"ICO", "image/x-icon"}, {"WAV", "audio/wav"},
};

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 431: return "Request Header Fields Too Large";
    }
    return "Error";
}

// Content-Length counts the body's bytes, and the empty line after extraHeaders ends the head. So
// extraHeaders must be whole lines, each ending in CR LF, like the Allow header passed for 405.
std::string Response(int status, const std::string& type, const std::string& body,
                     const std::string& extraHeaders = "") {
    return "HTTP/1.0 " + std::to_string(status) + " " + ReasonOf(status) +
           "\r\nServer: korvan-sim\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// An error body is the status line itself, such as "404 Not Found" plus CR LF. The summary adds
// the reason after the quoted request and is used only for the log.
HttpAnswer ErrorAnswer(int status, const std::string& shownRequest, const std::string& why,
                       const std::string& extraHeaders = "") {
    const std::string line = std::to_string(status) + " " + ReasonOf(status);
    return {status, Response(status, "text/plain", line + "\r\n", extraHeaders),
            shownRequest + " " + line + ": " + why};
}

// Without any LF the whole text is the line, since npos as a length takes the rest.
std::string FirstLine(const std::string& received) {
    std::string line = received.substr(0, received.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

// The head ends at whichever comes first, CR LF CR LF or a bare LF LF. It is complete only if that
// end starts before kMaxRequestSize, and bytes after it are ignored. A head whose blank line
// starts at byte 9000 stays Incomplete until 8192 bytes have arrived, and is then TooLarge.
RequestState CheckRequest(const std::string& received) {
    std::size_t end = received.find("\r\n\r\n");
    std::size_t bareEnd = received.find("\n\n");
    if (end == std::string::npos || (bareEnd != std::string::npos && bareEnd < end)) end = bareEnd;
    if (end != std::string::npos && end < kMaxRequestSize) return RequestState::Complete;
    return received.size() >= kMaxRequestSize ? RequestState::TooLarge : RequestState::Incomplete;
}

// Only the text after the last dot counts: "A.TAR.GZ" looks up "GZ", which is not listed, so it
// gets the fallback.
const char* ContentTypeOf(const std::string& name) {
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string extension = AsciiUpperText(name.substr(dot + 1));
        for (const ContentType& known : kContentTypes) {
            if (extension == known.extension) return known.type;
        }
    }
    return "application/octet-stream";
}

HttpAnswer AnswerTooLarge() {
    return ErrorAnswer(431, "(request)", "no end of the request within " +
                                             std::to_string(kMaxRequestSize) + " bytes");
}

HttpAnswer AnswerRequest(const std::string& received, const pageimage::ImageContents* pages) {
    const std::string requestLine = FirstLine(received);
    // At most 120 characters are shown, made printable. When the line was longer, "..." goes
    // inside the closing quote.
    const std::string shown = "\"" + AsciiPrintable(requestLine.substr(0, kShownRequestLine)) +
                              (requestLine.size() > kShownRequestLine ? "...\"" : "\"");
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    // A request line needs at least two spaces and a last word starting "HTTP/". The target is
    // everything between the first and the last space, so "GET /a b HTTP/1.0" asks for "/a b".
    if (firstSpace == std::string::npos || firstSpace == lastSpace ||
        requestLine.compare(lastSpace + 1, 5, "HTTP/") != 0)
        return ErrorAnswer(400, shown, "not a request line");
    const std::string method = requestLine.substr(0, firstSpace);
    const std::string target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (method != "GET") return ErrorAnswer(405, shown, "only GET is served", "Allow: GET\r\n");
    if (target.empty() || target[0] != '/')
        return ErrorAnswer(400, shown, "the target does not begin with /");

    // The name runs from after the slash to just before the first ? or #. With neither, npos - 1
    // still takes the rest, and "/?x" gives an empty name and so the start page.
    std::string name = target.substr(1, target.find_first_of("?#") - 1);
    if (name.empty()) name = kStartPage;
    const pageimage::ImagePage* page = pages ? pageimage::FindPage(*pages, name) : nullptr;
    if (!page) {
        return ErrorAnswer(404, shown, pages ? "no page " + AsciiPrintable(name) + " in the image"
                                             : "the module holds no image");
    }
    const char* type = ContentTypeOf(page->name);
    return {200, Response(200, type, page->data),
            shown + " 200 OK: " + AsciiPrintable(page->name) + ", " + type + ", " +
                std::to_string(page->data.size()) + " bytes"};
}

}  // namespace sim
