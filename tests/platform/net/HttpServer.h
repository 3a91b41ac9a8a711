#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace platform::loopback {

/// A cpp-httplib server (plain or TLS) listening on a free loopback port, served from a
/// thread of its own until destroyed. Routes are added before `start`.
template <class Server = httplib::Server>
class HttpServer {
public:
    template <class... Args>
    explicit HttpServer(Args&&... args) : server(std::forward<Args>(args)...) {
        // One request a connection, so that stopping does not wait for idle keep-alive connections.
        server.set_keep_alive_max_count(1);
    }
    ~HttpServer() {
        server.stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
    }

    std::string url(const std::string& path) const {
        const char* scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace platform::loopback
