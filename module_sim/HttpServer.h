#pragma once
// The module's web server on 127.0.0.1: a listening socket and its connections, all
// non-blocking, waited on in the runner's own poll together with the terminal, so the serial
// side runs exactly as without it. One request per connection (HTTP/1.0, the answer closes
// it); the answers come from HttpPages.
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>

#include "PageImageReader.h"

namespace sim {

class HttpServer {
public:
    using Clock = std::chrono::steady_clock;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1:port, port 0 meaning any free one. False with a message naming the
    // failed call.
    bool Listen(unsigned port, std::string& error);
    // The port it listens on.
    unsigned Port() const { return port_; }

    // The pages answered from now on (null: the module holds no image). Connections already
    // answered keep the answer they got.
    void Serve(std::shared_ptr<const pageimage::ImageContents> pages) { pages_ = std::move(pages); }

    // Appends the sockets to wait on, with the events wanted, to watches.
    void AddWatches(std::vector<pollfd>& watches) const;
    // Handles what poll reported in the entries AddWatches appended, starting at first.
    void Handle(const pollfd* first, Clock::time_point now);
    // The earliest moment a connection times out (max() when there is none).
    Clock::time_point NextDeadline() const;

    // One line for each request answered, and for a connection given up.
    std::function<void(const std::string& line)> OnLog;

private:
    struct Connection;

    void Accept(Clock::time_point now);
    // False when the connection is done and must be closed.
    bool Advance(Connection& connection, short events, Clock::time_point now);
    bool Receive(Connection& connection, Clock::time_point now);
    bool Send(Connection& connection, Clock::time_point now);
    void Log(const std::string& line) const;

    int listener_ = -1;
    unsigned port_ = 0;
    std::shared_ptr<const pageimage::ImageContents> pages_;
    std::list<std::unique_ptr<Connection>> connections_;
};

}  // namespace sim
