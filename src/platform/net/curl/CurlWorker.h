#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/curl/CurlTransfer.h"

namespace platform {

/// The thread that runs every transfer on one libcurl multi handle. The main thread hands it
/// transfers and cancellations through a channel and wakes it; the worker never waits for the
/// main thread.
class CurlWorker {
public:
    CurlWorker();
    /// Stops the thread and drops every transfer still running, without a callback.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    /// The main thread's way in. Requests keep it (not the worker) so that a request that
    /// outlives its client can still be cancelled harmlessly.
    class Channel {
    public:
        void submit(std::uint64_t id, std::unique_ptr<CurlTransfer> transfer);
        void cancel(std::uint64_t id);

    private:
        friend class CurlWorker;
        std::mutex mutex_;
        CURLM* multi_ = nullptr;  ///< Null once the worker is gone.
        bool stopping_ = false;
        std::vector<std::pair<std::uint64_t, std::unique_ptr<CurlTransfer>>> submitted_;
        std::vector<std::uint64_t> cancelled_;
    };

    const std::shared_ptr<Channel>& channel() const { return channel_; }

private:
    void run();
    bool takeCommands(std::int64_t nowMs);
    void collectFinished();
    void expireIdle(std::int64_t nowMs);
    void drop(std::size_t index);

    std::shared_ptr<Channel> channel_;
    CURLM* multi_ = nullptr;
    std::vector<std::pair<std::uint64_t, std::unique_ptr<CurlTransfer>>> running_;
    std::thread thread_;
};

}  // namespace platform
