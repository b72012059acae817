// korvan-sim's web server, reached over real sockets while its terminal works as a serial port:
// the sample pages as VOKA packs them, errors, a second download, the log, and the serial side
// undisturbed by connections that hang.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "SimProcess.h"
#include "TransferFixtures.h"
#include "scratch_dir.h"

namespace {

using simtest::HttpGet;
using simtest::HttpReply;
using simtest::Port;
using simtest::SimProcess;
using testsupport::ReadFileBytes;

// One page of the sample set; text decides whether the checks expect CR and LF removed.
struct SamplePage {
    const char* file;  // as the pages link to it
    const char* type;
    bool text;         // stored without its CR and LF bytes (the image format's text rule)
};

const SamplePage kSamplePages[] = {
    {"index.htm", "text/html", true},
    {"logo.gif", "image/gif", false},
    {"network.htm", "text/html", true},
    {"status.cgi", "text/html", true},
};

// What the module serves for a source file: the file itself, less CR and LF for text pages.
std::string Served(const std::string& source, bool text) {
    // Binary pages are served exactly as stored.
    if (!text) return source;
    std::string served;
    for (char c : source)
        if (c != '\r' && c != '\n') served.push_back(c);
    return served;
}

std::string SampleSource(const std::string& file) {
    return ReadFileBytes(testsupport::SourcePath("packaging/sample-pages/" + file));
}

// The sample pages packed by the real voka, as KorvanConfig has VOKA pack them.
std::string PackSamplePages(const testsupport::ScratchDir& dir) {
    // The VOKA environment variable can name the packer; otherwise "voka" is run by name. A
    // non-zero exit fails the test and shows both outputs.
    const char* voka = std::getenv("VOKA");
    std::string output;
    std::string errors;
    EXPECT_EQ(simtest::RunToEnd(voka ? voka : "voka",
                                {testsupport::SourcePath("packaging/sample-pages"), dir / "pages.bin"},
                                output, errors),
              0)
        << output << errors;
    return ReadFileBytes(dir / "pages.bin");
}

// Counts the lines of text that contain part; used to count entries in the trace.
int CountLines(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos) ++count;
    return count;
}

TEST(HttpServer, ServesEverySamplePageByteForByteWithItsContentType) {
    testsupport::ScratchDir dir;
    PackSamplePages(dir);
    // --http=0 lets the program pick a free port, which HttpPort reports; the trace goes to
    // trace.txt for the checks after Stop.
    SimProcess sim({"--http=0", "--image=" + (dir / "pages.bin")}, dir / "trace.txt");
    ASSERT_NE(sim.HttpPort(), 0u) << sim.Url();
    EXPECT_TRUE(std::regex_match(sim.Url(), std::regex("http://127\\.0\\.0\\.1:[0-9]+/"))) << sim.Url();

    for (const SamplePage& page : kSamplePages) {
        const std::string source = SampleSource(page.file);
        ASSERT_FALSE(source.empty()) << page.file;
        HttpReply reply = HttpGet(sim.HttpPort(), std::string("/") + page.file);
        EXPECT_EQ(reply.status, 200) << page.file;
        EXPECT_EQ(reply.Header("Content-Type"), page.type) << page.file;
        EXPECT_EQ(reply.Header("Content-Length"), std::to_string(reply.body.size())) << page.file;
        EXPECT_EQ(reply.body, Served(source, page.text)) << page.file;
    }
    // "/" serves index.htm, and names match in any letter case.
    HttpReply start = HttpGet(sim.HttpPort(), "/");
    EXPECT_EQ(start.status, 200);
    EXPECT_EQ(start.body, Served(SampleSource("index.htm"), true));
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/LOGO.GIF").body, SampleSource("logo.gif"));

    // Stopping first makes the trace file complete before it is read.
    EXPECT_EQ(sim.Stop(), 0);
    const std::string trace = ReadFileBytes(dir / "trace.txt");
    EXPECT_NE(trace.find("korvan-sim: holding the image from " + (dir / "pages.bin") + ": 4 pages"),
              std::string::npos) << trace;
    // One line per request, naming the peer, the request and the outcome.
    EXPECT_EQ(CountLines(trace, "korvan-sim: http 127.0.0.1:"), 6) << trace;
    // The logo line must report the sample file's full 43 bytes, since binary pages lose nothing.
    EXPECT_TRUE(std::regex_search(
        trace, std::regex("korvan-sim: http 127\\.0\\.0\\.1:[0-9]+ \"GET /logo\\.gif HTTP/1\\.1\" "
                          "200 OK: LOGO\\.GIF, image/gif, 43 bytes\n")))
        << trace;
}

