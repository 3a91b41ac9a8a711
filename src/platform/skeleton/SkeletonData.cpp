/*
 * Reads skeleton XML into plain data and samples its timelines. parseSkeletonData goes down
 * through readArmature and readAnimation, which resolve names to indexes and throw through fail at
 * the first fault. The sampling functions and Armature rely on what these checks establish and do
 * not test it again: valid indexes, parents before children, timelines with at least one key, and
 * key times in order.
 */
#include "platform/skeleton/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Marked noreturn so that functions such as easeOf may end in a call to it without returning a
// value.
[[noreturn]] void fail(const std::string& why) {
    throw std::invalid_argument("invalid skeleton document: " + why);
}

struct EaseName {
    std::string_view name;
    Ease ease;
};
// The document's four eases are the quadratic ones.
constexpr EaseName kEases[] = {
    {"linear", Ease::Linear},
    {"in", Ease::QuadIn},
    {"out", Ease::QuadOut},
    {"inOut", Ease::QuadInOut},
};

Ease easeOf(const pugi::xml_node& key) {
    pugi::xml_attribute a = key.attribute("ease");
    if (!a) {
        // A key without the attribute moves evenly to the next one, while an unknown word is an
        // error.
        return Ease::Linear;
    }
    for (const EaseName& e : kEases) {
        if (e.name == a.value()) {
            return e.ease;
        }
    }
    fail(std::string("unknown ease \"") + a.value() + "\"");
}

float number(const pugi::xml_node& node, const char* name, float fallback) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? a.as_float(fallback) : fallback;
}

/// Reads the pose attributes that `node` names over `pose`.
BonePose poseOver(const pugi::xml_node& node, BonePose pose) {
    pose.x = number(node, "x", pose.x);
    pose.y = number(node, "y", pose.y);
    pose.rotation = number(node, "rotation", pose.rotation);
    pose.scaleX = number(node, "scaleX", pose.scaleX);
    pose.scaleY = number(node, "scaleY", pose.scaleY);
    pose.alpha = number(node, "alpha", pose.alpha);
    return pose;
}

// Serves bones, slots and animations alike, anything with a name. Returns the first match or -1,
// which callers use both to detect unknown names and to refuse duplicates.
template <class Element>
int indexOf(const std::vector<Element>& elements, std::string_view name) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float keyTime(const pugi::xml_node& key, float previous, float duration) {
    // The fallback of -1 makes a missing time fail the check below. Equal times pass: after a key
    // at 0.5 in a 1 s animation, 0.5 is accepted while 0.4 and 1.2 are not. Two keys at one time
    // make the pose jump there.
    float t = number(key, "t", -1);
    if (t < 0 || t > duration || t < previous) {
        fail("key times must rise within the animation");
    }
    return t;
}

AnimationData readAnimation(const pugi::xml_node& node, const ArmatureData& armature) {
    AnimationData animation;
    animation.name = node.attribute("name").value();
    animation.duration = number(node, "duration", 0);
    // Only the exact word true loops; any other value, or none, plays once.
    animation.loop = std::string_view(node.attribute("loop").value()) == "true";
    // Written as a negated comparison so that NaN fails too. Armature::advanceTime takes the
    // remainder by this duration, which needs it above 0.
    if (animation.name.empty() || !(animation.duration > 0)) {
        fail("an animation needs a name and a duration above 0");
    }
    for (pugi::xml_node timeline : node.children("timeline")) {
        float previous = 0;
        if (pugi::xml_attribute bone = timeline.attribute("bone")) {
            BoneTimeline t;
            t.bone = indexOf(armature.bones, bone.value());
            if (t.bone < 0) {
                fail(std::string("timeline of unknown bone \"") + bone.value() + "\"");
            }
            // Starts from the setup pose and is then overwritten by each key in turn. With a setup
            // x of 10, a first key giving only y 5 becomes (10, 5), and a second giving only x 20
            // becomes (20, 5).
            BonePose carried = armature.bones[static_cast<std::size_t>(t.bone)].setup;
            for (pugi::xml_node key : timeline.children("key")) {
                BoneKey k;
                k.time = previous = keyTime(key, previous, animation.duration);
                k.pose = carried = poseOver(key, carried);
                k.ease = easeOf(key);
                t.keys.push_back(k);
            }
            // A timeline without keys is dropped because sampleBone reads the first key unchecked.
            // The bone then keeps its setup pose, as if it had not been mentioned.
            if (!t.keys.empty()) {
                animation.bones.push_back(std::move(t));
            }
        } else if (pugi::xml_attribute slot = timeline.attribute("slot")) {
            SlotTimeline t;
            t.slot = indexOf(armature.slots, slot.value());
            if (t.slot < 0) {
                fail(std::string("timeline of unknown slot \"") + slot.value() + "\"");
            }
            for (pugi::xml_node key : timeline.children("key")) {
                float time = previous = keyTime(key, previous, animation.duration);
                // Unlike bone poses, textures are not carried over: a key without the attribute
                // stores an empty name, and the slot shows nothing from then on.
                t.keys.push_back({time, key.attribute("texture").value()});
            }
            if (!t.keys.empty()) {
                animation.slots.push_back(std::move(t));
            }
        } else {
            fail("a timeline names neither a bone nor a slot");
        }
    }
    return animation;
}

