/*
 * Drives the module from one poll loop. Each round hands the module the input whose paced arrival
 * time has passed, writes replies that are due, resets a transfer that has gone idle, and then
 * waits on the terminal and the web server's sockets until NextWake. Bytes read from the peer wait
 * in incoming_ with due times, and the module's outputs wait in outgoing_ with their earliest send
 * times; inLineFree_ and outLineFree_ carry the pacing from one byte to the next. The module
 * reports back through callbacks set in the constructor, which save the state file, hold and
 * unpack received images, and trace.
 */
#include "Runner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

#include "StateFiles.h"

namespace sim {
namespace {

// A transfer that receives nothing for this long is given up, so the module takes command lines
// again (the sender died, or a dropped ACK stalled it).
constexpr std::chrono::seconds kTransferIdleLimit{10};
// How often a closed port is looked at again: the terminal reports a hang-up continuously until
// a peer opens it, so it cannot be waited on.
constexpr std::chrono::milliseconds kClosedPortRecheck{50};
// Longest sleep, so that a stop request is seen promptly even if a signal slips past poll.
constexpr std::chrono::milliseconds kLongestSleep{200};
// The most problems of one image the trace shows.
constexpr size_t kShownProblems = 10;

}  // namespace

// One byte is ten bits at the given rate, in whole microseconds: 10000000 / 9600 = 1041 µs per
// byte, and 10000000 / 4000000 = 2 µs.
Runner::Runner(const Options& options, PtyPort& port, HttpServer* http)
    : options_(options), port_(port), http_(http), module_(options.version, options.faults) {
    if (options.baud > 0) {
        byteTime_ = std::chrono::duration_cast<Clock::duration>(
            std::chrono::microseconds(10000000 / options.baud));
    }
    module_.OnSettingsChanged = [this] { SaveState(); };
    module_.OnImageReceived = [this](const std::string& image) { ImageReceived(image); };
    // OnTrace is set only without --quiet. Trace also tests quiet, which covers the HTTP log
    // lines.
    if (!options.quiet) module_.OnTrace = [this](const std::string& line) { Trace(line); };
    if (http_) http_->OnLog = [this](const std::string& line) { Trace("http " + line); };
}

void Runner::HoldImage(const std::string& image, const std::string& from) {
    // Unlike ImageReceived this does not unpack, so the unpack folder only ever shows downloaded
    // images.
    std::shared_ptr<const pageimage::ImageContents> contents = Hold(image);
    Trace("holding the image from " + from + ": " + std::to_string(contents->pages.size()) +
          " pages, " + std::to_string(image.size()) + " bytes");
}

int Runner::Run(const volatile std::sig_atomic_t& stop) {
    // Writes the state file once before any command arrives, so the file exists from the start.
    SaveState();
    while (!stop) {
        Clock::time_point now = Clock::now();
        DeliverDueInput(now);
        // full means a write met EAGAIN, and the terminal is then polled for POLLOUT as well.
        bool full = !WriteDueOutput(now);
        // lastInput_ moves only when bytes are read. During a transfer, 10 s without a byte from
        // the peer resets the module so it takes command lines again.
        if (module_.InTransfer() && now - lastInput_ > kTransferIdleLimit) module_.Reset();

        // While the peer is closed, the fd is replaced by -1, which poll ignores, until
        // portRecheck_ passes. Without this the endless POLLHUP would return poll at once on every
        // round.
        const bool watchPort = peerOpen_ || now >= portRecheck_;
        std::vector<pollfd> watches;
        watches.push_back({watchPort ? port_.Fd() : -1,
                           static_cast<short>(POLLIN | (full ? POLLOUT : 0)), 0});
        // The server appends its entries after the terminal's, which is why it is later handed
        // &watches[1].
        if (http_) http_->AddWatches(watches);
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(NextWake(now) - now);
        // duration_cast truncates, and the added 1 ms makes up for it: 2.7 ms left gives a 3 ms
        // timeout, and a deadline already past gives 1 ms.
        int timeout = static_cast<int>(std::max<long long>(0, wait.count())) + 1;
        int ready = poll(watches.data(), watches.size(), timeout);
        if (ready < 0) {
            // A signal interrupts poll; continue goes back to the loop test, which sees stop.
            if (errno == EINTR) continue;
            std::perror("korvan-sim: poll");
            return 1;
        }
        if (http_) http_->Handle(&watches[1], Clock::now());
        // revents is read only when the terminal was watched; with fd -1 it would be zero.
        if (watchPort) PortEvents(watches[0].revents);
    }
    Trace("stopped");
    return 0;
}

void Runner::PortEvents(short revents) {
    // A hang-up closes the peer once, then keeps the port out of the wait for 50 ms at a time.
    if (revents & POLLHUP) {
        if (peerOpen_) PeerClosed();
        portRecheck_ = Clock::now() + kClosedPortRecheck;
        return;
    }
    if (!peerOpen_) {
        // Any other event, even one without POLLIN, means a peer has opened the terminal.
        peerOpen_ = true;
        Trace("port opened");
    }
    if (revents & POLLIN) ReadFromPeer(Clock::now());
}

void Runner::ReadFromPeer(Clock::time_point now) {
    char buffer[512];
    ssize_t count = read(port_.Fd(), buffer, sizeof buffer);
    // A read that returns nothing or fails adds no input and leaves lastInput_ unchanged.
    if (count <= 0) return;
    lastInput_ = now;
    for (ssize_t i = 0; i < count; ++i) {
        // A byte is there once its ten bits have crossed the line.
        Clock::time_point due = now;
        if (byteTime_ != Clock::duration::zero()) {
            // Each byte arrives one byteTime_ after the later of now and the previous byte's
            // arrival. At 1041 µs per byte, three bytes read at t are due at t+1041, t+2082 and
            // t+3123 µs.
            due = std::max(now, inLineFree_) + byteTime_;
            inLineFree_ = due;
        }
        incoming_.push_back({buffer[i], due});
    }
}

void Runner::DeliverDueInput(Clock::time_point now) {
    std::string due;
    while (!incoming_.empty() && incoming_.front().due <= now) {
        due.push_back(incoming_.front().byte);
        incoming_.pop_front();
    }
    // All due bytes go to the module in one call, and every output it returns is queued from this
    // same now.
    if (!due.empty()) Queue(module_.Receive(due), now);
}

void Runner::Queue(const std::vector<Output>& outputs, Clock::time_point now) {
    for (const Output& output : outputs) {
        // delayMs holds an output back from the moment it was produced; 0 makes it due at once.
        outgoing_.push_back({output.bytes, now + std::chrono::milliseconds(output.delayMs)});
    }
}

bool Runner::WriteDueOutput(Clock::time_point now) {
    while (!outgoing_.empty()) {
        Pending& head = outgoing_.front();
        // Only the head is ever written, so outputs leave in the order the module produced them.
        if (now < head.notBefore) return true;
        size_t count = head.bytes.size() - outgoingSent_;
        if (byteTime_ != Clock::duration::zero()) {
            // One byte at a time, each leaving when the previous one has crossed the line.
            Clock::time_point due = std::max(head.notBefore, outLineFree_) + byteTime_;
            if (now < due) return true;
            outLineFree_ = due;
            // With pacing, at most one byte leaves per round. The next byte is due byteTime_
            // later, so the following pass returns and waits for NextWake.
            count = 1;
        }
        ssize_t written = write(port_.Fd(), head.bytes.data() + outgoingSent_, count);
        // Only EAGAIN counts as a full terminal. After any other error the head stays queued and
        // is tried again on a later round.
        if (written < 0) return errno != EAGAIN;
        // Partial writes are tracked in outgoingSent_, so the rest of the head goes out next time.
        outgoingSent_ += static_cast<size_t>(written);
        if (outgoingSent_ == head.bytes.size()) {
            outgoing_.pop_front();
            outgoingSent_ = 0;
        }
    }
    return true;
}

Runner::Clock::time_point Runner::NextWake(Clock::time_point now) const {
    // The sleep never exceeds kLongestSleep; each pending item can only bring the wake earlier.
    Clock::time_point wake = now + kLongestSleep;
    if (!peerOpen_) wake = std::min(wake, portRecheck_);
    if (http_) wake = std::min(wake, http_->NextDeadline());
    if (!incoming_.empty()) wake = std::min(wake, incoming_.front().due);
    if (!outgoing_.empty()) {
        Clock::time_point due = outgoing_.front().notBefore;
        // Uses the same due time as WriteDueOutput for a paced byte, so the loop wakes when that
        // byte may leave.
        if (byteTime_ != Clock::duration::zero()) due = std::max(due, outLineFree_) + byteTime_;
        wake = std::min(wake, due);
    }
    return wake;
}

// Bytes on a serial line that nobody listens to are lost; so are the half-heard command and
// any running transfer.
void Runner::PeerClosed() {
    // Resetting outgoingSent_ together with the queue means a half-sent reply is not finished for
    // the next peer.
    peerOpen_ = false;
    incoming_.clear();
    outgoing_.clear();
    outgoingSent_ = 0;
    port_.DiscardUnread();
    module_.Reset();
    Trace("port closed");
}

void Runner::SaveState() {
    if (options_.stateFile.empty()) return;
    std::string error;
    // A failed write is only traced, and the simulation goes on.
    if (!WriteStateFile(options_.stateFile, module_.Settings().ReportAll(), error)) Trace(error);
}

std::shared_ptr<const pageimage::ImageContents> Runner::Hold(const std::string& image) {
    // Kept as shared const data and handed to the server as is. At most kShownProblems problem
    // lines are traced, plus one line counting the rest.
    auto contents = std::make_shared<const pageimage::ImageContents>(pageimage::ReadPageImage(image));
    for (const std::string& line : pageimage::DescribeProblems(*contents, kShownProblems))
        Trace("image: " + line);
    if (http_) http_->Serve(contents);
    return contents;
}

void Runner::ImageReceived(const std::string& image) {
    std::shared_ptr<const pageimage::ImageContents> contents = Hold(image);
    if (http_) Trace("serving the " + std::to_string(contents->pages.size()) + " pages received");
    if (options_.unpackDir.empty()) return;
    std::vector<std::string> problems;
    // unpacked_ keeps the file names from the previous unpack, so those files are removed before
    // this image's files are written.
    UnpackToFolder(options_.unpackDir, image, *contents, unpacked_, problems);
    for (const std::string& problem : problems) Trace("unpack: " + problem);
    Trace("image unpacked into " + options_.unpackDir);
}

void Runner::Trace(const std::string& line) const {
    // Tested here as well, because the HTTP log and the runner's own lines also pass through this
    // method.
    if (options_.quiet) return;
    std::fprintf(stderr, "korvan-sim: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace sim
