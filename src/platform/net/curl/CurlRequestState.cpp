#include "platform/net/curl/CurlRequestState.h"

#include <utility>

namespace platform {

CurlRequestState::CurlRequestState(HttpSuccess onSuccess, HttpFailure onFailure)
    : onSuccess_(std::move(onSuccess)), onFailure_(std::move(onFailure)) {}

CurlRequestState::CurlRequestState(DownloadHandlers handlers)
    : onFailure_(std::move(handlers.onFailure)), download_(std::move(handlers)) {}

void CurlRequestState::cancel() {
    if (finished()) {
        return;
    }
    cancelled_.store(true, std::memory_order_release);
    if (stopTransfer) {
        stopTransfer();
    }
    release();
}

// A callback may cancel its own request or drop the last handle on it, so every callback is
// called through a copy that outlives whatever the call releases.

void CurlRequestState::deliverSuccess(std::string body) {
    if (finished()) {
        return;
    }
    HttpSuccess callback = std::move(onSuccess_);
    finished_ = true;
    release();
    if (callback) {
        callback(std::move(body));
    }
}

void CurlRequestState::deliverFailure(const HttpError& error) {
    if (finished()) {
        return;
    }
    HttpFailure callback = std::move(onFailure_);
    finished_ = true;
    release();
    if (callback) {
        callback(error);
    }
}

void CurlRequestState::deliverOpen() {
    if (finished() || !download_.onOpen) {
        return;
    }
    auto callback = download_.onOpen;
    callback();
}

void CurlRequestState::deliverProgress() {
    progressQueued.store(false, std::memory_order_release);
    std::int64_t now = loaded.load(std::memory_order_acquire);
    if (finished() || now == reportedLoaded_) {
        return;
    }
    reportedLoaded_ = now;
    if (download_.onProgress) {
        auto callback = download_.onProgress;
        callback(now, total.load(std::memory_order_acquire));
    }
}

void CurlRequestState::deliverComplete() {
    // The last bytes are reported before the completion, even when their report was merged away.
    deliverProgress();
    if (finished()) {
        return;
    }
    auto callback = std::move(download_.onComplete);
    finished_ = true;
    release();
    if (callback) {
        callback();
    }
}

void CurlRequestState::release() {
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
    download_ = {};
    stopTransfer = nullptr;
}

}  // namespace platform
