// The practice server program: the core behind an HTTP listener on loopback.
#include "PracticeServer.h"

#include <httplib.h>
#include <CLI/CLI.hpp>

#include <sys/socket.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{
        "Practice game server for the Varno client: play credit only, state in memory, loopback only."};
    int port = 8477;
    uint64_t seed = std::random_device{}();
    app.add_option("--port", port, "TCP port on 127.0.0.1 to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--seed", seed, "Seed of the shuffles, tokens and the room (random when not given)");
    std::string latestVersion;
    app.add_option("--latest-version", latestVersion,
                   "Offer this version as the latest, with the update check on, so that a client of "
                   "another version shows its update screen");
    std::string logPath;
    app.add_option("--log", logPath,
                   "File to append one line to for every SOAP call served: the method, the error code, "
                   "the player and their credit after the call");
    CLI11_PARSE(app, argc, argv);

    std::FILE* log = nullptr;
    if (!logPath.empty()) {
        log = std::fopen(logPath.c_str(), "a");
        if (log == nullptr) {
            std::fprintf(stderr, "varno-practice-server: cannot open the log file %s for appending.\n",
                         logPath.c_str());
            return 1;
        }
    }
    std::function<void(const practice::Served&)> onServed;
    if (log != nullptr) {
        // Each line is flushed at once, so that a reader sees a call as soon as it is answered.
        onServed = [log](const practice::Served& served) {
            const std::string credit = served.credit ? std::to_string(*served.credit) : "-";
            std::fprintf(log, "%s error=%d user=%s credit=%s\n", served.method.c_str(), served.errorCode,
                         served.userId.empty() ? "-" : served.userId.c_str(), credit.c_str());
            std::fflush(log);
        };
    }
    practice::PracticeServer core(
        {.seed = seed, .port = port, .clock = {}, .onServed = onServed, .latestVersion = latestVersion});
    // The listener serves on a pool of threads; the core is served one request at a time.
    std::mutex lock;
    httplib::Server server;
    const auto serve = [&](const httplib::Request& in, httplib::Response& out) {
        practice::Reply reply;
        {
            std::lock_guard guard(lock);
            reply = core.handle({in.method, in.target, in.get_header_value("SOAPAction"), in.body});
        }
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType.c_str());
    };
    // The library's default would share the port with another listener (SO_REUSEPORT); a port
    // in use must be refused instead, so only a lingering closed socket is tolerated.
    server.set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.Get(".*", serve);
    server.Post(".*", serve);

    if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(
            stderr,
            "varno-practice-server: cannot listen on 127.0.0.1:%d; the port is in use or not allowed. "
            "Stop the other program or choose another port with --port.\n",
            port);
        return 1;
    }
    std::printf("varno-practice-server: listening on http://127.0.0.1:%d (seed %llu)\n", port,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
