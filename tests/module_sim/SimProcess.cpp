/*
 * Starts korvan-sim as a child process and lets tests act as its peers. SimProcess spawns the
 * program with its stdout on a pipe, reads the terminal path (and, with --http=, the server URL)
 * from that pipe, and later stops it with a signal and waitpid. Port opens that terminal path and
 * reads from it with 100 ms polls bounded by kPatience; Download drives the block transfer over
 * it. RunToEnd captures a short run's streams through temporary files, and HttpExchange talks
 * plain HTTP to the loopback server. A SimProcess must have printed its path before a Port can
 * open it.
 */
#include "SimProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TransferFixtures.h"
#include "scratch_dir.h"

extern char** environ;

namespace simtest {

namespace {

// Reads one byte at a time so nothing after the newline is consumed. It also stops on end of file
// or a read error, so a child that dies before printing yields an empty string.
std::string ReadLineFrom(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
}

// Each stream whose fd is -1 is left as the child inherited it. The program path is put in front
// as argv[0], and argv points into the local copy of args, which outlives the posix_spawn call. A
// spawn failure becomes a test failure naming the program.
pid_t Spawn(const std::string& program, std::vector<std::string> args, int outFd, int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0)
        << program;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// CTest names the program; run by hand, the test finds it in its own build tree.
std::string SimProgramPath() {
    // The KORVAN_SIM environment variable takes precedence over the build tree.
    if (const char* named = std::getenv("KORVAN_SIM")) return named;
    char self[4096] = {};
    // readlink does not add a terminator, so its length is used, and a failure (-1) gives an empty
    // path. For example, /b/tests/module_sim/SimTest becomes /b/module_sim/korvan-sim.
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, length > 0 ? static_cast<size_t>(length) : 0);
    return path.substr(0, path.rfind("/tests/")) + "/module_sim/korvan-sim";
}

// Only the form with '=' counts, because rfind(..., 0) is a prefix test. A bare "--http" is
// refused by the parser, so no URL line would come.
bool WantsHttp(const std::vector<std::string>& args) {
    for (const std::string& arg : args)
        if (arg.rfind("--http=", 0) == 0) return true;
    return false;
}

}  // namespace

// If pipe fails, pid_ stays 0 and the path stays empty, which Path() reports as not started. The
// parent's copy of the write end is closed before reading. Otherwise ReadLineFrom would never see
// end of file if the child exits without printing.
SimProcess::SimProcess(std::vector<std::string> args, const std::string& errorFile) {
    int out[2];
    if (pipe(out) != 0) return;
    int err = errorFile.empty() ? -1 : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool http = WantsHttp(args);
    pid_ = Spawn(SimProgramPath(), std::move(args), out[1], err);
    close(out[1]);
    if (err >= 0) close(err);
    path_ = ReadLineFrom(out[0]);
    // The URL is read only with --http=. Reading a second line without it would block until the
    // child exits.
    if (http) url_ = ReadLineFrom(out[0]);
    close(out[0]);
}

// pid_ is 0 when the program never started or Stop already ran, so it is not signalled twice.
SimProcess::~SimProcess() {
    if (pid_ > 0) Stop();
}

unsigned SimProcess::HttpPort() const {
    const std::string lead = "http://127.0.0.1:";
    if (url_.rfind(lead, 0) != 0) return 0;
    return static_cast<unsigned>(std::strtoul(url_.c_str() + lead.size(), nullptr, 10));
}

// waitpid blocks until the child ends. A child that dies from the signal instead of exiting gives
// -1. Resetting pid_ keeps the destructor from stopping it again.
int SimProcess::Stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The streams go to files instead of pipes, so waiting for the exit first cannot stall on a full
// pipe.
int RunToEnd(const std::string& program, const std::vector<std::string>& args,
             std::string& outputText, std::string& errorText) {
    // mkdtemp rewrites the Xs in place, so pattern then names the created folder, which is removed
    // at the end.
    char pattern[] = "/tmp/korvan-run-XXXXXX";
    if (!mkdtemp(pattern)) return -1;
    const std::string outFile = std::string(pattern) + "/stdout";
    const std::string errFile = std::string(pattern) + "/stderr";
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = Spawn(program, args, out, err);
    close(out);
    close(err);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    outputText = testsupport::ReadFileBytes(outFile);
    errorText = testsupport::ReadFileBytes(errFile);
    unlink(outFile.c_str());
    unlink(errFile.c_str());
    rmdir(pattern);
    // An exit code is reported only when a process was spawned and exited normally.
    return pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunSimToEnd(const std::vector<std::string>& args, std::string& errorText) {
    std::string output;
    return RunToEnd(SimProgramPath(), args, output, errorText);
}

// O_NOCTTY keeps the terminal from becoming the test process's controlling terminal. A failed open
// leaves fd_ at -1, which IsOpen reports.
Port::Port(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_NOCTTY)) {}

