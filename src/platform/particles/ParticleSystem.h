#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/tween/Animator.h"

namespace platform {

struct ParticleEvent {
    /// The last particle died after the emitter stopped (by stop() or at the end of its
    /// duration); once per stop; no data.
    static constexpr std::string_view Complete = "complete";
};

/// An emitter of textured particles on the display list. Particles live in the system's own
/// coordinates, so moving the system moves them all while the emitter position only moves
/// where new ones appear. Time moves only when the system is advanced, as a rule by the
/// display list's animator, which it joins and leaves as its owner decides.
///
/// The particles live in a pool of `maxParticles` made at construction: emitting and
/// drawing allocate nothing. `random` must outlive the system.
class ParticleSystem final : public DisplayObject, public Animatable {
public:
    static constexpr double Forever = std::numeric_limits<double>::infinity();

    ParticleSystem(const ParticleConfig& config, Texture texture, Random& random);
    /// Reads the configuration document; throws as parseParticleConfig does.
    ParticleSystem(std::string_view configXml, Texture texture, Random& random);

    const ParticleConfig& config() const { return config_; }
    const Texture& texture() const { return texture_; }

    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }
    void setEmitterPosition(float x, float y) {
        emitterX_ = x;
        emitterY_ = y;
    }

    /// Emits for `seconds`, then stops as stop() does.
    void start(double seconds = Forever);
    /// Stops emitting; the living particles die out, then Complete follows. With `clear`
    /// they vanish at once and no Complete follows.
    void stop(bool clear = false);
    /// Removes every living particle at once.
    void clear();

    bool isEmitting() const { return emitting_; }
    std::size_t numParticles() const { return count_; }

    void advanceTime(double seconds) override;

    /// Where the living particles are (the emitter point when there are none).
    Rect localBounds() const override;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;
    // The particles move with the system's own time, which no setter tells.
    bool drawsAnewEachFrame() const override { return true; }

private:
    struct Particle {
        float x, y;
        float startX, startY;  ///< The emitter position when it was born: the centre of its radial pull.
        float vx, vy;
        float radial, tangential;
        float age, life;
        float size, sizeDelta;  ///< Per second.
        float spin, spinDelta;  ///< Degrees, and degrees per second.
        ParticleColor color, colorDelta;
    };
    float spread(float value, float variance);
    void spawn(Particle& p);

    ParticleConfig config_;
    Texture texture_;
    Random& random_;
    std::vector<Particle> particles_;  ///< The pool; the first `count_` live.
    std::size_t count_ = 0;
    float emitterX_ = 0, emitterY_ = 0;
    bool emitting_ = false;
    bool completionDue_ = false;
    double emitTimeLeft_ = 0;
    double emitCarry_ = 0;
    mutable std::vector<Vertex> vertices_;  ///< Reused by every draw.
};

}  // namespace platform
