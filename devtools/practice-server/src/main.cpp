// The practice server program: the core behind an HTTP listener on loopback.
#include "PracticeServer.h"

#include <httplib.h>
#include <CLI/CLI.hpp>

#include <sys/socket.h>

#include <cstdio>
#include <mutex>
#include <random>

int main(int argc, char** argv) {
    CLI::App app{
        "Practice game server for the Varno client: play credit only, state in memory, loopback only."};
    int port = 8477;
    uint64_t seed = std::random_device{}();
    app.add_option("--port", port, "TCP port on 127.0.0.1 to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--seed", seed, "Seed of the shuffles, tokens and the room (random when not given)");
    CLI11_PARSE(app, argc, argv);

    practice::PracticeServer core({.seed = seed, .port = port, .clock = {}});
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
