#include "platform/net/curl/CurlWorker.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

// The longest the worker sleeps between looks at its idle time-outs and commands.
constexpr int kPollMs = 50;

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void CurlWorker::Channel::submit(std::uint64_t id, std::unique_ptr<CurlTransfer> transfer) {
    std::lock_guard lock(mutex_);
    if (!multi_) {
        return;
    }
    submitted_.emplace_back(id, std::move(transfer));
    curl_multi_wakeup(multi_);
}

void CurlWorker::Channel::cancel(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!multi_) {
        return;
    }
    cancelled_.push_back(id);
    curl_multi_wakeup(multi_);
}

CurlWorker::CurlWorker() : channel_(std::make_shared<Channel>()), multi_(curl_multi_init()) {
    if (!multi_) {
        throw std::runtime_error("libcurl cannot create a multi handle");
    }
    channel_->multi_ = multi_;
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(channel_->mutex_);
        channel_->stopping_ = true;
        curl_multi_wakeup(multi_);
    }
    thread_.join();
    {
        std::lock_guard lock(channel_->mutex_);
        channel_->multi_ = nullptr;
        channel_->submitted_.clear();
        channel_->cancelled_.clear();
    }
    while (!running_.empty()) {
        drop(running_.size() - 1);
    }
    curl_multi_cleanup(multi_);
}

void CurlWorker::run() {
    while (takeCommands(steadyMs())) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        collectFinished();
        expireIdle(steadyMs());
        curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
    }
}

bool CurlWorker::takeCommands(std::int64_t nowMs) {
    std::vector<std::pair<std::uint64_t, std::unique_ptr<CurlTransfer>>> submitted;
    std::vector<std::uint64_t> cancelled;
    {
        std::lock_guard lock(channel_->mutex_);
        if (channel_->stopping_) {
            return false;
        }
        submitted.swap(channel_->submitted_);
        cancelled.swap(channel_->cancelled_);
    }
    for (auto& entry : submitted) {
        if (entry.second->start(nowMs)) {
            if (curl_multi_add_handle(multi_, entry.second->handle()) == CURLM_OK) {
                running_.push_back(std::move(entry));
            } else {
                entry.second->finish(CURLE_FAILED_INIT);
            }
        }
    }
    // A transfer may be cancelled before the worker saw it start: it is then dropped here too.
    for (std::uint64_t id : cancelled) {
        auto found =
            std::find_if(running_.begin(), running_.end(), [id](const auto& e) { return e.first == id; });
        if (found != running_.end()) {
            drop(static_cast<std::size_t>(found - running_.begin()));
        }
    }
    return true;
}

void CurlWorker::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = std::find_if(running_.begin(), running_.end(),
                                  [easy](const auto& e) { return e.second->handle() == easy; });
        if (found == running_.end()) {
            continue;
        }
        std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        running_.erase(found);
        curl_multi_remove_handle(multi_, easy);
        transfer->finish(result);
    }
}

void CurlWorker::expireIdle(std::int64_t nowMs) {
    for (std::size_t i = running_.size(); i-- > 0;) {
        if (running_[i].second->idleSince(nowMs)) {
            std::unique_ptr<CurlTransfer> transfer = std::move(running_[i].second);
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            curl_multi_remove_handle(multi_, transfer->handle());
            transfer->finishIdle();
        }
    }
}

void CurlWorker::drop(std::size_t index) {
    std::unique_ptr<CurlTransfer> transfer = std::move(running_[index].second);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
    curl_multi_remove_handle(multi_, transfer->handle());
    transfer->abandon();
}

}  // namespace platform
