#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/particles/ParticleConfig.h"

namespace platform {
class Animator;
class Event;
class ParticleSystem;
class Random;
class Sprite;
}  // namespace platform

/// The particle emitters of the client: kinds registered by name (a configuration and a
/// texture), a pool of idle systems for each kind, and the list of running emitters.
///
/// A system passes from its pool to running (on a container and the animation clock), then,
/// when stopped, either straight back to its pool or first through dying out, when its last
/// particle is gone. Systems are shared: the caller may keep the ones it is given, and the
/// manager keeps those that run, die out or wait in a pool.
class RG_ParticleManager {
public:
    using System = std::shared_ptr<platform::ParticleSystem>;

    /// Seconds of emitting when no duration is given: the largest signed 32-bit integer.
    static constexpr double FOREVER = 2147483647;

    /// `clock` runs the systems (the display list's animation clock); it and `random` must
    /// outlive the manager.
    RG_ParticleManager(platform::Animator& clock, platform::Random& random);
    ~RG_ParticleManager();
    RG_ParticleManager(const RG_ParticleManager&) = delete;
    RG_ParticleManager& operator=(const RG_ParticleManager&) = delete;

    /// Keeps the first registration of a name. Throws on a configuration document that
    /// cannot be read.
    void registerEmitter(const std::string& name, std::string_view configuration, platform::Texture texture);
    /// An idle system of the kind, the one pooled last first, or a new one named by the kind;
    /// null for a name never registered.
    System generateParticle(const std::string& name);

    /// Starts the system for `duration` seconds at (x, y) on top of `container`, which must
    /// outlive its run; a system already running is restarted. Does nothing for null.
    void addEmitter(const System& system, platform::Sprite& container, double duration = FOREVER, float x = 0,
                    float y = 0);
    void startEmitterByIndex(int index, platform::Sprite& container, double duration = FOREVER, float x = 0,
                             float y = 0);

    /// Takes a running emitter out of the list and stops it. With `clear` its particles go
    /// at once; without, they die out first. Anything not running is ignored.
    void removeEmitter(const System& system, bool clear = false);
    void removeEmitterByIndex(int index, bool clear = false);
    /// The emitter at `index`, or every running emitter for a negative index.
    void stopEmitters(int index = -1, bool clear = false);
    /// Stops the system without touching the running list, and returns it to its pool once
    /// it is off the display: at once with `clear`, after its last particle without.
    void stopEmitter(const System& system, bool clear = false);

    /// -1 when it does not run.
    int getEmitterIndex(const System& system) const;
    /// Null outside the list.
    System getEmitterByIndex(int index) const;
    const std::vector<System>& emitters() const { return emitters_; }
    void setEmitters(std::vector<System> emitters) { emitters_ = std::move(emitters); }

    /// Stops every running emitter at once and forgets every kind and its idle systems.
    void reset();

private:
    struct Kind {
        platform::ParticleConfig configuration;
        platform::Texture texture;
        std::vector<System> pool;  ///< The top is the back.
    };
    void onDiedOut(platform::Event& event);
    void forgetDying(const platform::ParticleSystem& system);

    platform::Animator& clock_;
    platform::Random& random_;
    std::vector<System> emitters_;
    /// Stopped without clear and still showing particles: kept until their last has died.
    std::vector<System> dying_;
    std::map<std::string, Kind, std::less<>> kinds_;
};
