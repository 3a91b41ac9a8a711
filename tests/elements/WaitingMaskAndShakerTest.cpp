/*
 * Drives the waiting mask, the screen shaker and the ping bar with hand-fed time, so that limits
 * can be checked to the millisecond. The harness sets up the objects reached through RG_Root, and
 * its frames advance whatever is registered with the updater. The ping bar differs: its round trip
 * is read from the harness clock between start and stop, and its minute timer is fed by calling
 * update directly.
 */
#include <gtest/gtest.h>

#include "elements/DX_PingBar.h"
#include "elements/DX_ShakeScreen.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "platform/display/Stage.h"
#include "support/ClientHarness.h"

namespace {

using testing_support::ClientHarness;

/// The registry's mask, whose time-out is watched through a mask built like it.
class Mask : public testing::Test {
protected:
    // The mask counts time only through the updater. It stands at the middle of the 480 by 270
    // stage, which matters for the cursor position checked below.
    Mask() {
        mask.setPosition(240, 135);
        RG_Root::updater->add(&mask);
    }
    // The updater was given a raw pointer, so the mask must be taken out before it is destroyed as
    // a member.
    ~Mask() override { RG_Root::updater->remove(&mask); }

    // Declared before the mask, so it is built first and destroyed last.
    ClientHarness client;
    int cancels = 0;
    DX_WaitingMask mask{[this] {
        ++cancels;
    }};
};

TEST_F(Mask, BlocksTouchesAtOnceWithoutShowingAnything) {
    // Covers the whole stage, so it is what a touch at (100, 100) finds whenever the mask is not
    // in the way.
    platform::Quad beneath(480, 270);
    RG_Root::layers->layerMiddle().addChild(beneath);
    mask.activate();
    EXPECT_NE(client.objectAt({100, 100}), &beneath);
    EXPECT_TRUE(mask.contains(*client.objectAt({100, 100})));
    client.step(4000);
    EXPECT_FALSE(mask.maskVisible());
    EXPECT_FALSE(mask.cursor().visible());
    EXPECT_TRUE(client.window.cursorVisible);
    mask.deactivate();
    EXPECT_EQ(client.objectAt({100, 100}), &beneath);
}

TEST_F(Mask, TheSpinnerShowsAtFiveSecondsAndTheCallIsCancelledAtFiftyFive) {
    mask.activate();
    // 4999 ms and then 1 ms put the two sides of the five-second limit in separate frames.
    client.frame(4999);
    EXPECT_FALSE(mask.maskVisible());
    client.frame(1);
    EXPECT_TRUE(mask.maskVisible());
    EXPECT_FALSE(client.window.cursorVisible) << "the spinner stands in for the system pointer";
    client.frame(250);
    EXPECT_DOUBLE_EQ(mask.angle(), 90);
    client.tap({50, 60});
    // The cursor's position is relative to the mask: with the mask at (240, 135), a tap at (50,
    // 60) puts the cursor at (-190, -75).
    EXPECT_EQ(mask.cursor().x() + mask.x(), 50);
    EXPECT_EQ(mask.cursor().y() + mask.y(), 60);

    // 4999 + 1 + 250 = 5250 ms have already run, so this frame ends at 54999 and the next one
    // reaches the limit.
    client.frame(55000 - 5250 - 1);
    EXPECT_EQ(cancels, 0);
    client.frame(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(mask.parent(), nullptr);
    EXPECT_TRUE(client.window.cursorVisible);

    const double angle = mask.angle();
    mask.activate();  // The counter starts again, the angle does not.
    EXPECT_EQ(mask.counter(), 0u);
    EXPECT_DOUBLE_EQ(mask.angle(), angle);
}

TEST(Shaker, MovesTheLayersOnTheDiagonalsUntilItsTimeIsUp) {
    ClientHarness client;
    client.random.value = 0.75;  // Magnitude 3 of 4, and both signs negative.
    RG_Root::SHAKER->shakeScreen(300, 4);
    // 18 frames of 16 ms make 288 ms, still short of 300. The random source is fixed, so the
    // offset is the same in each frame.
    for (int frame = 0; frame < 18; ++frame) {
        client.frame(16);
        EXPECT_EQ(RG_Root::layers->x(), -3) << frame;
        EXPECT_EQ(RG_Root::layers->y(), -3) << frame;
    }
    client.frame(16);  // 304 ms: the frame that reaches the duration leaves them at rest.
    EXPECT_EQ(RG_Root::layers->x(), 0);
    EXPECT_FALSE(RG_Root::SHAKER->shaking());

    RG_Root::SHAKER->shakeScreen(300, 4);
    client.frame(200);
    RG_Root::SHAKER->shakeScreen(300, 4);  // A new shake restarts with a fresh counter.
    EXPECT_EQ(RG_Root::layers->x(), 0);
    // 400 ms after the first shake began but only 200 ms into the second, so it is still running.
    client.frame(200);
    EXPECT_TRUE(RG_Root::SHAKER->shaking());
}

TEST(PingBar, ColoursTheRoundTripByBand) {
    struct Case {
        std::int64_t ms;
        std::uint32_t colour;
        std::string text;
    };
    // The upper limits belong to their band: 1000 is still green and 1001 yellow, 3000 still red
    // and 3001 "poor", which shows no figure at all.
    for (const Case& c : std::vector<Case>{{250, 0x00FF00, "250 ms"},
                                           {1000, 0x00FF00, "1000 ms"},
                                           {1001, 0xFFFF00, "1001 ms"},
                                           {2000, 0xFF6600, "2000 ms"},
                                           {2500, 0xFF69B4, "2500 ms"},
                                           {3000, 0xFF0000, "3000 ms"},
                                           {3001, 0xFFFFFF, "poor"}}) {
        const auto band = DX_PingBar::bandFor(c.ms);
        EXPECT_EQ(band.colour, c.colour) << c.ms;
        EXPECT_EQ(band.text, c.text) << c.ms;
    }
}

TEST(PingBar, ShowsTheLastCallOnTheLastBarBuiltAndPingsEveryMinuteOnlyWithACipher) {
    ClientHarness client;
    { DX_PingBar gone(60, 20, "-"); }
    DX_PingBar::start();
    DX_PingBar::stop();  // The bar it would show on is gone: the address checker sees any write.
    int pings = 0;
    DX_PingBar older(60, 20, "-");
    // Built after the older bar, so it takes over the display of calls. The last argument is the
    // ping callback.
    DX_PingBar bar(60, 20, "-", "Verdana", 16, 0x000000, false, [&pings] { ++pings; });
    DX_PingBar::start();
    client.clock.now += 1200;
    DX_PingBar::stop();
    EXPECT_EQ(bar.text().text(), "1200 ms");
    EXPECT_EQ(bar.text().color(), 0xFFFF00u);
    EXPECT_EQ(older.text().text(), "-") << "only the last bar built shows the calls";
    // The timer adds up the time it is given: 59999 ms is not enough, and 1 ms more makes the
    // minute.
    bar.update(59999);
    EXPECT_EQ(pings, 0);
    bar.update(1);
    EXPECT_EQ(pings, 1);
    DX_PingBar silent(60, 20, "-");
    // A bar built without a callback must get past the minute without trying to call one.
    EXPECT_NO_THROW(silent.update(60000));
}

}  // namespace
