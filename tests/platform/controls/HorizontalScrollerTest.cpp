#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/controls/HorizontalScroller.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "support/StubPainter.h"

namespace platform {
namespace {

struct Taps {
    int count = 0;
    void on(Event&) { ++count; }
};

// A strip 100 points wide holding three buttons 60 points wide, 6 apart: 192 points in all.
class Scroller : public ::testing::Test {
protected:
    Scroller() {
        stage.setDeviceSize(480, 270);
        strip.setPosition(10, 100);
        stage.addChild(strip);
        for (int i = 0; i < 3; ++i) {
            auto button = std::make_unique<Button>(Texture::fromColor(painter, 60, 32, 0xFF336699));
            button->setX(static_cast<float>(i) * 66);
            button->addEventListener(DisplayEvent::Triggered, &taps, &Taps::on);
            strip.content().addChild(*button);
            buttons.push_back(std::move(button));
        }
    }
    ~Scroller() override { Animator::shared().clear(); }

    /// A finger from `fromX` to `toX` (stage points, at y 110) in `steps` frames of 1/60 s.
    void drag(float fromX, float toX, int steps, bool lift = true) {
        stage.touchBegan(1, {fromX, 110});
        for (int i = 1; i <= steps; ++i) {
            stage.advanceTime(1.0 / 60);
            stage.touchMoved(
                1, {fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(steps), 110});
        }
        if (lift) {
            stage.touchEnded(1, {toX, 110});
        }
    }
    void settle() {
        for (int i = 0; i < 180; ++i) {
            Animator::shared().advance(1.0 / 60);
        }
    }

    support::StubPainter painter;
    Stage stage;
    HorizontalScroller strip{100, 32};
    std::vector<std::unique_ptr<Button>> buttons;
    Taps taps;
};

TEST_F(Scroller, ATapTriggersTheButtonAndADragDoesNot) {
    drag(40, 40 + HorizontalScroller::kDragThreshold - 2, 3);
    EXPECT_EQ(taps.count, 1);  // a small wobble is still a tap
    EXPECT_EQ(strip.scrollX(), 0);

    drag(90, 50, 8, false);
    EXPECT_TRUE(strip.isDragging());
    EXPECT_EQ(buttons[1]->state(), ButtonState::Up);  // released as soon as the drag began
    EXPECT_NEAR(strip.scrollX(), 40, 0.01);           // the strip follows the finger
    stage.touchEnded(1, {50, 110});
    EXPECT_EQ(taps.count, 1);
}

TEST_F(Scroller, AFlickFliesOnAndComesToRestWithinTheBounds) {
    drag(100, 60, 4);  // 40 points in 1/15 s: a fast flick to the left
    EXPECT_FALSE(strip.isDragging());
    settle();
    EXPECT_FLOAT_EQ(strip.scrollX(), strip.maxScrollX());
    EXPECT_FLOAT_EQ(strip.maxScrollX(), 92);

    // Dragged past the left end, it springs back to it.
    drag(20, 100, 40);
    settle();
    EXPECT_FLOAT_EQ(strip.scrollX(), 0);
    EXPECT_EQ(taps.count, 0);
}

TEST_F(Scroller, TheEmptyPartOfTheStripDragsAndTheContentIsClipped) {
    strip.content().removeChild(*buttons[2]);  // 126 points of content, 26 to scroll
    drag(73, 28, 10);                          // begins in the gap between the first two buttons
    settle();
    EXPECT_FLOAT_EQ(strip.scrollX(), 26);

    FrameList frame;
    stage.buildFrame(frame);
    ASSERT_FALSE(frame.calls.empty());
    for (const DrawCall& call : frame.calls) {
        EXPECT_TRUE(call.clipped);
        EXPECT_EQ(call.clip, (Rect{10, 100, 100, 32}));
    }
}

}  // namespace
}  // namespace platform
