/*
 * Feeds touches, mouse moves, wheel turns and keys into a Stage by hand and checks which objects
 * hear of them, in what order and at which positions. Input enters through the stage's own methods
 * and comes out through listeners, which write to a log or a local that the test then compares. No
 * frame is rendered, so hits depend on the tree alone. A touch id ties calls together, since a
 * touch stays with one object from begin to end. Objects local to a test die before the fixture's
 * stage, so the tests rely on objects unlinking themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/RecordingPainter.h"

namespace platform {

namespace {

// The stage on a 960 by 540 device: input arrives in device pixels, two a point.
class Input : public testing::Test {
protected:
    Input() { stage.setDeviceSize(960, 540); }

    // Holds only while the device is 960 by 540: the 480 by 270 point stage then starts at pixel 0
    // and is scaled by two, so (110, 120) goes in as (220, 240).
    static Point device(float x, float y) { return {2 * x, 2 * y}; }
    // Both halves use touch id 1, so this is not for moments when a test already holds touch 1
    // down.
    void tap(float x, float y) {
        stage.touchBegan(1, device(x, y));
        stage.touchEnded(1, device(x, y));
    }
    // Records each touch event that reaches `object`, as "<name>:<phase>".
    void record(DisplayObject& object, std::string name) {
        // The name is copied because the listener runs long after this call has returned.
        object.addListener(DisplayEvent::Touch, ListenerKey{&object}, [this, name](Event& e) {
            // Indexed by the numeric value of the phase, so the order here must follow the enum's.
            static const char* phases[] = {"began", "moved", "ended", "hover", "hoverEnded"};
            log.push_back(name + ":" + phases[static_cast<int>(touchOf(e)->phase)]);
        });
    }

    Stage stage;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Input, TransparentObjectsTakeTouchesButInvisibleAndUntouchableOnesDoNot) {
    Quad below(100, 100);
    Sprite group;
    Quad above(100, 100);
    group.addChild(above);
    stage.addChild(below);
    // Added last, so the group lies over `below`. A case that takes `above` out of play lets the
    // touch fall through to `below`.
    stage.addChild(group);

    struct Case {
        const char* name;
        void (*change)(Sprite& group, Quad& above);
        bool aboveTakesIt;
    };
    const Case cases[] = {
        {"opaque", [](Sprite&, Quad&) {}, true},
        {"alpha 0", [](Sprite&, Quad& q) { q.setAlpha(0); }, true},
        {"invisible", [](Sprite&, Quad& q) { q.setVisible(false); }, false},
        {"invisible parent", [](Sprite& g, Quad&) { g.setVisible(false); }, false},
        {"untouchable parent", [](Sprite& g, Quad&) { g.setTouchable(false); }, false},
        {"clipped away",
         [](Sprite& g, Quad&) {
             // `above` still spans (50, 50), but the clip lets through only 60 to 70 in each
             // direction, so the point misses it.
             g.setClipRect(Rect{60, 60, 10, 10});
         },
         false},
    };
    for (const Case& c : cases) {
        // The cases share one tree, so each property that a case sets is put back first. A case
        // that changes another property needs its reset here too.
        above.setAlpha(1);
        above.setVisible(true);
        group.setVisible(true);
        group.setTouchable(true);
        group.setClipRect(std::nullopt);
        c.change(group, above);
        DisplayObject* expected = c.aboveTakesIt ? static_cast<DisplayObject*>(&above) : &below;
        EXPECT_EQ(stage.hitTestStage({50, 50}), expected) << c.name;
    }
    // Outside every object the bare stage takes it.
    EXPECT_EQ(stage.hitTestStage({300, 200}), &stage);
}

TEST_F(Input, TouchesBubbleThroughTheParentsUntilStopped) {
    Sprite outer, inner;
    Quad target(50, 50);
    target.setPosition(10, 10);
    inner.addChild(target);
    outer.addChild(inner);
    stage.addChild(outer);
    record(target, "target");
    // `inner` is on the path between the two but is not recorded, so it is missing from the log
    // although the event passes through it.
    record(outer, "outer");
    record(stage, "stage");

    tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"target:began", "outer:began", "stage:began", "target:ended",
                                             "outer:ended", "stage:ended"}));

    log.clear();
    // `target` comes before `inner` on the way up and still hears the touch; `outer` and the stage
    // come after it and hear nothing.
    inner.addListener(DisplayEvent::Touch, ListenerKey{&inner}, [](Event& e) { e.stopPropagation(); });
    tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"target:began", "target:ended"}));
}

TEST_F(Input, ATouchStaysWithTheObjectItBeganOnAndReportsPositionsInStagePoints) {
    Quad q(50, 50);
    q.setPosition(100, 100);
    stage.addChild(q);
    std::vector<Point> locals;
    // `location(q)` converts the touch into q's own coordinates: stage (110, 120) less the
    // position (100, 100) gives (10, 20).
    q.addListener(DisplayEvent::Touch, ListenerKey{&q},
                  [&](Event& e) { locals.push_back(touchOf(e)->location(q)); });

    stage.touchBegan(3, device(110, 120));
    stage.touchMoved(3, device(300, 250));  // Far outside, still reported to q.
    stage.touchEnded(3, device(300, 250));
    ASSERT_EQ(locals.size(), 3u);
    EXPECT_EQ(locals[0], (Point{10, 20}));
    // Lies beyond q's 50 by 50 points: the position is not clamped to the object that holds the
    // touch.
    EXPECT_EQ(locals[1], (Point{200, 150}));
}

TEST_F(Input, AButtonTriggersOnlyForATouchThatBeginsAndEndsOverIt) {
    RecordingPainter painter;
    Button button(Texture::fromColor(painter, 40, 20, 0xFFFFFFFF));
    // The button spans x 100 to 140 and y 100 to 120, which decides which of the points below
    // count as over it.
    button.setPosition(100, 100);
    button.setScaleWhenDown(0.9f);
    stage.addChild(button);
    int triggered = 0;
    // Listening on the stage rather than the button also checks that the trigger bubbles.
    stage.addListener(DisplayEvent::Triggered, ListenerKey{&triggered}, [&](Event&) { ++triggered; });

    // Id 0 stands for the mouse, which stays where it is after a release; hence the Over state at
    // the end of this sequence instead of Up.
    stage.touchBegan(0, device(110, 110));
    EXPECT_EQ(button.state(), ButtonState::Down);
    EXPECT_FLOAT_EQ(button.width(), 36);  // Shrunk about its centre.
    stage.touchMoved(0, device(200, 200));
    EXPECT_EQ(button.state(), ButtonState::Up);
    // Coming back over the button before the release arms it again, so leaving it midway does not
    // cost the trigger.
    stage.touchMoved(0, device(120, 105));
    EXPECT_EQ(button.state(), ButtonState::Down);
    stage.touchEnded(0, device(120, 105));
    EXPECT_EQ(triggered, 1);
    // The mouse still rests on it.
    EXPECT_EQ(button.state(), ButtonState::Over);

    // Released elsewhere: no trigger. Begun elsewhere and released over it: none either.
    stage.touchBegan(0, device(110, 110));
    stage.touchEnded(0, device(300, 200));
    stage.touchBegan(0, device(300, 200));
    stage.touchEnded(0, device(110, 110));
    EXPECT_EQ(triggered, 1);

    stage.mouseHover(device(300, 200));
    EXPECT_EQ(button.state(), ButtonState::Up);
    stage.mouseHover(device(105, 105));
    EXPECT_EQ(button.state(), ButtonState::Over);
    // Leaving the window ends the hover without a new position being given.
    stage.mouseLeft();
    EXPECT_EQ(button.state(), ButtonState::Up);

    button.setEnabled(false);
    EXPECT_EQ(button.state(), ButtonState::Disabled);
    // This tap is inside the button, so only the disabled state keeps the count at 1.
    tap(110, 110);
    EXPECT_EQ(triggered, 1);
}

TEST_F(Input, ATouchThatBeginsWhileAnotherIsDownReachesNothingUntilAllAreUp) {
    RecordingPainter painter;
    Button left(Texture::fromColor(painter, 40, 40, 0xFFFFFFFF));
    Button right(Texture::fromColor(painter, 40, 40, 0xFFFFFFFF));
    left.setPosition(100, 100);
    right.setPosition(200, 100);
    stage.addChild(left);
    stage.addChild(right);
    record(right, "right");
    // A list instead of a counter, so that the comparison shows which button fired and in what
    // order.
    std::vector<std::string> triggered;
    left.addListener(DisplayEvent::Triggered, ListenerKey{&left},
                     [&](Event&) { triggered.push_back("left"); });
    right.addListener(DisplayEvent::Triggered, ListenerKey{&right},
                      [&](Event&) { triggered.push_back("right"); });

    // Two fingers down together, released in either order: only the first counts.
    stage.touchBegan(1, device(110, 110));
    stage.touchBegan(2, device(210, 110));
    stage.touchEnded(2, device(210, 110));
    stage.touchEnded(1, device(110, 110));
    stage.touchBegan(1, device(110, 110));
    stage.touchBegan(2, device(210, 110));
    // The first finger goes up before the second here, which still triggers `left` but leaves the
    // stage waiting for touch 2.
    stage.touchEnded(1, device(110, 110));
    // The second finger still rests: a third that comes now is ignored as well, and so is
    // the mouse.
    stage.touchBegan(3, device(210, 110));
    stage.touchEnded(3, device(210, 110));
    stage.touchBegan(0, device(210, 110));
    stage.touchEnded(0, device(210, 110));
    // Touch 2 is the last one down; only after this does the stage take a new touch.
    stage.touchEnded(2, device(210, 110));
    EXPECT_EQ(triggered, (std::vector<std::string>{"left", "left"}));
    // The mouse, released, rests over it: that hover is all it heard.
    EXPECT_EQ(log, std::vector<std::string>{"right:hover"}) << "no touch reached the other button";

    // All up: the next touch is taken again.
    tap(210, 110);
    EXPECT_EQ(triggered, (std::vector<std::string>{"left", "left", "right"}));
}

TEST_F(Input, KeysGoToTheFocusedObjectAndBubbleToTheStage) {
    Sprite form;
    Quad field(10, 10);
    form.addChild(field);
    stage.addChild(form);
    std::vector<std::string> seen;
    auto listen = [&](DisplayObject& o, std::string name) {
        // `seen` is shared by reference, while `name` is copied because it is a parameter of
        // `listen` and gone when the keys arrive.
        o.addListener(DisplayEvent::KeyUp, ListenerKey{&o},
                      [&seen, name](Event& e) { seen.push_back(name + std::to_string(keyOf(e)->keyCode)); });
    };
    listen(field, "field");
    listen(stage, "stage");

    // Nothing has the focus yet, so the stage alone receives it, as key code 13.
    stage.keyUp({Key::Enter});
    stage.setFocus(&field);
    // Reaches `field` first and then bubbles through `form` to the stage, which gives two entries
    // with code 9.
    stage.keyUp({Key::Tab});
    // Focus goes with the object when it leaves the stage.
    form.removeChild(field);
    stage.keyUp({Key::Escape});
    EXPECT_EQ(seen, (std::vector<std::string>{"stage13", "field9", "stage9", "stage27"}));
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Input, WheelAndRightButtonArriveOnTheStageInStagePoints) {
    std::vector<Point> points;
    float delta = 0;
    stage.addListener(DisplayEvent::MouseWheel, ListenerKey{&delta},
                      [&](Event& e) { delta = wheelOf(e)->delta; });
    // Both right-button listeners use the same key, on different events, and append to one list,
    // so the comparison checks their order as well.
    stage.addListener(DisplayEvent::RightMouseDown, ListenerKey{&points},
                      [&](Event& e) { points.push_back(*pointOf(e)); });
    stage.addListener(DisplayEvent::RightMouseUp, ListenerKey{&points},
                      [&](Event& e) { points.push_back(*pointOf(e)); });
    stage.wheel(3, device(10, 10));
    stage.rightButtonDown(device(40, 50));
    stage.rightButtonUp(device(41, 52));
    EXPECT_EQ(delta, 3);
    EXPECT_EQ(points, (std::vector<Point>{{40, 50}, {41, 52}}));
}

TEST_F(Input, TreeLinksDoNotOwnAndUnlinkOnDestruction) {
    Sprite parent;
    auto child = std::make_unique<Quad>(10, 10);
    parent.addChild(*child);
    // Destroyed while still a child: the parent must drop its pointer, or its list would refer to
    // a dead object.
    child.reset();
    EXPECT_EQ(parent.numChildren(), 0u);

    Quad survivor(10, 10);
    {
        Sprite shortLived;
        shortLived.addChild(survivor);
        stage.addChild(shortLived);
    }
    // The container died first this time, so the link to clear is the child's pointer to its
    // parent.
    EXPECT_EQ(survivor.parent(), nullptr);
    EXPECT_EQ(stage.numChildren(), 0u);

    // A touch held on an object that dies goes nowhere, and nothing breaks.
    auto doomed = std::make_unique<Quad>(50, 50);
    stage.addChild(*doomed);
    // (5, 5) is inside the 50 by 50 quad, so the stage ties touch 1 to it before it is destroyed.
    stage.touchBegan(1, device(5, 5));
    doomed.reset();
    stage.touchMoved(1, device(6, 6));
    stage.touchEnded(1, device(6, 6));

    Sprite a, b;
    a.addChild(b);
    // `b` is already under `a`, so the call would close a cycle in the tree; it is refused with an
    // exception.
    EXPECT_THROW(b.addChild(a), std::invalid_argument);
}

}  // namespace platform
