#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Animator.h"

namespace platform {

class SkeletonClock;

/// The events an armature dispatches on itself, after the pose of the step is applied.
struct ArmatureEvent {
    /// A movement that does not loop reached its end; data: the movement's name (std::string).
    static constexpr std::string_view Complete = "complete";
    /// A looping movement began another round; data: the movement's name.
    static constexpr std::string_view LoopComplete = "loopComplete";
};

/// A skeleton on the display list: bones with transforms relative to their parents, slots
/// that show atlas textures on them in declaration order, and named movements that move the
/// bones and switch the slots' textures. It is its own display: owners add it to a container
/// and scale it like any other object. Time moves only when something advances it, as a rule
/// the skeleton clock.
///
/// An armature must not be destroyed by one of its own event listeners.
class Armature final : public DisplayObject, public Animatable {
public:
    /// Armatures come from an ArmatureFactory; `atlas` holds the textures the slots name.
    Armature(std::shared_ptr<const ArmatureData> data, std::shared_ptr<const TextureAtlas> atlas);
    ~Armature() override;

    const std::string& armatureName() const { return data_->name; }
    bool hasMovement(std::string_view movement) const { return data_->animation(movement) != nullptr; }

    /// Starts the movement from its beginning, every bone and slot from its setup pose.
    /// Throws std::invalid_argument "unknown movement" for a name the armature lacks.
    void play(std::string_view movement);
    /// Halts where it stands; no completion follows.
    void stop();
    bool isPlaying() const { return playing_; }
    /// The movement played last, or empty before the first play.
    const std::string& movement() const;
    /// Seconds into the movement (within its round for a looping one).
    double movementTime() const { return time_; }

    void advanceTime(double seconds) override;

    /// The bone's transform to the armature's own coordinates, and its alpha there.
    /// Throws std::invalid_argument "unknown bone".
    Matrix boneTransform(std::string_view bone) const;
    float boneAlpha(std::string_view bone) const;
    /// The texture name a slot shows now (empty: nothing).
    const std::string& slotTexture(std::string_view slot) const;

    Rect localBounds() const override;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;
    // The pose follows the armature's own time, which no setter tells.
    bool drawsAnewEachFrame() const override { return true; }

private:
    friend class SkeletonClock;

    struct SlotState {
        const std::string* textureName = nullptr;
        const Texture* texture = nullptr;  ///< Null when the name is empty or not in the atlas.
    };
    void applyPose();
    void setSlotTexture(SlotState& slot, const std::string& name);
    int bone(std::string_view name) const;
    /// The corners of a slot's picture in the armature's coordinates, or false when it shows nothing.
    bool slotQuad(std::size_t slot, Vertex (&corners)[4]) const;

    std::shared_ptr<const ArmatureData> data_;
    std::shared_ptr<const TextureAtlas> atlas_;
    const AnimationData* animation_ = nullptr;
    /// For each bone and slot, its timeline in the movement, or null.
    std::vector<const BoneTimeline*> boneTimelines_;
    std::vector<const SlotTimeline*> slotTimelines_;
    std::vector<Matrix> world_;
    std::vector<float> worldAlpha_;
    std::vector<SlotState> slots_;
    double time_ = 0;
    bool playing_ = false;
    SkeletonClock* clock_ = nullptr;
};

}  // namespace platform
