#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/MainThreadQueue.h"

namespace platform::loopback {

/// The test's main thread: drains the queue that the client posts to, waking when it posts.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();
    MainThreadQueue queue;

    /// Drains until `done` holds or `limit` passes; answers whether it held.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(10));
    /// Drains for the whole span, for tests that show that nothing arrives.
    void runFor(std::chrono::milliseconds span);

private:
    std::shared_ptr<struct Waker> waker_;
};

/// A raw TCP server on 127.0.0.1 that reads HTTP requests (head and Content-Length body) and
/// answers each by `respond`, which gets the request's number over the whole server (from 0).
/// A null `respond` never answers and keeps the connection open, as a stalled server would.
class RawServer {
public:
    struct Reply {
        std::string bytes;       ///< Sent as they stand; may be nothing.
        bool thenClose = false;  ///< Closes the connection after them.
    };
    using Respond = std::function<Reply(int request)>;
    explicit RawServer(Respond respond);
    ~RawServer();

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return connections_; }
    int requests() const { return requests_; }

private:
    void serve();
    void converse(int socket);

    Respond respond_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> requests_{0};
    std::thread thread_;
    std::vector<std::thread> conversations_;
};

}  // namespace platform::loopback
