// The module's web server as text: requests in, answers out, from a packed image.
#include "HttpPages.h"

#include <gtest/gtest.h>

#include "TransferFixtures.h"

namespace {

using sim::RequestState;

// The size limit is checked before the end of the head: kMaxRequestSize bytes are TooLarge even
// when a blank line follows, one byte less is still Incomplete, and a blank line of bare LFs also
// ends the head.
TEST(HttpPages, TellsWhenTheRequestHeadIsComplete) {
    const struct {
        std::string received;
        RequestState state;
    } cases[] = {
        {"", RequestState::Incomplete},
        {"GET / HTTP/1.0\r\n", RequestState::Incomplete},
        {"GET / HTTP/1.0\r\nHost: x\r\n\r\n", RequestState::Complete},
        {"GET / HTTP/1.0\n\n", RequestState::Complete},
        {"GET / HTTP/1.0\r\n\r\nbody after the head", RequestState::Complete},
        {std::string(sim::kMaxRequestSize - 1, 'a'), RequestState::Incomplete},
        {std::string(sim::kMaxRequestSize, 'a'), RequestState::TooLarge},
        {std::string(sim::kMaxRequestSize, 'a') + "\r\n\r\n", RequestState::TooLarge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::CheckRequest(c.received), c.state) << c.received.substr(0, 40);
}

// The type comes from the text after the last dot, in any letter case, so "A.GIF.TXT" is plain
// text; no dot, or an unknown extension, gives application/octet-stream.
TEST(HttpPages, TakesTheContentTypeFromTheExtension) {
    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"INDEX.HTM", "text/html"},     {"page.html", "text/html"},   {"STATUS.CGI", "text/html"},
        {"README.TXT", "text/plain"},   {"STYLE.CSS", "text/css"},    {"APP.JS", "text/javascript"},
        {"DATA.XML", "text/xml"},       {"LOGO.GIF", "image/gif"},    {"PHOTO.JPG", "image/jpeg"},
        {"PHOTO.JPEG", "image/jpeg"},   {"PIC.PNG", "image/png"},     {"PIC.BMP", "image/bmp"},
        {"FAVICON.ICO", "image/x-icon"}, {"BEEP.WAV", "audio/wav"},   {"Logo.Gif", "image/gif"},
        {"DATA.BIN", "application/octet-stream"}, {"NOEXTENSION", "application/octet-stream"},
        {"AVERYLONGFIL", "application/octet-stream"}, {"A.GIF.TXT", "text/plain"},
    };
    for (const auto& c : cases) EXPECT_STREQ(sim::ContentTypeOf(c.name), c.type) << c.name;
}

const std::string kIndex = "<html><img src=\"logo.gif\"></html>";
// Built with an explicit length so the final NUL byte is kept; its CR and LF bytes must come back
// unchanged, unlike those in the text page.
const std::string kLogo("GIF89a\x03\x04\r\n\x00", 11);

// Packs three pages into an image and reads it back, so each test gets its own ImageContents; the
// CR LF in status.cgi is dropped by the image, as the CgiWithParameters case expects.
pageimage::ImageContents Pages() {
    return pageimage::ReadPageImage(fixtures::PackPages(
        {{"index.htm", kIndex}, {"logo.gif", kLogo}, {"status.cgi", "<p>\r\nup</p>"}}, 32));
}

struct RequestCase {
    const char* title;
    std::string request;
    int status;
    std::string type;  // empty: not checked
    std::string body;  // empty: not checked
};

class HttpPagesAnswer : public ::testing::TestWithParam<RequestCase> {};

// Keeps the CR LF of the last header line, so every header, the last included, can be found as
// "\r\nName: value\r\n".
std::string HeaderBlock(const std::string& response) {
    return response.substr(0, response.find("\r\n\r\n") + 2);
}
// Everything after the blank line that ends the head.
std::string Body(const std::string& response) {
    return response.substr(response.find("\r\n\r\n") + 4);
}

TEST_P(HttpPagesAnswer, AnswersFromTheImage) {
    const RequestCase& c = GetParam();
    const pageimage::ImageContents pages = Pages();
    sim::HttpAnswer answer = sim::AnswerRequest(c.request, &pages);
    EXPECT_EQ(answer.status, c.status);
    // rfind at position 0 tests that the response starts with the status line; the answer is
    // HTTP/1.0 whatever version the request named.
    EXPECT_EQ(answer.response.rfind("HTTP/1.0 " + std::to_string(c.status) + " ", 0), 0u)
        << answer.response;
    const std::string headers = HeaderBlock(answer.response);
    const std::string body = Body(answer.response);
    EXPECT_NE(headers.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"),
              std::string::npos) << headers;
    EXPECT_NE(headers.find("\r\nConnection: close\r\n"), std::string::npos) << headers;
    if (!c.type.empty())
        EXPECT_NE(headers.find("\r\nContent-Type: " + c.type + "\r\n"), std::string::npos) << headers;
    if (!c.body.empty()) EXPECT_EQ(body, c.body);
    // An Allow header must appear on 405 answers and on no others.
    EXPECT_EQ(headers.find("\r\nAllow: GET\r\n") != std::string::npos, c.status == 405) << headers;
    EXPECT_EQ(answer.summary.find(std::to_string(c.status)) != std::string::npos, true)
        << answer.summary;
}

