/*
 * Passes tasks between threads through two vectors; the lock covers only queueing and swapping, so
 * tasks and the wake function run unlocked and may post again.
 */
#include "platform/base/MainThreadQueue.h"

#include <utility>

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
        wake = wake_;
    }
    if (wake) {
        wake();
    }
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            return;
        }
        running_.swap(pending_);
    }
    for (auto& task : running_) {
        task();
    }
    // Leaves an empty vector for the next swap to hand to the posting side.
    running_.clear();
}

void MainThreadQueue::setWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace platform
