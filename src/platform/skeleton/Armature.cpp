/*
 * Plays movements on a skeleton and turns its current pose into textured quads. play and
 * advanceTime set the time, applyPose rebuilds the cached matrices, alphas and slot textures from
 * it, and slotQuad reads that cache for both drawing and bounds. A change of time or movement
 * therefore shows only once applyPose has run. The cached timeline and texture-name pointers refer
 * into data_, which the armature co-owns and never alters, so they hold for its whole life.
 */
#include "platform/skeleton/Armature.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/skeleton/SkeletonClock.h"

namespace platform {

namespace {

// movement() and slotTexture() return references, so their empty answer has to be an object that
// outlives the call.
const std::string kNoName;

/// translate(x, y), then rotate, then scale: the bone's transform to its parent's space.
Matrix localMatrix(const BonePose& pose) {
    // The pose holds degrees while the math functions take radians. A rotation of 90 with scaleX
    // 2, scaleY 1 at (10, 5) gives about {0, 2, -1, 0, 10, 5}.
    float radians = pose.rotation * std::numbers::pi_v<float> / 180.0f;
    float cos = std::cos(radians);
    float sin = std::sin(radians);
    return {cos * pose.scaleX, sin * pose.scaleX, -sin * pose.scaleY, cos * pose.scaleY, pose.x, pose.y};
}

}  // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, std::shared_ptr<const TextureAtlas> atlas)
    : data_(std::move(data)), atlas_(std::move(atlas)) {
    if (!data_ || !atlas_) {
        throw std::invalid_argument("an armature needs its data and its atlas");
    }
    // The vectors run parallel to the bones and slots of the data and share their indexes. They
    // must have their size before applyPose, which finds null timelines here and so gives the
    // setup pose before any play.
    boneTimelines_.resize(data_->bones.size());
    slotTimelines_.resize(data_->slots.size());
    world_.resize(data_->bones.size());
    worldAlpha_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    applyPose();
}

Armature::~Armature() {
    // The clock holds a plain pointer to this armature, which would dangle if it stayed listed.
    if (clock_ != nullptr) {
        clock_->remove(*this);
    }
}

void Armature::play(std::string_view movement) {
    // The look-up comes before any change, so an unknown name leaves the current movement running.
    const AnimationData* animation = data_->animation(movement);
    if (animation == nullptr) {
        throw std::invalid_argument("unknown movement");
    }
    animation_ = animation;
    // Clearing first sends bones and slots that the new movement does not mention back to their
    // setup values. If two timelines name the same bone or slot, the later one wins.
    std::fill(boneTimelines_.begin(), boneTimelines_.end(), nullptr);
    std::fill(slotTimelines_.begin(), slotTimelines_.end(), nullptr);
    for (const BoneTimeline& t : animation->bones) {
        boneTimelines_[static_cast<std::size_t>(t.bone)] = &t;
    }
    for (const SlotTimeline& t : animation->slots) {
        slotTimelines_[static_cast<std::size_t>(t.slot)] = &t;
    }
    time_ = 0;
    playing_ = true;
    applyPose();
}

void Armature::stop() {
    // Time and movement stay as they are, but only play sets playing_ again, and it starts from 0.
    playing_ = false;
}

const std::string& Armature::movement() const {
    return animation_ != nullptr ? animation_->name : kNoName;
}

void Armature::advanceTime(double seconds) {
    // The negated comparison also turns away NaN, which would otherwise stick in time_.
    if (!playing_ || animation_ == nullptr || !(seconds > 0)) {
        return;
    }
    const double duration = animation_->duration;
    time_ += seconds;
    std::string_view event;
    if (animation_->loop) {
        if (time_ >= duration) {
            // Keeps the overshoot so that the rhythm does not drift: at 1.5 s of a 2 s movement, a
            // step of 5 s gives 6.5 and leaves 0.5. Such a step still reports a single
            // LoopComplete, however many rounds it spans.
            time_ = std::fmod(time_, duration);
            event = ArmatureEvent::LoopComplete;
        }
    } else if (time_ >= duration) {
        // Time stops exactly on the duration, so the last pose is shown however far the step
        // overshot. playing_ falls before the dispatch, so a listener that calls play is not
        // halted again afterwards.
        time_ = duration;
        playing_ = false;
        event = ArmatureEvent::Complete;
    }
    applyPose();
    if (!event.empty()) {
        // Listeners may play another movement at once, so nothing of this step follows the dispatch.
        dispatchEventWith(std::string(event), false, animation_->name);
    }
}

void Armature::applyPose() {
    const auto& bones = data_->bones;
    const auto t = static_cast<float>(time_);
    // One forward pass is enough because a parent always has a lower index than its children,
    // which readArmature enforces. In another order a child would be built on its parent's matrix
    // from the previous pose.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose pose = boneTimelines_[i] != nullptr ? sampleBone(*boneTimelines_[i], t) : bones[i].setup;
        Matrix local = localMatrix(pose);
        if (bones[i].parent >= 0) {
            auto parent = static_cast<std::size_t>(bones[i].parent);
            world_[i] = world_[parent].after(local);
            // Alpha multiplies down the chain: a bone at 0.5 under a parent at 0.5 ends at 0.25.
            worldAlpha_[i] = worldAlpha_[parent] * pose.alpha;
        } else {
            world_[i] = local;
            worldAlpha_[i] = pose.alpha;
        }
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string& name =
            slotTimelines_[i] != nullptr ? sampleSlot(*slotTimelines_[i], t) : data_->slots[i].texture;
        setSlotTexture(slots_[i], name);
    }
}

