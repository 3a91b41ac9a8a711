/*
 * Gives network tests a main loop and a scripted TCP server. The loop alternates between draining
 * its queue and a short sleep that a post cuts short. The server has one thread that accepts and
 * one more for each connection, which collects bytes until a request is whole and then sends the
 * scripted reply. Its threads poll in short waits so that they notice stopping_ soon.
 */
#include "Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace platform::loopback {

namespace {
constexpr std::chrono::milliseconds kSlice{5};
}

struct Waker {
    std::mutex mutex;
    std::condition_variable posted;
    bool pending = false;
};

MainLoop::MainLoop() : waker_(std::make_shared<Waker>()) {
    // The wake function holds its own share of the Waker, so a call still running while the loop
    // is destroyed has a live mutex to lock.
    queue.setWake([waker = waker_] {
        std::lock_guard lock(waker->mutex);
        waker->pending = true;
        waker->posted.notify_all();
    });
}

MainLoop::~MainLoop() {
    queue.setWake(nullptr);
}

bool MainLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Draining comes before the check, and the check before the deadline, so even a limit of 0
        // delivers what is queued and can succeed.
        queue.drain();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Woken by a post, or after a short slice, since `done` may watch a server thread too.
        std::unique_lock lock(waker_->mutex);
        // A post made since the drain has already set pending, so the wait returns at once instead
        // of missing it.
        waker_->posted.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + kSlice),
                                  [this] { return waker_->pending; });
        waker_->pending = false;
    }
}

void MainLoop::runFor(std::chrono::milliseconds span) {
    runUntil([] { return false; }, span);
}

RawServer::RawServer(Respond respond) : respond_(std::move(respond)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind picks a free one and getsockname reads it back.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawServer::~RawServer() {
    stopping_ = true;
    // The accepting thread goes first, since serve() adds to conversations_ and the loop below
    // must see the final list.
    thread_.join();
    for (std::thread& t : conversations_) {
        t.join();
    }
    ::close(listener_);
}

void RawServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) {
            continue;
        }
        ++connections_;
        conversations_.emplace_back([this, socket] { converse(socket); });
    }
}

void RawServer::converse(int socket) {
    std::string received;
    char buffer[4096];
    while (!stopping_) {
        std::size_t head = received.find("\r\n\r\n");
        if (head != std::string::npos) {
            std::size_t bodyLength = 0;
            std::size_t field = received.find("Content-Length:");
            if (field != std::string::npos && field < head) {
                bodyLength = std::strtoul(received.c_str() + field + 15, nullptr, 10);
            }
            // With the head ending at 40 and a body of 5, the request takes 49 bytes: 40, the 4 of
            // the blank line and 5. Bytes beyond it stay as the start of the next request.
            if (received.size() >= head + 4 + bodyLength) {
                received.erase(0, head + 4 + bodyLength);
                int number = requests_++;
                if (!respond_) {
                    continue;  // read on, answer never
                }
                Reply reply = respond_(number);
                ::send(socket, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
                if (reply.thenClose) {
                    break;
                }
                continue;
            }
        }
        pollfd waiting{socket, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(socket);
}

}  // namespace platform::loopback
