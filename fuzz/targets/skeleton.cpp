// Skeleton documents of the baked themes: any armature they describe builds, plays every
// movement and draws.
#include <memory>

#include "FuzzTarget.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/StubPainter.h"

namespace {
// The two regions lie side by side, IMG_A over x 0 to 15 and IMG_B over x 16 to 23, both inside
// the 64 by 64 texture made below.
constexpr std::string_view kAtlas =
    R"(<TextureAtlas imagePath="a.png"><SubTexture name="IMG_A" x="0" y="0" width="16" height="16"/>)"
    R"(<SubTexture name="IMG_B" x="16" y="0" width="8" height="32"/></TextureAtlas>)";
}

FUZZ_TARGET(skeleton) {
    platform::SkeletonData data;
    try {
        data = platform::parseSkeletonData(input);
    } catch (const std::exception& refusal) {
        // A refusal is a valid outcome as long as its message passes this check; the run ends here
        // because there is no data to play.
        fuzz::checkRefusal(refusal, "invalid skeleton document: ");
        return;
    }
    support::StubPainter painter;
    auto atlas = std::make_shared<const platform::TextureAtlas>(
        platform::Texture::fromColor(painter, 64, 64, 0xFFFFFFFF), kAtlas);
    platform::Stage stage;
    stage.setDeviceSize(480, 270);
    platform::FrameList frame;
    for (const auto& armatureData : data.armatures) {
        for (const platform::AnimationData& animation : armatureData->animations) {
            for (const platform::BoneTimeline& timeline : animation.bones) {
                // Before the start, at it, midway, at the end and far past it; with a duration of
                // 0 the middle three are all 0.
                for (float t : {-1.0f, 0.0f, animation.duration / 2, animation.duration, 1e9f}) {
                    (void)platform::sampleBone(timeline, t);
                }
            }
            for (const platform::SlotTimeline& timeline : animation.slots) {
                (void)platform::sampleSlot(timeline, animation.duration / 2);
            }
        }
        platform::Armature armature(armatureData, atlas);
        stage.addChild(armature);
        for (const platform::AnimationData& animation : armatureData->animations) {
            armature.play(animation.name);
            // A third, then a whole duration more: a movement of 3 is advanced by 1, drawn, then
            // advanced by 3, which is 4 in all and past its end.
            armature.advanceTime(animation.duration / 3);
            stage.buildFrame(frame);
            armature.advanceTime(animation.duration);
        }
        // Draws what the last movement left, and is the only drawing of an armature that has no
        // movements.
        stage.buildFrame(frame);
        stage.removeChild(armature);
    }
}
