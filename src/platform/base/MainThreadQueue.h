#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// Hands work from a platform worker thread (network, audio, keyring) to the one thread
/// on which the client runs. Workers `post`; the frame loop calls `drain` between frames.
/// The wake function, if set, is called after each post so that a resting loop wakes up.
class MainThreadQueue {
public:
    void post(std::function<void()> task);

    /// Runs every task posted before the call, in posting order, on the calling thread.
    /// Tasks posted while draining run at the next drain.
    void drain();

    /// Called from any thread after a post; must be thread-safe (the window pushes an event).
    void setWake(std::function<void()> wake);

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    std::function<void()> wake_;
};

}  // namespace platform
