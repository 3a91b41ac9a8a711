#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"

namespace platform {

/// The pose of one bone relative to its parent. Positions are in armature units (pixels of
/// the animation atlas), the rotation in degrees, clockwise on screen.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< Index of a bone declared earlier, or -1 for a top bone.
    BonePose setup;
};

/// A picture attached to a bone; the slots draw in the order of their declaration.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string texture;  ///< Empty draws nothing.
    float pivotX = 0.5f;  ///< The point of the texture on the bone's origin, as fractions of its size.
    float pivotY = 0.5f;
};

/// One key of a bone timeline. Every property holds a value: those the document leaves out
/// carry the value of the key before (the setup value at the first key).
struct BoneKey {
    float time = 0;
    BonePose pose;
    Ease ease = Ease::Linear;  ///< Shapes the way from this key to the next.
};

struct SlotKey {
    float time = 0;
    std::string texture;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<BoneKey> keys;  ///< At least one, in rising time.
};

struct SlotTimeline {
    int slot = 0;
    std::vector<SlotKey> keys;
};

/// A named movement of an armature.
struct AnimationData {
    std::string name;
    float duration = 0;  ///< Seconds, above 0.
    bool loop = false;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    const AnimationData* animation(std::string_view name) const;
    int boneIndex(std::string_view name) const;
};

/// The armatures of one skeleton document.
struct SkeletonData {
    std::vector<std::shared_ptr<const ArmatureData>> armatures;

    std::shared_ptr<const ArmatureData> armature(std::string_view name) const;
};

/// Reads a skeleton document:
///   <skeletons><armature name=""><bone name="" parent="" x y rotation scaleX scaleY alpha/>
///     <slot name="" bone="" texture="" pivotX pivotY/>
///     <animation name="" duration="" loop="true|false">
///       <timeline bone=""><key t="" x y rotation scaleX scaleY alpha ease="linear|in|out|inOut"/></timeline>
///       <timeline slot=""><key t="" texture=""/></timeline>
///     </animation></armature></skeletons>
/// Throws std::invalid_argument "invalid skeleton document: ..." naming the first fault.
SkeletonData parseSkeletonData(std::string_view xml);

/// The pose of a bone timeline at `time` seconds (clamped to its keys).
BonePose sampleBone(const BoneTimeline& timeline, float time);
/// The texture a slot timeline shows at `time`: the last key at or before it, else the first.
const std::string& sampleSlot(const SlotTimeline& timeline, float time);

}  // namespace platform
