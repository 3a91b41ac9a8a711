/*
 * Steps a stage's clock by hand and checks that delayed calls, a tween and a plain Animatable all
 * advance with it.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace platform {

TEST(Animator, TheStageClockRunsDelayedCallsTweensAndAnimatables) {
    Stage stage;
    struct Spinner : Animatable {
        double seconds = 0;
        void advanceTime(double s) override { seconds += s; }
    } spinner;
    stage.animator().add(spinner);
    int calls = 0;
    // Adds 10 rather than 1, so a cancelled call that still ran would show in the total.
    auto cancelled = stage.animator().delayedCall(1, [&] { calls += 10; });
    stage.animator().delayedCall(1.5, [&] { ++calls; });
    Quad quad(4, 4);
    auto fade = Tween::to(quad, 1, {{Property::Alpha, 0}}, Ease::Linear);
    int steps = 0;
    fade->onUpdate([&] { ++steps; });
    stage.animator().add(fade);

    cancelled->kill();
    for (int i = 0; i < 4; ++i) {
        stage.advanceTime(0.5);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(spinner.seconds, 2);
    EXPECT_FLOAT_EQ(quad.alpha(), 0);
    // The tween lasts 1 s, so just the first two steps of 0.5 s update it.
    EXPECT_EQ(steps, 2);
    // The spinner is still registered here, so size() doesn't count it.
    EXPECT_EQ(stage.animator().size(), 0u);

    stage.animator().remove(spinner);
    stage.advanceTime(1);
    EXPECT_DOUBLE_EQ(spinner.seconds, 2);
}

}  // namespace platform
