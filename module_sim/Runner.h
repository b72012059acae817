#pragma once
// Runs a Module on a pseudo-terminal: moves bytes between them, paces them at a baud rate when
// asked, holds back late replies, notices the peer closing and reopening the port, and keeps
// the state file and the unpack folder up to date. With a web server it also serves the pages
// of the image the module holds, waiting on its sockets in the same poll as on the terminal.
#include <chrono>
#include <csignal>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "Module.h"
#include "Options.h"
#include "PtyPort.h"

namespace sim {

class Runner {
public:
    // http is the web server to run in the same loop; null for none. Both must outlive the
    // runner.
    Runner(const Options& options, PtyPort& port, HttpServer* http);

    // Makes image the one the module holds, as if it had been downloaded (without unpacking
    // it); from names where it came from, for the trace.
    void HoldImage(const std::string& image, const std::string& from);

    // Runs until stop becomes non-zero (set by a signal handler). Returns the exit code.
    int Run(const volatile std::sig_atomic_t& stop);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        std::string bytes;
        Clock::time_point notBefore;
    };
    struct Incoming {
        char byte;
        Clock::time_point due;
    };

    void ReadFromPeer(Clock::time_point now);
    void DeliverDueInput(Clock::time_point now);
    void Queue(const std::vector<Output>& outputs, Clock::time_point now);
    // Writes what is due; returns false when the terminal is full and must be polled for space.
    bool WriteDueOutput(Clock::time_point now);
    Clock::time_point NextWake(Clock::time_point now) const;
    void PeerClosed();
    void SaveState();
    // Reads the image the module now holds, reports its problems and serves its pages.
    std::shared_ptr<const pageimage::ImageContents> Hold(const std::string& image);
    void ImageReceived(const std::string& image);
    void PortEvents(short revents);
    void Trace(const std::string& line) const;

    const Options& options_;
    PtyPort& port_;
    HttpServer* http_;
    Module module_;
    Clock::duration byteTime_{};  // zero without pacing
    std::deque<Incoming> incoming_;
    std::deque<Pending> outgoing_;
    size_t outgoingSent_ = 0;  // bytes of outgoing_.front() already written
    Clock::time_point inLineFree_{};
    Clock::time_point outLineFree_{};
    Clock::time_point lastInput_{};
    bool peerOpen_ = false;
    // While nobody has the terminal open it reports a hang-up without end; it is then left out
    // of the wait and looked at again at this moment.
    Clock::time_point portRecheck_{};
    std::vector<std::string> unpacked_;
};

}  // namespace sim
