/*
 * Steps tweens and timelines by hand and checks values, callback order and lifetimes. Tweens and
 * timelines join the shared Animator when made, except timelines made with create(true), which
 * wait until they are played or restarted. The tests move time with step(), mostly in exact
 * fractions or in one long leap, and compare what the callbacks from note() wrote to the log. The
 * fixture's quad is the usual target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {

// Every test steps the shared ticker by hand and leaves it empty.
class Timelines : public testing::Test {
protected:
    Timelines() { Animator::shared().clear(); }
    // This body runs before the members are destroyed, so nothing left on the ticker can reach the
    // quad or the log after they are gone.
    ~Timelines() override { Animator::shared().clear(); }

    static void step(double seconds) { Animator::shared().advance(seconds); }
    std::function<void()> note(std::string what) {
        // Copies the text, so the callback can run many times, but writes to the fixture's log and
        // must not outlive the fixture.
        return [this, what] {
            log.push_back(what);
        };
    }

    std::vector<std::string> log;
    Quad quad{10, 10};
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Timelines, ALongStepRunsEveryCallbackItPassesOnceAndInOrder) {
    auto root = Timeline::create();
    auto slide = Tween::to(quad, 0.5, {{Property::X, 100}}, Ease::Linear);
    slide->onStart(note("slide start")).onComplete(note("slide end"));
    root->add(slide, Position::at(0));
    root->call(note("at 0.1"), Position::at(0.1));
    root->call(note("at 0.3"), Position::at(0.3));
    auto inner = Timeline::create();
    // Placed at 0.05 in a timeline that itself starts at 0.2, this is due at 0.25, between the two
    // calls of the root.
    inner->call(note("inner at 0.25"), Position::at(0.05));
    root->add(inner, Position::at(0.2));
    root->onStart(note("root start")).onComplete(note("root end"));

    step(10);
    EXPECT_EQ(log, (Log{"root start", "slide start", "at 0.1", "inner at 0.25", "at 0.3", "slide end",
                        "root end"}));
    EXPECT_FLOAT_EQ(quad.x(), 100);
    // The root has finished and left the ticker, so more time adds nothing to the seven entries.
    step(10);
    EXPECT_EQ(log.size(), 7u);
    EXPECT_FALSE(Animator::shared().contains(*root));
}

TEST_F(Timelines, PiecesPlacedBeforeZeroMoveEverythingLater) {
    // Each piece starts 0.4 s before the end of what the timeline already holds.
    auto root = Timeline::create(true);
    auto first = Tween::to(quad, 0.25, {{Property::Alpha, 1}});
    auto second = Tween::to(quad, 0.25, {{Property::Alpha, 1}});
    // In an empty timeline this asks for a start at -0.4, which is moved to 0.
    root->add(first, Position::end(-0.4));
    EXPECT_DOUBLE_EQ(root->startOf(*first), 0);
    EXPECT_DOUBLE_EQ(root->duration(), 0.25);
    // The end is at 0.25, so this would start at -0.15. Everything moves 0.15 later: the second
    // piece starts at 0, the first at 0.15, and the end comes at 0.4.
    root->add(second, Position::end(-0.4));
    EXPECT_DOUBLE_EQ(root->startOf(*first), 0.15);
    EXPECT_DOUBLE_EQ(root->startOf(*second), 0);
    EXPECT_DOUBLE_EQ(root->duration(), 0.4);
    // A piece without length that lands inside what is already there leaves the duration alone.
    root->add(Tween::delayedCall(0, [] {}), Position::withPrevious(0.1));
    EXPECT_DOUBLE_EQ(root->duration(), 0.4);
}

TEST_F(Timelines, AddingAPieceMovesItOutOfItsOldParent) {
    auto a = Timeline::create(true);
    auto b = Timeline::create(true);
    auto tween = Tween::to(quad, 1, {{Property::X, 10}});
    EXPECT_TRUE(Animator::shared().contains(*tween));
    // A piece is driven by its parent, so it has to leave the ticker; otherwise it would be
    // advanced twice.
    a->add(tween);
    EXPECT_FALSE(Animator::shared().contains(*tween));
    b->add(tween, Position::at(2));
    EXPECT_EQ(a->size(), 0u);
    EXPECT_EQ(tween->parent(), b.get());
    EXPECT_DOUBLE_EQ(b->duration(), 3);
    // The tween's parent is b itself, so this tries to put b inside b.
    EXPECT_THROW(tween->parent()->add(b), std::invalid_argument);
    EXPECT_NO_THROW(a->add(b));
    // By now b is a piece of a, so this would close a loop.
    EXPECT_THROW(b->add(a), std::invalid_argument);
}

// A timeline keeps its duration between frames: whatever changes the length of a piece at
// any depth must reach every timeline around it.
TEST_F(Timelines, ADurationFollowsEveryChangeAtAnyDepth) {
    auto outer = Timeline::create(true);
    auto inner = Timeline::create(true);
    auto tween = Tween::to(quad, 1, {{Property::X, 10}});
    inner->add(tween);
    outer->add(inner, Position::at(1));
    EXPECT_DOUBLE_EQ(outer->duration(), 2);
    tween->setDelay(0.5);
    EXPECT_DOUBLE_EQ(outer->duration(), 2.5);
    // The delay counts once and the repeat delay once between the passes: 0.5 + 1 + 0.25 + 1 =
    // 2.75, after the inner start at 1.
    tween->setRepeat(1).setRepeatDelay(0.25);
    EXPECT_DOUBLE_EQ(outer->duration(), 3.75);
    inner->setRepeat(1);
    EXPECT_DOUBLE_EQ(outer->duration(), 6.5);
    // One pass of the inner timeline now lasts 5, so its two passes take 10, starting at 1.
    inner->add(Tween::delayedCall(0, [] {}), Position::at(5));
    EXPECT_DOUBLE_EQ(outer->duration(), 11);
    // Emptied, the inner timeline has no length but still stands at 1, so the outer one ends
    // there.
    inner->clear();
    EXPECT_DOUBLE_EQ(outer->duration(), 1);
    auto other = Timeline::create(true);
    // Moving the inner timeline must update both sides: the old parent is left empty, and the new
    // one reaches to 3.
    other->add(inner, Position::at(3));
    EXPECT_DOUBLE_EQ(outer->duration(), 0);
    EXPECT_DOUBLE_EQ(other->duration(), 3);
}

TEST_F(Timelines, APieceOfAFinishedTimelinePlaysOnItsOwnWhenRestarted) {
    // A panel's show timeline, once part of its screen's show, is shown again later by itself.
    auto panelShow = Timeline::create(true);
    panelShow->add(Tween::fromTo(quad, 0.25, {{Property::Alpha, 0}}, {{Property::Alpha, 1}}, Ease::Linear));
    auto screenShow = Timeline::create(true);
    panelShow->restart();
    screenShow->add(panelShow, Position::end(-0.4));
    screenShow->restart();
    step(1);
    EXPECT_TRUE(screenShow->finished());

    // The finished parent would not advance its piece again, so the restart takes the piece out
    // and lets it run by itself.
    panelShow->restart();
    EXPECT_EQ(panelShow->parent(), nullptr);
    step(0.125);
    EXPECT_FLOAT_EQ(quad.alpha(), 0.5f);
}

TEST_F(Timelines, JumpingToTheEndSetsEndValuesWithoutAnyCallback) {
    auto root = Timeline::create(true);
    auto inner = Timeline::create();
    inner->add(Tween::to(quad, 0.5, {{Property::Y, 40}}));
    inner->onComplete(note("inner end"));
    root->add(Tween::to(quad, 0.5, {{Property::X, 30}}));
    // Without a position a piece goes to the end: the inner timeline covers 0.5 to 1, and the call
    // below falls at 1.
    root->add(inner);
    root->call(note("call"));
    root->onStart(note("start")).onComplete(note("end"));

    root->jumpToEnd();
    EXPECT_FLOAT_EQ(quad.x(), 30);
    EXPECT_FLOAT_EQ(quad.y(), 40);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(root->finished());

    // Restarted, it plays again from the start values it read the first time.
    root->restart();
    step(0.25);
    EXPECT_NEAR(quad.x(), 30 * 0.75, 1e-4);  // Quadratic ease-out at half way.
    step(5);
    // The call and the inner timeline's end share a moment: they run in the order they were added.
    EXPECT_EQ(log, (Log{"start", "inner end", "call", "end"}));
}

TEST_F(Timelines, RestartRunsTheCallbacksAgainFromTheBeginning) {
    auto root = Timeline::create();
    root->add(Tween::fromTo(quad, 1, {{Property::Alpha, 0}}, {{Property::Alpha, 1}}, Ease::Linear));
    root->onStart(note("start")).onComplete(note("end"));
    step(2);
    // The timeline finished in the step above, so the restart must also put it back on the ticker.
    root->restart();
    step(0.5);
    EXPECT_FLOAT_EQ(quad.alpha(), 0.5f);
    step(1);
    EXPECT_EQ(log, (Log{"start", "end", "start", "end"}));
}

TEST_F(Timelines, TweensMoveToFromRelativelyAndByColourChannel) {
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas in the table can't capture and are given the
        // quad instead.
        std::shared_ptr<Tween> (*make)(Quad&);
        float (*read)(const Quad&);
        float atHalf;
        float atEnd;
    };
    const Case cases[] = {
        {"to",
         [](Quad& q) {
             return Tween::to(q, 1, {{Property::X, 100}}, Ease::Linear);
         },
         [](const Quad& q) { return q.x(); }, 55, 100},
        {"from",
         [](Quad& q) {
             // The value given is the start and the current one the end: from 30 back to 20, with
             // 25 at half way.
             return Tween::from(q, 1, {{Property::Y, 30}}, Ease::Linear);
         },
         [](const Quad& q) { return q.y(); }, 25, 20},
        {"relative",
         [](Quad& q) { return Tween::to(q, 1, {PropertyValue::by(Property::X, 20)}, Ease::Linear); },
         [](const Quad& q) { return q.x(); }, 20, 30},
        {"scale",
         [](Quad& q) {
             return Tween::to(q, 1, {{Property::Scale, 3}}, Ease::Linear);
         },
         [](const Quad& q) { return q.scaleY(); }, 2, 3},
        {"colour",
         [](Quad& q) {
             // Each channel goes from 0xFF to 0x33, with 0x99 at half way. Colours of 24 bits fit
             // a float exactly, so the comparison loses nothing.
             return Tween::to(q, 1, {{Property::Color, 0x333333}}, Ease::Linear);
         },
         [](const Quad& q) { return static_cast<float>(q.color()); }, static_cast<float>(0x999999),
         static_cast<float>(0x333333)},
    };
    for (const Case& c : cases) {
        // The cases share one quad, and the expected values count from this state.
        quad.setPosition(10, 20);
        quad.setScale(1);
        quad.setColor(0xFFFFFF);
        auto tween = c.make(quad);
        step(0.5);
        EXPECT_FLOAT_EQ(c.read(quad), c.atHalf) << c.name;
        step(0.5);
        EXPECT_FLOAT_EQ(c.read(quad), c.atEnd) << c.name;
    }
}

TEST_F(Timelines, AValueTweenByADeltaStartsFromWhatItReadsWhenItBegins) {
    double shown = 100;
    auto count = Tween::valueBy([&] { return shown; }, [&](double v) { shown = v; }, 50, 1, Ease::Linear);
    count->setDelay(1);
    step(0.5);
    shown = 200;  // Changed during the delay.
    // The tween begins at 1 s and is half way at 1.5 s: 200 + 25. A start read when the tween was
    // made would give 125.
    step(1);
    EXPECT_DOUBLE_EQ(shown, 225);
    step(1);
    EXPECT_DOUBLE_EQ(shown, 250);
}

TEST_F(Timelines, RepeatsYoyoAndRepeatingTimelines) {
    auto pulse = Tween::to(quad, 1, {{Property::X, 10}}, Ease::Linear);
    pulse->setRepeat(1).setYoyo(true).onRepeat(note("repeat")).onComplete(note("done"));
    // Half way through the second pass, which runs back from 10 to 0.
    step(1.5);
    EXPECT_FLOAT_EQ(quad.x(), 5);
    step(0.5);
    EXPECT_FLOAT_EQ(quad.x(), 0);
    EXPECT_EQ(log, (Log{"repeat", "done"}));

    // A blink: shown at 0.2 s, hidden at 0.4 s, for ever; one long step still blinks every time.
    log.clear();
    auto blink = Timeline::create();
    blink->call(note("show"), Position::at(0.2));
    blink->call(note("hide"), Position::at(0.4));
    blink->setRepeat(-1);
    // A pass lasts 0.4 s, so 1.0 s holds two whole passes and ends exactly on the third "show",
    // which is included.
    step(1.0);
    EXPECT_EQ(log, (Log{"show", "hide", "show", "hide", "show"}));
    step(0.25);
    EXPECT_EQ(log.back(), "hide");
    EXPECT_TRUE(blink->isActive());
}

TEST_F(Timelines, ZeroDurationsCompleteAtTheirFirstStep) {
    auto snap = Tween::to(quad, 0, {{Property::X, 7}});
    snap->onComplete(note("snap"));
    auto empty = Timeline::create();
    empty->onComplete(note("empty"));
    // Even a tween without length changes nothing until the ticker advances, and a step of zero is
    // enough for that.
    EXPECT_FLOAT_EQ(quad.x(), 0);
    step(0);
    EXPECT_FLOAT_EQ(quad.x(), 7);
    EXPECT_EQ(log, (Log{"snap", "empty"}));
    EXPECT_EQ(Animator::shared().size(), 0u);
}

TEST_F(Timelines, APieceAppendedToAFinishedQueueStartsWhenItPlaysOn) {
    auto queue = Timeline::create();
    queue->add(Tween::to(quad, 0.5, {{Property::X, 10}}));
    step(1);
    EXPECT_TRUE(queue->finished());
    queue->add(Tween::to(quad, 0.5, {{Property::Y, 10}}, Ease::Linear));
    queue->call(note("dealt"));
    // Playing on continues from the old end at 0.5, not from the beginning, and the time that the
    // long step ran beyond the end isn't counted: 0.25 s later y is half way.
    queue->play();
    step(0.25);
    EXPECT_FLOAT_EQ(quad.y(), 5);
    step(0.25);
    EXPECT_EQ(log, (Log{"dealt"}));
}

TEST_F(Timelines, ACallbackMayReplaceOrKillItsOwnTimeline) {
    // The round queue: its last piece drops the only owner of the timeline that runs it.
    std::shared_ptr<Timeline> queue = Timeline::create(true);
    queue->add(Tween::to(quad, 0.5, {{Property::X, 5}}));
    // Captures the variable by reference. A copy of the pointer would make the timeline own
    // itself, and it would not expire below.
    queue->call([&] {
        log.push_back("cleanup");
        // This drops the last pointer held here while the old timeline is still running its
        // callback. It must live until its step is over, since its completion is still due.
        queue = Timeline::create(true);
    });
    queue->onComplete(note("old queue complete"));
    queue->play();
    std::weak_ptr<Timeline> old = queue;
    step(1);
    EXPECT_EQ(log, (Log{"cleanup", "old queue complete"}));
    EXPECT_TRUE(old.expired());
    queue->call(note("next round"));
    queue->play();
    step(0.1);
    EXPECT_EQ(log, (Log{"cleanup", "old queue complete", "next round"}));

    log.clear();
    auto self = Timeline::create();
    // The step of 1 s would pass both the call at 0.2 and the end, so the kill has to take effect
    // in the middle of a step.
    self->call([&] { self->kill(); }, Position::at(0.1));
    self->call(note("after kill"), Position::at(0.2));
    self->onComplete(note("complete"));
    step(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Animator::shared().contains(*self));

    // Restarting itself from a callback begins again instead of running on.
    int runs = 0;
    auto again = Timeline::create();
    again->call([&] {
        // The first two runs restart the timeline and the third lets it finish, so further steps
        // leave the count at 3.
        if (++runs < 3) {
            again->restart();
        }
    });
    for (int i = 0; i < 5; ++i) {
        step(0.1);
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(Timelines, ActivityIsSeenAtAnyDepth) {
    auto show = Timeline::create(true);
    auto inner = Timeline::create();
    auto tween = Tween::to(quad, 1, {{Property::X, 10}});
    inner->add(tween, Position::at(0.5));
    show->add(inner);
    EXPECT_FALSE(show->hasActive());
    show->restart();
    step(0.25);
    EXPECT_TRUE(inner->isActive());
    EXPECT_FALSE(tween->isActive());  // Its start is still ahead.
    // At 0.75 s the tween, two levels down, is running from 0.5 to 1.5.
    step(0.5);
    EXPECT_TRUE(show->hasActive());
    // A pause at the top is enough: hasActive() turns false although the tween is half done.
    show->pause();
    EXPECT_FALSE(show->hasActive());
    show->play();
    step(1);
    EXPECT_FALSE(show->hasActive());
    EXPECT_FALSE(show->isActive());
}

TEST_F(Timelines, SeekingForwardCanSkipOrRunTheCallbacksOnTheWay) {
    auto root = Timeline::create(true);
    root->call(note("a"), Position::at(1));
    root->call(note("b"), Position::at(2));
    root->call(note("c"), Position::at(3));
    // Starting at 1.5 passes over "a" without running it, and the next second reaches 2.5, beyond
    // "b".
    root->playFrom(1.5);
    step(1);
    EXPECT_EQ(log, (Log{"b"}));
    // With false the callbacks on the way do run, including the one exactly at the target time.
    root->seek(3, false);
    EXPECT_EQ(log, (Log{"b", "c"}));
    root->seek(0.5, false);  // Backwards never runs callbacks.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Timelines, ATweenDiesWithItsTarget) {
    auto doomed = std::make_unique<Quad>(10, 10);
    auto tween = Tween::to(*doomed, 1, {{Property::X, 10}});
    tween->onComplete(note("complete"));
    auto root = Timeline::create();
    root->add(Tween::to(*doomed, 1, {{Property::Y, 10}}));
    step(0.5);
    // Both tweens are half way here, one on the ticker and one inside a timeline. The next step
    // must not write to the destroyed quad or report completion.
    doomed.reset();
    step(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tween->target(), nullptr);
    EXPECT_FALSE(Animator::shared().contains(*tween));

    // Anything else can tie an animation to its own lifetime.
    auto owner = std::make_shared<int>(0);
    // The tie doesn't keep the owner alive: once the pointer is reset, the call due at 1 s must
    // not run in the step of 2 s.
    Animator::shared().delayedCall(1, note("late"))->tie(owner);
    owner.reset();
    step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(Timelines, AThrowSlowsDownToRestWithinItsBounds) {
    struct Case {
        double start, velocity;
        double rest;
    };
    // Bounds [-100, 0], resistance 500: a flick coasts v*|v|/1000 points.
    const Case cases[] = {
        {0, -200, -40},
        {0, -600, -100},  // Stopped at the bound.
        {-50, 400, 0},
        {30, 0, 0},  // Starting outside, it comes back.
    };
    for (const Case& c : cases) {
        double value = c.start;
        double previous = value;
        bool monotonic = true;
        auto flick =
            Tween::throwValue([&] { return value; }, [&](double v) { value = v; }, c.velocity, -100, 0);
        // 300 frames make 5 s, ample for the fastest flick: 600 at a resistance of 500 is at rest
        // after 1.2 s.
        for (int i = 0; i < 300; ++i) {
            step(1.0 / 60);
            // The value may move just towards its resting place, so running past a bound and
            // coming back fails. The tolerance absorbs rounding.
            monotonic =
                monotonic && (c.rest >= c.start ? value >= previous - 1e-9 : value <= previous + 1e-9);
            previous = value;
        }
        EXPECT_NEAR(value, c.rest, 1e-9) << c.velocity;
        EXPECT_TRUE(monotonic) << c.velocity;
        EXPECT_TRUE(flick->finished());
    }
}

TEST_F(Timelines, EasesRunFromZeroToOne) {
    // Runs through the values from 0 to BounceInOut; an ease placed after it in the enum would not
    // be covered.
    for (int e = 0; e <= static_cast<int>(Ease::BounceInOut); ++e) {
        auto ease = static_cast<Ease>(e);
        // Compared exactly, since an ease that merely came close to 1 would leave a tween beside
        // its end value.
        EXPECT_EQ(applyEase(ease, 0), 0) << e;
        EXPECT_EQ(applyEase(ease, 1), 1) << e;
    }
    EXPECT_DOUBLE_EQ(applyEase(Ease::QuadOut, 0.5), 0.75);
    // The Back eases leave the range between their ends, above 1 or below 0, so code that uses an
    // eased value can't assume 0 to 1.
    EXPECT_GT(applyEase(Ease::BackOut, 0.7), 1);
    EXPECT_LT(applyEase(Ease::BackIn, 0.2), 0);
}

}  // namespace platform
