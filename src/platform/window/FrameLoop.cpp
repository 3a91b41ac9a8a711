#include "platform/window/FrameLoop.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kFramePeriodMs = 1000.0 / FrameLoop::kFramesPerSecond;
}

FrameLoop::FrameLoop(EventPump& events, MainThreadQueue& queue, const Clock& clock)
    : events_(events), queue_(queue), clock_(clock) {
    queue_.setWake([&events] { events.wake(); });
}

FrameLoop::~FrameLoop() {
    queue_.setWake(nullptr);
}

void FrameLoop::run(const Frame& frame) {
    while (turn(frame)) {
    }
}

bool FrameLoop::turn(const Frame& frame) {
    events_.pumpEvents();
    queue_.drain();
    if (stopped_) {
        return false;
    }
    if (events_.isResting()) {
        events_.waitForEvent(-1);
        return !stopped_;
    }
    auto now = clock_.milliseconds();
    if (!started_) {
        started_ = true;
        nextDueMs_ = static_cast<double>(now);
    }
    if (static_cast<double>(now) >= nextDueMs_) {
        frame(now);
        // Keep the cadence through small delays; after a long one (a pause, a slow frame)
        // start afresh instead of running the missed frames back to back.
        nextDueMs_ += kFramePeriodMs;
        if (nextDueMs_ <= static_cast<double>(now)) {
            nextDueMs_ = static_cast<double>(now) + kFramePeriodMs;
        }
        return !stopped_;
    }
    events_.waitForEvent(static_cast<int>(std::ceil(nextDueMs_ - static_cast<double>(now))));
    return !stopped_;
}

}  // namespace platform