TEST(HttpServer, AnswersMissingNamesWith404AndOtherMethodsWith405) {
    testsupport::ScratchDir dir;
    PackSamplePages(dir);
    SimProcess sim({"--http=0", "--image=" + (dir / "pages.bin")}, dir / "trace.txt");
    ASSERT_NE(sim.HttpPort(), 0u);

    HttpReply missing = HttpGet(sim.HttpPort(), "/missing.htm");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "404 Not Found\r\n");
    // HttpExchange sends raw text, which allows a body, a line that is no request, and an
    // oversized header.
    HttpReply post = simtest::HttpExchange(
        sim.HttpPort(), "POST /index.htm HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(post.status, 405);
    EXPECT_EQ(post.Header("Allow"), "GET");
    EXPECT_EQ(simtest::HttpExchange(sim.HttpPort(), "nonsense\r\n\r\n").status, 400);
    // A 20000-byte header line passes the request limit, so the server answers 431 instead of
    // waiting for more.
    HttpReply large = simtest::HttpExchange(
        sim.HttpPort(), "GET / HTTP/1.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n");
    EXPECT_EQ(large.status, 431);
    // After each error answer the server still accepts new connections.
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/").status, 200);  // still serving

    EXPECT_EQ(sim.Stop(), 0);
    const std::string trace = ReadFileBytes(dir / "trace.txt");
    // Five requests, five trace lines, the 400 and 431 answers included.
    EXPECT_EQ(CountLines(trace, "korvan-sim: http "), 5) << trace;
    EXPECT_EQ(CountLines(trace, "\"GET /missing.htm HTTP/1.1\" 404 Not Found: no page missing.htm"), 1)
        << trace;
    EXPECT_EQ(CountLines(trace, "\"POST /index.htm HTTP/1.1\" 405 Method Not Allowed"), 1) << trace;
    EXPECT_EQ(CountLines(trace, "431 Request Header Fields Too Large"), 1) << trace;
}

TEST(HttpServer, ANewDownloadReplacesTheServedPages) {
    testsupport::ScratchDir dir;
    // No --image is given, so nothing is served until a download arrives; --unpack also writes
    // every received page to a folder.
    SimProcess sim({"--quiet", "--http=0", "--unpack=" + (dir / "unpacked")});
    ASSERT_NE(sim.HttpPort(), 0u);
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/").status, 404);  // no image held yet

    Port port(sim.Path());
    ASSERT_TRUE(port.IsOpen());
    ASSERT_TRUE(port.Download(
        fixtures::PackPages({{"index.htm", "<p>first</p>"}, {"logo.gif", "GIF1"}}, 32)));
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/").body, "<p>first</p>");
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/logo.gif").body, "GIF1");

    // The second pack replaces the first completely: logo.gif disappears, new.gif appears, and the
    // CR LF in the text page is dropped.
    ASSERT_TRUE(port.Download(
        fixtures::PackPages({{"index.htm", "<p>second</p>\r\n"}, {"new.gif", "GIF2"}}, 256)));
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/").body, "<p>second</p>");
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/new.gif").body, "GIF2");
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/logo.gif").status, 404);
    // Unpacked pages are named in upper case.
    EXPECT_EQ(ReadFileBytes(dir / "unpacked/NEW.GIF"), "GIF2");  // unpacking still works
    EXPECT_EQ(port.Ask("sv\r\n"), "SV1.0.7-LNK\r\n");
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(HttpServer, HangingConnectionsDoNotHoldUpTheSerialSide) {
    testsupport::ScratchDir dir;
    SimProcess sim({"--quiet", "--http=0"});
    ASSERT_NE(sim.HttpPort(), 0u);
    // Connections that send nothing, or half a request, and never read.
    std::vector<int> idle;
    // Forty connections, every odd one with half a request line; none is read from or closed until
    // the serial exchange below is done.
    for (int i = 0; i < 40; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(sim.HttpPort()));
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process.
        if (i % 2) ASSERT_GT(send(fd, "GET /ind", 8, MSG_NOSIGNAL), 0);
        idle.push_back(fd);
    }
    Port port(sim.Path());
    ASSERT_TRUE(port.IsOpen());
    const simtest::Clock::time_point start = simtest::Clock::now();
    EXPECT_EQ(port.Ask("sv\r\n"), "SV1.0.7-LNK\r\n");
    ASSERT_TRUE(port.Download(fixtures::PackPages({{"index.htm", "<p>held</p>"}}, 32)));
    EXPECT_EQ(port.Ask("bb\r\n"), "BB15\r\n");
    // The whole serial exchange, a download included, must finish in under two seconds despite the
    // idle connections.
    EXPECT_LT(simtest::Clock::now() - start, std::chrono::seconds(2));
    for (int fd : idle) close(fd);
    // The page downloaded over the serial side is what the web server now serves.
    EXPECT_EQ(HttpGet(sim.HttpPort(), "/").body, "<p>held</p>");
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(HttpServer, RefusesToStartWithoutItsImageOrItsPort) {
    testsupport::ScratchDir dir;
    std::string errors;
    // A missing image file makes the program exit with status 1 and name the file.
    EXPECT_EQ(simtest::RunSimToEnd({"--http=0", "--image=" + (dir / "none.bin")}, errors), 1);
    EXPECT_NE(errors.find("cannot read the image " + (dir / "none.bin")), std::string::npos) << errors;

    SimProcess first({"--quiet", "--http=0"});
    ASSERT_NE(first.HttpPort(), 0u);
    // A second instance asked for the port the first one holds also exits with 1 and names the
    // bind address.
    EXPECT_EQ(simtest::RunSimToEnd({"--http=" + std::to_string(first.HttpPort())}, errors), 1);
    EXPECT_NE(errors.find("bind 127.0.0.1:" + std::to_string(first.HttpPort())), std::string::npos)
        << errors;
    // A port above 65535 gives exit status 2, unlike the start-up failures above.
    EXPECT_EQ(simtest::RunSimToEnd({"--http=65536"}, errors), 2);
}

}  // namespace