void Armature::setSlotTexture(SlotState& slot, const std::string& name) {
    // Compares addresses, not text, which spares the atlas look-up while the same key stays in
    // force. This works because names come by reference from data_. Equal text at another address
    // only costs one more look-up, and the initial null matches no name, so the first pose fills
    // every slot.
    if (slot.textureName == &name) {
        return;
    }
    slot.textureName = &name;
    slot.texture = name.empty() ? nullptr : atlas_->find(name);
}

int Armature::bone(std::string_view name) const {
    int index = data_->boneIndex(name);
    if (index < 0) {
        throw std::invalid_argument("unknown bone");
    }
    return index;
}

Matrix Armature::boneTransform(std::string_view name) const {
    return world_[static_cast<std::size_t>(bone(name))];
}

float Armature::boneAlpha(std::string_view name) const {
    return worldAlpha_[static_cast<std::size_t>(bone(name))];
}

const std::string& Armature::slotTexture(std::string_view slot) const {
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        if (data_->slots[i].name == slot) {
            return slots_[i].textureName != nullptr ? *slots_[i].textureName : kNoName;
        }
    }
    throw std::invalid_argument("unknown slot");
}

bool Armature::slotQuad(std::size_t index, Vertex (&corners)[4]) const {
    const Texture* texture = slots_[index].texture;
    const SlotData& slot = data_->slots[index];
    auto boneIndex = static_cast<std::size_t>(slot.bone);
    // An invisible bone hides its slots here, which also keeps them out of localBounds.
    if (texture == nullptr || !texture->valid() || worldAlpha_[boneIndex] <= 0) {
        return false;
    }
    // Armature units are pixels of the atlas, so the texture is measured in its own pixels;
    // a trimmed region sits inside its untrimmed frame.
    const Rect& region = texture->region();
    float frameW = region.width, frameH = region.height, offsetX = 0, offsetY = 0;
    if (const auto& frame = texture->frame()) {
        frameW = frame->width;
        frameH = frame->height;
        offsetX = -frame->x;
        offsetY = -frame->y;
    }
    // The pivot is a fraction of the untrimmed frame, so trimming does not shift the picture. A
    // 40x20 region in a 50x30 frame at (-5, -4) with pivots of 0.5 gets left 5 - 25 = -20, top 4 -
    // 15 = -11, right 20 and bottom 9.
    float left = offsetX - slot.pivotX * frameW;
    float top = offsetY - slot.pivotY * frameH;
    float right = left + region.width;
    float bottom = top + region.height;
    const Matrix& m = world_[boneIndex];
    std::uint32_t color = vertexColor(0xFFFFFF, worldAlpha_[boneIndex]);
    const Point p[4] = {m.apply({left, top}), m.apply({right, top}), m.apply({left, bottom}),
                        m.apply({right, bottom})};
    // The corners go top left, top right, bottom left, bottom right, in step with the points
    // above.
    corners[0] = {p[0].x, p[0].y, texture->u0(), texture->v0(), color};
    corners[1] = {p[1].x, p[1].y, texture->u1(), texture->v0(), color};
    corners[2] = {p[2].x, p[2].y, texture->u0(), texture->v1(), color};
    corners[3] = {p[3].x, p[3].y, texture->u1(), texture->v1(), color};
    return true;
}

void Armature::draw(FrameBuilder& builder, const RenderState& state) const {
    Vertex corners[4];
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slotQuad(i, corners)) {
            // slotQuad answers true only for a non-null texture, so the pointer can be followed
            // here.
            builder.addQuad(state, slots_[i].texture->id(), corners);
        }
    }
}

Rect Armature::localBounds() const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float left = inf, top = inf, right = -inf, bottom = -inf;
    Vertex corners[4];
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slotQuad(i, corners)) {
            continue;
        }
        for (const Vertex& v : corners) {
            left = std::min(left, v.x);
            top = std::min(top, v.y);
            right = std::max(right, v.x);
            bottom = std::max(bottom, v.y);
        }
    }
    // The bounds stay inverted when no slot gave a corner. Subtracting them would yield infinite
    // sizes, so the empty rectangle is returned instead.
    if (left > right) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
