#pragma once
// The real korvan-sim as the program tests see it: the running program, its terminal opened as
// a serial port, and its web server reached as a browser would.
#include <chrono>
#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

namespace simtest {

using Clock = std::chrono::steady_clock;
// How long a test waits for something the program does by itself.
constexpr std::chrono::seconds kPatience{5};

// A running korvan-sim with the given switches; stopped with SIGTERM at the end.
class SimProcess {
public:
    // errorFile, when given, receives the program's standard error (its trace).
    explicit SimProcess(std::vector<std::string> args, const std::string& errorFile = "");
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The first line it printed: the terminal's path; empty when it did not start.
    const std::string& Path() const { return path_; }
    // With --http, the second line: the server's URL ("http://127.0.0.1:PORT/").
    const std::string& Url() const { return url_; }
    // The port of that URL; 0 without one.
    unsigned HttpPort() const;

    // Sends the signal and returns the exit status (-1 if it did not exit by itself).
    int Stop(int signal = SIGTERM);

private:
    pid_t pid_ = 0;
    std::string path_;
    std::string url_;
};

// Runs a program to its end and returns its exit code (-1 when it did not exit by itself);
// outputText and errorText receive its standard output and error.
int RunToEnd(const std::string& program, const std::vector<std::string>& args,
             std::string& outputText, std::string& errorText);
// The same for korvan-sim (for the runs that stop at once).
int RunSimToEnd(const std::vector<std::string>& args, std::string& errorText);

// The peer's side: the "serial port" as a program opens it.
class Port {
public:
    explicit Port(const std::string& path);
    ~Port() { Close(); }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    void Close();
    void Write(const std::string& bytes);
    // Reads until `count` bytes came or the patience ran out.
    std::string Read(size_t count);
    // Reads one line up to and including CR LF.
    std::string ReadLine();
    std::string Ask(const std::string& command);
    // Sends "zp" and the image block by block, then EOT; true when every step was acknowledged.
    bool Download(const std::string& image);

private:
    int fd_;
};

// Waits until the file holds the text (the program writes it after the reply goes out).
bool FileHolds(const std::string& path, const std::string& text);

// One HTTP exchange over a fresh connection to 127.0.0.1:port: request sent as given, the
// whole answer read up to the server's close. status is 0 when no answer came.
struct HttpReply {
    int status = 0;
    std::string headers;  // the status line and headers, CR LF each
    std::string body;
    // A header's value ("" when absent).
    std::string Header(const std::string& name) const;
};
HttpReply HttpExchange(unsigned port, const std::string& request);
// GET path with HTTP/1.1, as a browser asks.
HttpReply HttpGet(unsigned port, const std::string& path);

}  // namespace simtest
