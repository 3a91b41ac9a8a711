#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/window/FrameLoop.h"

namespace platform {
namespace {

class SteppedClock : public Clock {
public:
    std::int64_t milliseconds() const override { return now; }
    std::int64_t now = 0;
};

/// Sleeping advances the clock by the time asked for, or to the next wake.
class FakePump : public EventPump {
public:
    explicit FakePump(SteppedClock& clock) : clock_(clock) {}
    void pumpEvents() override { ++pumps; }
    void waitForEvent(int timeoutMs) override {
        waits.push_back(timeoutMs);
        if (timeoutMs > 0) {
            clock_.now += timeoutMs;
        }
    }
    void wake() override { ++wakes; }
    bool isResting() const override { return resting; }

    int pumps = 0;
    std::atomic<int> wakes = 0;
    std::vector<int> waits;
    bool resting = false;

private:
    SteppedClock& clock_;
};

struct FrameLoopTest : testing::Test {
    SteppedClock clock;
    FakePump pump{clock};
    MainThreadQueue queue;
    FrameLoop loop{pump, queue, clock};
    std::vector<std::int64_t> frames;
    FrameLoop::Frame frame = [this](std::int64_t now) {
        frames.push_back(now);
    };
};

TEST_F(FrameLoopTest, SleepsBetweenFramesToKeepSixtyASecond) {
    clock.now = 3000;
    while (clock.now < 4000) {
        loop.turn(frame);
    }
    EXPECT_EQ(frames.front(), 3000);  // the first frame carries the clock as it stands
    EXPECT_NEAR(static_cast<double>(frames.size()), 60, 1);
    for (int wait : pump.waits) {
        EXPECT_GT(wait, 0) << "never spins";
        EXPECT_LE(wait, 17);
    }
}

TEST_F(FrameLoopTest, AFrameThatRunsLateDoesNotCauseABurstOfFrames) {
    loop.turn(frame);
    clock.now += 500;  // the machine stalled
    for (int i = 0; i < 3; ++i) {
        loop.turn(frame);
    }
    // One frame at once, then back to the cadence rather than catching up 30 missed frames.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 500, 517}));
    EXPECT_EQ(pump.waits, (std::vector<int>{17}));
}

TEST_F(FrameLoopTest, RestsWithoutFramesWhileTheWindowIsHidden) {
    pump.resting = true;
    loop.turn(frame);
    loop.turn(frame);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(pump.waits, (std::vector<int>{-1, -1}));

    // A worker's result wakes the loop and runs on the main thread at the next turn.
    bool ran = false;
    std::thread worker([&] { queue.post([&] { ran = true; }); });
    worker.join();
    EXPECT_EQ(pump.wakes, 1);
    loop.turn(frame);
    EXPECT_TRUE(ran);
}

TEST_F(FrameLoopTest, StopsWhenTheFrameAsksIt) {
    int count = 0;
    loop.run([&](std::int64_t) {
        if (++count == 3) {
            loop.stop();
        }
    });
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(loop.stopped());
}

}  // namespace
}  // namespace platform