// Query strings and fragments are cut before lookup, "/" means index.htm, method names are
// case-sensitive, and a name with a folder is not found.
const RequestCase kRequests[] = {
    {"StartPage", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 200, "text/html", kIndex},
    {"StartPageByName", "GET /index.htm HTTP/1.1\r\n\r\n", 200, "text/html", kIndex},
    {"Picture", "GET /logo.gif HTTP/1.1\r\n\r\n", 200, "image/gif", kLogo},
    {"AnyLetterCase", "GET /Logo.GIF HTTP/1.0\r\n\r\n", 200, "image/gif", kLogo},
    {"CgiWithParameters", "GET /status.cgi?led=1 HTTP/1.0\r\n\r\n", 200, "text/html", "<p>up</p>"},
    {"Fragment", "GET /index.htm#top HTTP/1.0\r\n\r\n", 200, "text/html", kIndex},
    {"StartPageWithParameters", "GET /?x HTTP/1.0\r\n\r\n", 200, "text/html", kIndex},
    {"BareLineEnds", "GET /logo.gif HTTP/1.0\n\n", 200, "image/gif", kLogo},
    {"Missing", "GET /missing.htm HTTP/1.1\r\n\r\n", 404, "text/plain", "404 Not Found\r\n"},
    {"NoFolders", "GET /sub/index.htm HTTP/1.1\r\n\r\n", 404, "", ""},
    {"Post", "POST /index.htm HTTP/1.1\r\nContent-Length: 3\r\n\r\n", 405, "text/plain",
     "405 Method Not Allowed\r\n"},
    {"Head", "HEAD / HTTP/1.1\r\n\r\n", 405, "", ""},
    {"LowerCaseMethod", "get / HTTP/1.1\r\n\r\n", 405, "", ""},
    {"NoVersion", "GET /\r\n\r\n", 400, "text/plain", "400 Bad Request\r\n"},
    {"NotARequest", "\x16\x03\x01\x02\x00\r\n\r\n", 400, "", ""},
    {"TargetWithoutSlash", "GET index.htm HTTP/1.1\r\n\r\n", 400, "", ""},
};

// Each row's title becomes the name of its test, so titles must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Requests, HttpPagesAnswer, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(HttpPages, WritesTheWholeAnswerAndALogSummary) {
    const pageimage::ImageContents pages = Pages();
    sim::HttpAnswer answer = sim::AnswerRequest("GET /logo.gif HTTP/1.1\r\n\r\n", &pages);
    EXPECT_EQ(answer.response,
              "HTTP/1.0 200 OK\r\nServer: korvan-sim\r\nContent-Type: image/gif\r\n"
              "Content-Length: 11\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + kLogo);
    // The summary quotes the request line and names the page in upper case with its type and size.
    EXPECT_EQ(answer.summary, "\"GET /logo.gif HTTP/1.1\" 200 OK: LOGO.GIF, image/gif, 11 bytes");

    // A control byte in the request is shown in the summary as its hex code in angle brackets,
    // here 0x1B as <1B>.
    answer = sim::AnswerRequest("GET /x\x1b.htm HTTP/1.1\r\n\r\n", &pages);
    EXPECT_EQ(answer.summary,
              "\"GET /x<1B>.htm HTTP/1.1\" 404 Not Found: no page x<1B>.htm in the image");
}

// With no image every request is a 404, and the summary says why.
TEST(HttpPages, WithoutAnImageEveryNameIsMissing) {
    sim::HttpAnswer answer = sim::AnswerRequest("GET / HTTP/1.1\r\n\r\n", nullptr);
    EXPECT_EQ(answer.status, 404);
    EXPECT_NE(answer.summary.find("the module holds no image"), std::string::npos);
}

TEST(HttpPages, ARequestTooLargeGets431) {
    sim::HttpAnswer answer = sim::AnswerTooLarge();
    EXPECT_EQ(answer.status, 431);
    EXPECT_EQ(answer.response.rfind("HTTP/1.0 431 Request Header Fields Too Large\r\n", 0), 0u);
    // The summary names the limit as "8192 bytes".
    EXPECT_NE(answer.summary.find("8192 bytes"), std::string::npos) << answer.summary;
}

}  // namespace
