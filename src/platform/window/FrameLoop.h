#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Clock.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/window/EventPump.h"

namespace platform {

/// The one loop of the program: handles events, runs what workers handed to the main
/// thread, and calls the frame about sixty times a second. Between frames it sleeps until
/// the next one is due or an event arrives, so an idle client costs little; while the
/// window is hidden or minimised it draws nothing and waits for events only.
class FrameLoop {
public:
    /// Called once a frame with the program clock's milliseconds.
    using Frame = std::function<void(std::int64_t nowMs)>;

    static constexpr double kFramesPerSecond = 60;

    /// Points the queue's wake at the pump, so that a post wakes a resting loop.
    FrameLoop(EventPump& events, MainThreadQueue& queue, const Clock& clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Runs until stop(), which the frame or an event handler calls.
    void run(const Frame& frame);
    /// One turn of the loop: events, queued work, then the frame if it is due, else a sleep
    /// until it is. False once stopped.
    bool turn(const Frame& frame);
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    EventPump& events_;
    MainThreadQueue& queue_;
    const Clock& clock_;
    bool stopped_ = false;
    bool started_ = false;
    double nextDueMs_ = 0;
};

}  // namespace platform
