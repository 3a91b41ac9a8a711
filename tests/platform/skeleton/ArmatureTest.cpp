/*
 * Checks skeleton animation from the XML document through to drawn quads. The fixture registers
 * one skeleton document and one atlas with a factory, which builds an armature by name; play()
 * picks a movement, advanceTime() moves it on, and the pose is then read through bone transforms,
 * alphas and slot textures. Events report completion and loops, and listeners may change what is
 * playing or what the clock holds while a step is still under way. Expected positions rest on the
 * root being turned by 90 degrees, which sends the arm's x offset down the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonClock.h"
#include "support/StubPainter.h"

namespace platform {
namespace {

// A root bone turned a quarter clockwise carries an arm; the arm's slot shows a 20 by 10 box.
constexpr const char* kSkeleton = R"(
<skeletons frameRate="30">
  <armature name="Waver">
    <bone name="root" x="100" y="50" rotation="90"/>
    <bone name="arm" parent="root" x="10" y="0" alpha="0.5"/>
    <slot name="box" bone="arm" texture="Anim_Box"/>
    <slot name="flag" bone="root" texture="" pivotX="0" pivotY="0"/>
    <animation name="Entrance" duration="1">
      <timeline bone="arm">
        <key t="0" x="0" alpha="0" ease="in"/>
        <key t="0.5" alpha="1"/>
        <key t="1" x="40"/>
      </timeline>
      <timeline slot="flag">
        <key t="0" texture=""/>
        <key t="0.75" texture="Anim_Flag"/>
      </timeline>
    </animation>
    <animation name="Confetti" duration="0.5" loop="true">
      <timeline bone="root"><key t="0" rotation="0"/><key t="0.5" rotation="360"/></timeline>
    </animation>
  </armature>
  <armature name="Other"><bone name="root"/></armature>
</skeletons>)";

constexpr const char* kAtlas = R"(<TextureAtlas imagePath="animation.png">
  <SubTexture name="Anim_Box" x="0" y="0" width="20" height="10"/>
  <SubTexture name="Anim_Flag" x="20" y="0" width="8" height="8"/>
</TextureAtlas>)";

class Armatures : public ::testing::Test {
protected:
    Armatures() {
        Bitmap pixels{64, 16, std::vector<std::uint8_t>(64 * 16 * 4, 255)};
        factory.addSkeletonData("Animation_Skeletons", kSkeleton);
        factory.addTextureAtlas("TextureAtlas_3", TextureAtlas(Texture::fromBitmap(painter, pixels), kAtlas));
    }
    std::unique_ptr<Armature> build(const char* name = "Waver") {
        return factory.buildArmature(name, "Animation_Skeletons", "TextureAtlas_3");
    }

    // Declared before the factory so that it is destroyed after the textures the factory holds.
    support::StubPainter painter;
    ArmatureFactory factory;
};

// Both kinds of event go into one list, so their order and number can be checked together, each
// with its movement's name.
struct Recorded {
    std::vector<std::string> events;
    void onComplete(Event& e) { events.push_back("complete:" + std::string(e.text())); }
    void onLoop(Event& e) { events.push_back("loop:" + std::string(e.text())); }
    void listen(Armature& a) {
        a.addEventListener(ArmatureEvent::Complete, this, &Recorded::onComplete);
        a.addEventListener(ArmatureEvent::LoopComplete, this, &Recorded::onLoop);
    }
};

TEST(SkeletonDocument, ParsesBonesSlotsAndMovements) {
    SkeletonData data = parseSkeletonData(kSkeleton);
    ASSERT_EQ(data.armatures.size(), 2u);
    auto waver = data.armature("Waver");
    ASSERT_TRUE(waver);
    ASSERT_EQ(waver->bones.size(), 2u);
    EXPECT_EQ(waver->bones[1].parent, 0);
    EXPECT_EQ(waver->bones[1].setup.alpha, 0.5f);
    EXPECT_EQ(waver->bones[0].setup.scaleX, 1.0f);
    EXPECT_EQ(waver->slots[0].pivotX, 0.5f);
    EXPECT_EQ(waver->slots[1].pivotY, 0.0f);
    EXPECT_FALSE(waver->animation("Entrance")->loop);
    EXPECT_TRUE(waver->animation("Confetti")->loop);
    // Properties a key leaves out carry the key before's value, the setup value at the first.
    const auto& keys = waver->animation("Entrance")->bones[0].keys;
    // The first key names no y and takes the arm's setup 0. The second names no x and keeps the
    // first key's 0, not the setup's 10. The third names no alpha and keeps 1.
    EXPECT_EQ(keys[0].pose.y, 0.0f);
    EXPECT_EQ(keys[1].pose.x, 0.0f);
    EXPECT_EQ(keys[2].pose.alpha, 1.0f);
    EXPECT_EQ(keys[0].ease, Ease::QuadIn);
}

TEST(SkeletonDocument, RefusesMalformedDocumentsWithTheFault) {
    struct Case {
        const char* xml;
        const char* fault;
    };
    const Case cases[] = {
        {"<skeletons><armature", "not well-formed XML"},
        {"<armatures/>", "no <skeletons> element"},
        {R"(<skeletons><armature name="A"><bone name="b" parent="later"/></armature></skeletons>)",
         "parent not declared before it"},
        {R"(<skeletons><armature name="A"><bone name="b"/><slot name="s" bone="x"/></armature></skeletons>)",
         "unknown bone"},
        {R"(<skeletons><armature name="A"><animation name="M" duration="0"/></armature></skeletons>)",
         "duration above 0"},
        {R"(<skeletons><armature name="A"><bone name="b"/><animation name="M" duration="1">
            <timeline bone="b"><key t="0.5"/><key t="0.2"/></timeline></animation></armature></skeletons>)",
         "key times must rise"},
        {R"(<skeletons><armature name="A"><bone name="b"/><animation name="M" duration="1">
            <timeline bone="b"><key t="0" ease="bounce"/></timeline></animation></armature></skeletons>)",
         "unknown ease"},
    };
    for (const Case& c : cases) {
        try {
            parseSkeletonData(c.xml);
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const std::invalid_argument& e) {
            // Each document has one fault, and finding its text in the message shows that the
            // parser stopped for that reason and no other.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST_F(Armatures, BoneTransformsComposeParentFirst) {
    auto armature = build();
    // The arm lies 10 units along the root's x axis, which the quarter turn points down.
    Point armOrigin = armature->boneTransform("arm").apply({0, 0});
    // The root stands at (100, 50), and its quarter turn sends the arm's offset (10, 0) to (0,
    // 10), which makes (100, 60).
    EXPECT_NEAR(armOrigin.x, 100, 1e-4);
    EXPECT_NEAR(armOrigin.y, 60, 1e-4);
    Point alongArm = armature->boneTransform("arm").apply({1, 0});
    EXPECT_NEAR(alongArm.x, 100, 1e-4);
    EXPECT_NEAR(alongArm.y, 61, 1e-4);
    EXPECT_FLOAT_EQ(armature->boneAlpha("arm"), 0.5f);
    EXPECT_THROW(armature->boneTransform("leg"), std::invalid_argument);
}

TEST_F(Armatures, DrawsEachSlotAtItsPivotOnTheBone) {
    auto armature = build();
    FrameList frame;
    FrameBuilder builder(frame);
    armature->renderTree(builder, {});
    // Only the box shows in the setup pose; its centre sits on the arm's origin (100, 60),
    // turned with the root so that its 20 units of width run down the screen.
    ASSERT_EQ(frame.calls.size(), 1u);
    ASSERT_EQ(frame.vertices.size(), 6u);
    Rect b = armature->localBounds();
    // Around (100, 60) the turned box spans 10 across and 20 down: x from 100 - 5 = 95, y from 60
    // - 10 = 50.
    EXPECT_NEAR(b.x, 95, 1e-3);
    EXPECT_NEAR(b.y, 50, 1e-3);
    EXPECT_NEAR(b.width, 10, 1e-3);
    EXPECT_NEAR(b.height, 20, 1e-3);
    // 0.5 of 255 is 127.5, which rounds up to 128 in the top byte.
    EXPECT_EQ(frame.vertices[0].color >> 24, 128u);  // the arm's alpha of 0.5
}

TEST_F(Armatures, KeysInterpolateWithTheEarlierKeysEase) {
    auto armature = build();
    armature->play("Entrance");
    struct Sample {
        double at;
        float alpha;
        float x;  // the arm's offset along the root, which runs down the screen
        const char* flag;
    };
    // Alpha eases in (p squared) over the first half; x runs linearly from the second key.
    const Sample samples[] = {
        {0.0, 0.0f, 0.0f, ""},           {0.25, 0.25f, 0.0f, ""},
        {0.5, 1.0f, 0.0f, ""},           {0.75, 1.0f, 20.0f, "Anim_Flag"},
        {1.0, 1.0f, 40.0f, "Anim_Flag"},
    };
    // At 0.25 the first half is half done: p is 0.5 and alpha 0.25. At 0.75 the second half is
    // half done, so x is half of 40, and the flag's texture switches right on its key, without any
    // blend.
    double now = 0;
    for (const Sample& s : samples) {
        // advanceTime takes a step and not a moment, so the samples' times are turned into
        // differences; the first step is 0 and must still give a valid pose.
        armature->advanceTime(s.at - now);
        now = s.at;
        EXPECT_NEAR(armature->boneAlpha("arm"), s.alpha, 1e-5) << "at " << s.at;
        EXPECT_NEAR(armature->boneTransform("arm").apply({0, 0}).y, 50 + s.x, 1e-4) << "at " << s.at;
        EXPECT_EQ(armature->slotTexture("flag"), s.flag) << "at " << s.at;
    }
}

TEST_F(Armatures, AMovementCompletesOnceAndHoldsItsLastPose) {
    auto armature = build();
    Recorded recorded;
    recorded.listen(*armature);
    armature->play("Entrance");
    // Three seconds pass for a movement of one, so repeated steps past the end must neither report
    // again nor move the pose.
    for (int i = 0; i < 30; ++i) {
        armature->advanceTime(0.1);
    }
    EXPECT_EQ(recorded.events, std::vector<std::string>{"complete:Entrance"});
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_NEAR(armature->boneTransform("arm").apply({0, 0}).y, 90, 1e-4);

    // Playing again starts from the setup pose and completes again.
    armature->play("Entrance");
    // play() applies the first key at once: the alpha is that key's 0, not the setup's 0.5, before
    // any time has passed.
    EXPECT_FLOAT_EQ(armature->boneAlpha("arm"), 0.0f);
    armature->advanceTime(5);
    EXPECT_EQ(recorded.events.size(), 2u);
}

TEST_F(Armatures, ALoopingMovementWrapsAndNeverCompletes) {
    auto armature = build();
    Recorded recorded;
    recorded.listen(*armature);
    armature->play("Confetti");
    armature->advanceTime(0.3);
    armature->advanceTime(0.3);  // 0.6 s: one round done, 0.1 s into the next
    EXPECT_NEAR(armature->movementTime(), 0.1, 1e-9);
    // 0.1 + 0.45 = 0.55 passes the 0.5 mark a second time, hence two loop events.
    armature->advanceTime(0.45);
    EXPECT_EQ(recorded.events, (std::vector<std::string>{"loop:Confetti", "loop:Confetti"}));
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_THROW(armature->play("Dance"), std::invalid_argument);
}

TEST_F(Armatures, ACompletionListenerMayPlayTheNextMovement) {
    auto armature = build();
    // Calls back into the armature from inside its own advanceTime, while the finished movement is
    // still being reported.
    struct Chain {
        Armature* armature;
        void next(Event&) { armature->play("Confetti"); }
    } chain{armature.get()};
    armature->addEventListener(ArmatureEvent::Complete, &chain, &Chain::next);
    armature->play("Entrance");
    armature->advanceTime(1.2);
    EXPECT_EQ(armature->movement(), "Confetti");
    EXPECT_TRUE(armature->isPlaying());
    // The 0.2 seconds left of the 1.2 step are dropped, so the next movement starts at 0.
    EXPECT_EQ(armature->movementTime(), 0);
}

TEST_F(Armatures, TheFactoryRefusesUnknownNames) {
    EXPECT_THROW(build("Nobody"), std::invalid_argument);
    EXPECT_THROW(factory.buildArmature("Waver", "Animation_Skeletons", "TextureAtlas_9"),
                 std::invalid_argument);
    // Forgetting the atlas leaves built armatures whole.
    auto armature = build();
    factory.removeTextureAtlas("TextureAtlas_3");
    EXPECT_FALSE(factory.hasTextureAtlas("TextureAtlas_3"));
    EXPECT_THROW(build(), std::invalid_argument);
    EXPECT_GT(armature->localBounds().width, 0);
}

// Time moves just when a test sets now, so the steps that the clock works out are exact.
class SteppedClock final : public Clock {
public:
    std::int64_t milliseconds() const override { return now; }
    std::int64_t now = 0;
};

TEST_F(Armatures, TheClockAdvancesWhatIsOnItByRealTime) {
    SkeletonClock clock;
    SteppedClock time;
    auto first = build();
    auto second = build();
    first->play("Entrance");
    second->play("Entrance");
    clock.add(*first);
    // Adding twice must leave one entry, or the armature would be advanced twice in each pass.
    clock.add(*first);
    EXPECT_EQ(clock.size(), 1u);

    time.now = 3000;
    // Without an earlier reading there is no span to measure. Taking 3000 as one would play 3
    // seconds and finish the movement; the next reading, 250 later, gives 0.25 seconds.
    clock.advanceToNow(time);  // the first reading only
    time.now = 3250;
    clock.advanceToNow(time);
    EXPECT_NEAR(first->movementTime(), 0.25, 1e-9);
    EXPECT_EQ(second->movementTime(), 0);

    // An armature that stops its neighbour in a completion listener: the neighbour is not advanced.
    clock.add(*second);
    struct Remover {
        SkeletonClock* clock;
        Armature* other;
        void onComplete(Event&) { clock->remove(*other); }
    } remover{&clock, second.get()};
    first->addEventListener(ArmatureEvent::Complete, &remover, &Remover::onComplete);
    // 0.25 + 0.75 brings the first armature to its end, and its listener removes the second while
    // the clock is still working through its list. The second stays at 0 because the clock does
    // not step an entry that was removed during the pass.
    clock.advanceTime(0.75);
    EXPECT_FALSE(clock.contains(*second));
    EXPECT_EQ(second->movementTime(), 0);

    first.reset();  // a destroyed armature leaves its clock
    // The second was removed above and the first has just gone, so nothing is left. The clock is
    // declared before both armatures and outlives them.
    EXPECT_EQ(clock.size(), 0u);
}

}  // namespace
}  // namespace platform