std::shared_ptr<const ArmatureData> readArmature(const pugi::xml_node& node) {
    auto armature = std::make_shared<ArmatureData>();
    armature->name = node.attribute("name").value();
    if (armature->name.empty()) {
        fail("an armature without a name");
    }
    for (pugi::xml_node bone : node.children("bone")) {
        BoneData b;
        b.name = bone.attribute("name").value();
        if (b.name.empty() || indexOf(armature->bones, b.name) >= 0) {
            fail("bone names must be present and unique");
        }
        if (pugi::xml_attribute parent = bone.attribute("parent")) {
            // The search sees only the bones read so far, not this one, so a parent's index is
            // always lower than its child's and cycles cannot arise. Armature::applyPose depends
            // on this order.
            b.parent = indexOf(armature->bones, parent.value());
            if (b.parent < 0) {
                fail("bone \"" + b.name + "\" names a parent not declared before it");
            }
        }
        b.setup = poseOver(bone, {});
        armature->bones.push_back(std::move(b));
    }
    for (pugi::xml_node slot : node.children("slot")) {
        SlotData s;
        s.name = slot.attribute("name").value();
        if (s.name.empty() || indexOf(armature->slots, s.name) >= 0) {
            fail("slot names must be present and unique");
        }
        // Bone names are never empty, so a slot without a bone attribute finds no match and fails
        // as well.
        s.bone = indexOf(armature->bones, slot.attribute("bone").value());
        if (s.bone < 0) {
            fail("slot \"" + s.name + "\" names an unknown bone");
        }
        s.texture = slot.attribute("texture").value();
        s.pivotX = number(slot, "pivotX", 0.5f);
        s.pivotY = number(slot, "pivotY", 0.5f);
        armature->slots.push_back(std::move(s));
    }
    // Animations come last because their timelines are resolved against the finished bone and slot
    // lists. Children are picked by element name, so the order of the three kinds in the document
    // does not matter.
    for (pugi::xml_node animation : node.children("animation")) {
        AnimationData a = readAnimation(animation, *armature);
        if (armature->animation(a.name) != nullptr) {
            fail("animation \"" + a.name + "\" appears twice");
        }
        armature->animations.push_back(std::move(a));
    }
    return armature;
}

}  // namespace

const AnimationData* ArmatureData::animation(std::string_view wanted) const {
    int i = indexOf(animations, wanted);
    // Points into the vector, so it holds only while the list of animations is unchanged.
    return i >= 0 ? &animations[static_cast<std::size_t>(i)] : nullptr;
}

int ArmatureData::boneIndex(std::string_view wanted) const {
    return indexOf(bones, wanted);
}

std::shared_ptr<const ArmatureData> SkeletonData::armature(std::string_view name) const {
    for (const auto& a : armatures) {
        if (a->name == name) {
            return a;
        }
    }
    return nullptr;
}

SkeletonData parseSkeletonData(std::string_view xml) {
    // The names and textures kept are copied into strings, so the result does not depend on this
    // document once it is gone.
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        fail("not well-formed XML");
    }
    pugi::xml_node root = doc.child("skeletons");
    if (!root) {
        fail("no <skeletons> element");
    }
    SkeletonData data;
    for (pugi::xml_node armature : root.children("armature")) {
        auto a = readArmature(armature);
        if (data.armature(a->name) != nullptr) {
            fail("armature \"" + a->name + "\" appears twice");
        }
        data.armatures.push_back(std::move(a));
    }
    return data;
}

BonePose sampleBone(const BoneTimeline& timeline, float time) {
    const auto& keys = timeline.keys;
    // Before the first key its pose holds, with no blend from the setup pose. Together with the
    // next check this leaves the time strictly between the first and last keys, so the search
    // below can return neither begin nor end, and both neighbours exist.
    if (time <= keys.front().time) {
        return keys.front().pose;
    }
    if (time >= keys.back().time) {
        return keys.back().pose;
    }
    // The first key later than `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const BoneKey& key) { return t < key.time; });
    const BoneKey& from = *(next - 1);
    const BoneKey& to = *next;
    float span = to.time - from.time;
    // The ease belongs to the key being left. Between keys at 1 s and 3 s, time 2 gives (2 - 1) /
    // 2 = 0.5, and with a linear ease an x going from 10 to 30 is then 20.
    float p = span > 0 ? static_cast<float>(applyEase(from.ease, (time - from.time) / span)) : 1.0f;
    auto mix = [p](float a, float b) {
        return a + (b - a) * p;
    };
    // Rotations mix as plain numbers, not by the shorter way round: halfway from 350 to 10 is 180.
    // A full turn can therefore be written as 0 to 360.
    return {mix(from.pose.x, to.pose.x),
            mix(from.pose.y, to.pose.y),
            mix(from.pose.rotation, to.pose.rotation),
            mix(from.pose.scaleX, to.pose.scaleX),
            mix(from.pose.scaleY, to.pose.scaleY),
            mix(from.pose.alpha, to.pose.alpha)};
}

const std::string& sampleSlot(const SlotTimeline& timeline, float time) {
    const auto& keys = timeline.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SlotKey& key) { return t < key.time; });
    // Textures switch without blending. With keys at 0.5 and 1, time 0.2 gives the first texture,
    // 0.5 still the first, and 1 the second. The result must stay a reference into the timeline,
    // because Armature::setSlotTexture keeps its address and compares by it.
    return next == keys.begin() ? keys.front().texture : (next - 1)->texture;
}

}  // namespace platform
