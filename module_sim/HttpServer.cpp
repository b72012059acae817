/*
 * Runs a small HTTP/1.0 server on the loopback address inside a poll loop owned by the caller.
 * AddWatches lists the listener first and then each connection in list order. Handle must get back
 * exactly those entries, with connections_ unchanged, because it pairs entries with connections by
 * position. A connection moves from Reading to Writing to Lingering; Advance returns false once it
 * is finished, and erasing it closes its socket. Deadlines are checked only when Handle runs, so
 * the caller's poll has to wake by NextDeadline for timeouts to happen.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "HttpPages.h"

namespace sim {
namespace {

// A browser opens several connections at once, and some it never uses; more than this many
// wait in the kernel's queue until one is done.
constexpr std::size_t kMaxConnections = 32;
// A connection that has not sent its whole request by then is closed.
constexpr std::chrono::seconds kRequestTimeLimit{10};
// After the answer, what the peer still sends is read and dropped for this long before the
// close, so that unread bytes do not make the close a reset that could cut the answer short.
constexpr std::chrono::seconds kLingerTime{2};

// Must be called right after the failing call, before anything else can change errno.
std::string Failed(const std::string& call) { return call + ": " + std::strerror(errno); }

}  // namespace

// Owns its socket: the destructor closes it, and copying is forbidden so the socket is closed
// once. sent counts how much of answer has gone out, and deadline is when the current stage gives
// up.
struct HttpServer::Connection {
    enum class Stage { Reading, Writing, Lingering };

    explicit Connection(int socket) : fd(socket) {}
    ~Connection() { close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int fd;
    std::string peer;  // "127.0.0.1:53412"
    Stage stage = Stage::Reading;
    std::string received;
    std::string answer;
    std::size_t sent = 0;
    Clock::time_point deadline;
};

HttpServer::HttpServer() = default;

// Clearing connections_ closes every accepted socket through Connection's destructor before the
// listener is closed.
HttpServer::~HttpServer() {
    connections_.clear();
    if (listener_ >= 0) close(listener_);
}

// If a call after socket() fails, the socket stays in listener_ and the destructor closes it.
bool HttpServer::Listen(unsigned port, std::string& error) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) {
        error = Failed("socket");
        return false;
    }
    int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        error = Failed("bind 127.0.0.1:" + std::to_string(port));
        return false;
    }
    if (listen(listener_, SOMAXCONN) != 0) {
        error = Failed("listen");
        return false;
    }
    // Reading the bound address back gives the port the kernel chose when port was 0.
    socklen_t length = sizeof address;
    if (getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error = Failed("getsockname");
        return false;
    }
    port_ = ntohs(address.sin_port);
    return true;
}

void HttpServer::AddWatches(std::vector<pollfd>& watches) const {
    const bool room = connections_.size() < kMaxConnections;
    // When the server is full, the listener is listed with fd -1. Poll skips that entry and
    // reports no events for it, so waiting clients stay in the kernel's queue while the entry
    // keeps its position.
    watches.push_back({room ? listener_ : -1, POLLIN, 0});
    for (const auto& connection : connections_) {
        // Reading and Lingering both wait for input; Writing waits until the socket can take more
        // bytes.
        const short events = connection->stage == Connection::Stage::Writing ? POLLOUT : POLLIN;
        watches.push_back({connection->fd, events, 0});
    }
}

void HttpServer::Handle(const pollfd* first, Clock::time_point now) {
    // Read before the loop but acted on after it, because Accept appends to connections_ and the
    // loop pairs list entries with watches one to one.
    const bool accept = first[0].revents & POLLIN;
    // The connections in the order AddWatches listed them; new ones are added after this.
    const pollfd* watch = first + 1;
    // watch advances for every connection, kept or erased, because each one had its own entry.
    for (auto it = connections_.begin(); it != connections_.end(); ++watch) {
        if (Advance(**it, watch->revents, now)) {
            ++it;
        } else {
            it = connections_.erase(it);
        }
    }
    if (accept) Accept(now);
}

HttpServer::Clock::time_point HttpServer::NextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& connection : connections_) next = std::min(next, connection->deadline);
    return next;
}

void HttpServer::Accept(Clock::time_point now) {
    // Accepts as many waiting clients as there is room for. The rest stay queued, and the listener
    // is not watched again until a connection closes.
    while (connections_.size() < kMaxConnections) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int fd = accept4(listener_, reinterpret_cast<sockaddr*>(&address), &length,
                         SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;  // nobody else waiting (or a connection that already went away)
        auto connection = std::make_unique<Connection>(fd);
        char host[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
        connection->peer = std::string(host) + ":" + std::to_string(ntohs(address.sin_port));
        // The time limit for the request runs from the moment of acceptance.
        connection->deadline = now + kRequestTimeLimit;
        connections_.push_back(std::move(connection));
    }
}

bool HttpServer::Advance(Connection& connection, short events, Clock::time_point now) {
    // An error or an invalid descriptor ends the connection in any stage.
    if (events & (POLLERR | POLLNVAL)) return false;
    switch (connection.stage) {
        case Connection::Stage::Reading:
            // POLLHUP is passed to Receive too: its read delivers any bytes still buffered, or
            // returns 0 and closes the connection.
            if (events & (POLLIN | POLLHUP)) return Receive(connection, now);
            if (now < connection.deadline) return true;
            // A browser opens connections it may never use; only a request cut short is news.
            if (!connection.received.empty())
                Log(connection.peer + " request incomplete after " +
                    std::to_string(kRequestTimeLimit.count()) + " s: closed");
            return false;
        case Connection::Stage::Writing:
            if (events & POLLHUP) return false;  // the peer is gone: nobody to answer
            if (events & POLLOUT) return Send(connection, now);
            // Without POLLOUT the answer keeps waiting, but only until the write deadline that
            // Receive set.
            return now < connection.deadline;
        case Connection::Stage::Lingering:
            if (events & (POLLIN | POLLHUP)) {
                char dropped[4096];
                ssize_t count = read(connection.fd, dropped, sizeof dropped);
                // Only EAGAIN keeps a lingering connection. End of file or any other read failure
                // closes it at once; otherwise it ends at the linger deadline.
                if (count <= 0 && !(count < 0 && errno == EAGAIN)) return false;
            }
            return now < connection.deadline;
    }
    return false;
}

bool HttpServer::Receive(Connection& connection, Clock::time_point now) {
    char buffer[4096];
    ssize_t count = read(connection.fd, buffer, sizeof buffer);
    // EAGAIN and EINTR mean nothing could be read yet, so the connection is kept.
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    if (count == 0) return false;  // closed before a whole request came
    connection.received.append(buffer, static_cast<std::size_t>(count));
    HttpAnswer answer;
    switch (CheckRequest(connection.received)) {
        case RequestState::Incomplete: return true;
        case RequestState::TooLarge: answer = AnswerTooLarge(); break;
        case RequestState::Complete: answer = AnswerRequest(connection.received, pages_.get()); break;
    }
    Log(connection.peer + " " + answer.summary);
    connection.answer = std::move(answer.response);
    // Clearing the head and restarting the deadline gives the writing stage its own full time
    // limit.
    connection.received.clear();
    connection.stage = Connection::Stage::Writing;
    connection.deadline = now + kRequestTimeLimit;
    // Send is tried at once rather than waiting for a POLLOUT.
    return Send(connection, now);
}

bool HttpServer::Send(Connection& connection, Clock::time_point now) {
    while (connection.sent < connection.answer.size()) {
        ssize_t count = send(connection.fd, connection.answer.data() + connection.sent,
                             connection.answer.size() - connection.sent, MSG_NOSIGNAL);
        // A partial send leaves sent where it stopped, and the next POLLOUT resumes from there.
        if (count < 0) return errno == EAGAIN || errno == EINTR;
        connection.sent += static_cast<std::size_t>(count);
    }
    // Half-closing after the last byte tells the peer the answer is complete, while the read side
    // stays open for lingering.
    shutdown(connection.fd, SHUT_WR);
    connection.stage = Connection::Stage::Lingering;
    connection.deadline = now + kLingerTime;
    return true;
}

void HttpServer::Log(const std::string& line) const {
    if (OnLog) OnLog(line);
}

}  // namespace sim
