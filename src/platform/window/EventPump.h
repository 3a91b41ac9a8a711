#pragma once

namespace platform {

/// Where the frame loop gets its events and its sleep: the window, or a test's stand-in.
class EventPump {
public:
    virtual ~EventPump() = default;

    /// Handles every waiting event, handing input to whoever listens.
    virtual void pumpEvents() = 0;
    /// Sleeps until an event arrives or `timeoutMs` pass (negative: no time-out).
    virtual void waitForEvent(int timeoutMs) = 0;
    /// Wakes a waitForEvent from any thread.
    virtual void wake() = 0;
    /// Hidden or minimised: nothing is seen, so nothing needs drawing.
    virtual bool isResting() const = 0;
};

}  // namespace platform