void Port::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

void Port::Write(const std::string& bytes) {
    // A failed ASSERT here returns only from Write, not from the calling test.
    ASSERT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// The deadline is set once per call, and the 100 ms poll slices let it be checked while nothing
// arrives. Each read asks for at most the bytes still missing, so bytes meant for a later Read
// stay in the terminal. On timeout the bytes gathered so far are returned.
std::string Port::Read(size_t count) {
    std::string got;
    Clock::time_point end = Clock::now() + kPatience;
    while (got.size() < count && Clock::now() < end) {
        pollfd watch{fd_, POLLIN, 0};
        if (poll(&watch, 1, 100) <= 0) continue;
        char buffer[256];
        ssize_t n = read(fd_, buffer, std::min(sizeof buffer, count - got.size()));
        if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

// Reads byte by byte so nothing after the CR LF is consumed. An empty Read means the patience ran
// out, and the partial line is returned.
std::string Port::ReadLine() {
    std::string line;
    while (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) {
        std::string next = Read(1);
        if (next.empty()) break;
        line += next;
    }
    return line;
}

std::string Port::Ask(const std::string& command) {
    Write(command);
    return ReadLine();
}

// Each step waits for exactly one reply byte: 0x15 after "zp", then 0x06 after each block numbered
// from 1 to BlockCount, and 0x06 after EOT (0x04). Any other byte, or a timeout, returns false at
// that step.
bool Port::Download(const std::string& image) {
    Write("zp\r\n");
    if (Read(1) != "\x15") return false;
    for (size_t n = 1; n <= fixtures::BlockCount(image); ++n) {
        Write(fixtures::MakeBlock(n, image));
        if (Read(1) != "\x06") return false;
    }
    Write("\x04");
    return Read(1) == "\x06";
}

// Polls every 20 ms until kPatience runs out; the do-while makes at least one check even if the
// deadline has already passed.
bool FileHolds(const std::string& path, const std::string& text) {
    Clock::time_point end = Clock::now() + kPatience;
    do {
        if (testsupport::ReadFileBytes(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < end);
    return false;
}

std::string HttpReply::Header(const std::string& name) const {
    const std::string lead = "\r\n" + name + ": ";
    size_t at = headers.find(lead);
    if (at == std::string::npos) return "";
    at += lead.size();
    return headers.substr(at, headers.find("\r\n", at) - at);
}

// SOCK_CLOEXEC keeps the socket out of any program spawned meanwhile. A refused connection leaves
// status at 0.
HttpReply HttpExchange(unsigned port, const std::string& request) {
    HttpReply reply;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return reply;
    }
    std::string answer;
    size_t sent = 0;
    while (sent < request.size()) {
        // MSG_NOSIGNAL makes a peer that closed early return an error instead of raising SIGPIPE
        // in the test process.
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    Clock::time_point end = Clock::now() + kPatience;
    // Reading ends when the server closes (read returns 0) or kPatience runs out. A server that
    // keeps the connection open therefore costs the whole wait.
    while (Clock::now() < end) {
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, 100) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    const size_t split = answer.find("\r\n\r\n");
    if (answer.rfind("HTTP/1.", 0) != 0 || split == std::string::npos) return reply;
    // Offset 9 skips "HTTP/1.x ", so "HTTP/1.1 200 OK" gives 200.
    reply.status = std::atoi(answer.c_str() + 9);
    // split + 2 keeps the last header's CR LF, which Header relies on. The body starts after the
    // blank line.
    reply.headers = answer.substr(0, split + 2);
    reply.body = answer.substr(split + 4);
    return reply;
}

// "Connection: close" asks the server to close after replying, which is what ends the read loop in
// HttpExchange.
HttpReply HttpGet(unsigned port, const std::string& path) {
    return HttpExchange(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                                  std::to_string(port) + "\r\nConnection: close\r\n\r\n");
}

}  // namespace simtest
