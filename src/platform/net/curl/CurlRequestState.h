#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/net/HttpClient.h"

namespace platform {

/// What the main thread and the worker share about one request. The callbacks and the
/// `deliver` calls belong to the main thread; the counters are written by the worker.
class CurlRequestState final : public HttpRequest::Control {
public:
    CurlRequestState(HttpSuccess onSuccess, HttpFailure onFailure);
    explicit CurlRequestState(DownloadHandlers handlers);

    /// Set by the client before the request starts: tells the worker to drop the transfer.
    std::function<void()> stopTransfer;

    void cancel() override;
    bool finished() const override { return finished_ || cancelled(); }
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }

    void deliverSuccess(std::string body);
    void deliverFailure(const HttpError& error);
    void deliverOpen();
    void deliverProgress();
    void deliverComplete();

    // Download progress, in bytes, written by the worker.
    std::atomic<std::int64_t> loaded{0};
    std::atomic<std::int64_t> total{0};
    /// Set while a progress report waits in the main-thread queue, so reports do not pile up.
    std::atomic<bool> progressQueued{false};

private:
    void release();

    HttpSuccess onSuccess_;
    HttpFailure onFailure_;
    DownloadHandlers download_;
    std::atomic<bool> cancelled_{false};
    bool finished_ = false;
    std::int64_t reportedLoaded_ = -1;
};

}  // namespace platform
