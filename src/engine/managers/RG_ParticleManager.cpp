/*
 * Runs particle systems and recycles them by kind. generateParticle() hands out a pooled or new
 * system, addEmitter() puts it on the running list, a container and the clock, and the stop
 * methods take it off again. A stop with clear pools the system at once; without clear it waits in
 * dying_ until its Complete event brings it back through stopEmitter(). The system's name links it
 * to its kind, so it must stay the registered one.
 */
#include "engine/managers/RG_ParticleManager.h"

#include <algorithm>

#include "engine/tools/RG_DebugTrace.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Animator.h"

RG_ParticleManager::RG_ParticleManager(platform::Animator& clock, platform::Random& random)
    : clock_(clock), random_(random) {
    reset();
}

RG_ParticleManager::~RG_ParticleManager() {
    // A caller may keep a system longer than the manager: it leaves the clock and no
    // longer calls back here.
    for (const auto* list : {&emitters_, &dying_}) {
        // Pooled systems need no such step: stopEmitter() took them off the clock and dropped the
        // listener before pooling them.
        for (const System& system : *list) {
            clock_.remove(*system);
            system->removeEventListener(platform::ParticleEvent::Complete, this,
                                        &RG_ParticleManager::onDiedOut);
        }
    }
}

void RG_ParticleManager::registerEmitter(const std::string& name, std::string_view configuration,
                                         platform::Texture texture) {
    // The check comes before parsing, so the configuration of a duplicate is not even read. If
    // parsing a new one throws, nothing has been added to kinds_ yet.
    if (kinds_.contains(name)) {
        rgTrace("particle with name " + name + " already registered");
        return;
    }
    kinds_.emplace(name, Kind{platform::parseParticleConfig(configuration), std::move(texture), {}});
    rgTrace("particle emitter " + name + " registered successfuly");
}

RG_ParticleManager::System RG_ParticleManager::generateParticle(const std::string& name) {
    auto kind = kinds_.find(name);
    if (kind == kinds_.end()) {
        return nullptr;
    }
    auto& pool = kind->second.pool;
    if (!pool.empty()) {
        // The system leaves the pool as it is handed out, so the next call cannot give it to a
        // second caller.
        System system = std::move(pool.back());
        pool.pop_back();
        return system;
    }
    auto system =
        std::make_shared<platform::ParticleSystem>(kind->second.configuration, kind->second.texture, random_);
    // stopEmitter() finds the pool to return to by this name.
    system->setName(name);
    return system;
}

void RG_ParticleManager::addEmitter(const System& system, platform::Sprite& container, double duration,
                                    float x, float y) {
    if (!system) {
        return;
    }
    // One that was dying out runs again instead of going back to its pool.
    forgetDying(*system);
    // A restarted system keeps its place in the list instead of being entered twice. Its index
    // therefore stays the same.
    if (getEmitterIndex(system) < 0) {
        emitters_.push_back(system);
    }
    // The manager listens for Complete only after a stop without clear, so a system whose duration
    // runs out stays in emitters_ until it is removed.
    system->start(duration);
    system->setEmitterPosition(x, y);
    container.addChild(*system);
    clock_.add(*system);
}

void RG_ParticleManager::startEmitterByIndex(int index, platform::Sprite& container, double duration, float x,
                                             float y) {
    if (System system = getEmitterByIndex(index)) {
        addEmitter(system, container, duration, x, y);
    }
}

void RG_ParticleManager::removeEmitter(const System& system, bool clear) {
    removeEmitterByIndex(getEmitterIndex(system), clear);
}

void RG_ParticleManager::removeEmitterByIndex(int index, bool clear) {
    // This check is essential: a system that does not run gives index -1, which stopEmitters()
    // would take as an order to stop every emitter.
    if (getEmitterByIndex(index)) {
        stopEmitters(index, clear);
    }
}

void RG_ParticleManager::stopEmitters(int index, bool clear) {
    if (index < 0) {
        // The list is emptied before the first stop, so the loop walks a vector of its own, and
        // anything that looks at emitters_ meanwhile finds none of these systems.
        std::vector<System> running = std::move(emitters_);
        emitters_.clear();
        for (const System& system : running) {
            stopEmitter(system, clear);
        }
        return;
    }
    // This copy keeps the system alive across the erase, which drops the list's hold. Later
    // emitters move down by one: after removing index 1 of three, the former index 2 is 1.
    System system = getEmitterByIndex(index);
    if (!system) {
        return;
    }
    emitters_.erase(emitters_.begin() + index);
    stopEmitter(system, clear);
}

void RG_ParticleManager::stopEmitter(const System& system, bool clear) {
    if (!system) {
        return;
    }
    // A dying system stays on its container and the clock, since its remaining particles still
    // have to move and be drawn.
    if (!clear) {
        if (std::find(dying_.begin(), dying_.end(), system) == dying_.end()) {
            dying_.push_back(system);
        }
        // The listener is attached before stop(), so a Complete sent during that call is heard as
        // well.
        system->addEventListener(platform::ParticleEvent::Complete, this, &RG_ParticleManager::onDiedOut);
        system->stop(false);
        return;
    }
    system->stop(true);
    system->removeFromParent();
    clock_.remove(*system);
    forgetDying(*system);
    // After reset() has dropped the kind there is no pool to return to, and the system lives on
    // only through its other holders.
    auto kind = kinds_.find(system->name());
    if (kind == kinds_.end()) {
        return;
    }
    auto& pool = kind->second.pool;
    // A second entry for the same system would let generateParticle() hand it to two callers.
    if (std::find(pool.begin(), pool.end(), system) == pool.end()) {
        pool.push_back(system);
    }
}

void RG_ParticleManager::onDiedOut(platform::Event& event) {
    // The event names its target as an EventDispatcher, so the system's pointer is converted to
    // that base before the two are compared.
    auto it = std::find_if(dying_.begin(), dying_.end(), [&event](const System& system) {
        return static_cast<platform::EventDispatcher*>(system.get()) == event.currentTarget();
    });
    if (it == dying_.end()) {
        return;
    }
    // This must be a copy: stopEmitter() erases the entry in dying_, and a reference into the
    // vector would no longer be valid.
    System system = *it;
    // Without a pool this may be the last hold on the system, which is still dispatching:
    // the clock lets it go after this step.
    clock_.delayedCall(0, [keep = system] {});
    stopEmitter(system, true);
}

void RG_ParticleManager::forgetDying(const platform::ParticleSystem& system) {
    // Both callers pass systems that may not be dying, so finding none is a normal case.
    auto it = std::find_if(dying_.begin(), dying_.end(),
                           [&system](const System& dying) { return dying.get() == &system; });
    if (it == dying_.end()) {
        return;
    }
    (*it)->removeEventListener(platform::ParticleEvent::Complete, this, &RG_ParticleManager::onDiedOut);
    dying_.erase(it);
}

int RG_ParticleManager::getEmitterIndex(const System& system) const {
    auto it = std::find(emitters_.begin(), emitters_.end(), system);
    // Null gives -1 even if the list itself contained a null entry.
    return it == emitters_.end() || !system ? -1 : static_cast<int>(it - emitters_.begin());
}

RG_ParticleManager::System RG_ParticleManager::getEmitterByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= emitters_.size()) {
        return nullptr;
    }
    return emitters_[static_cast<std::size_t>(index)];
}

// Stopping comes first: it returns the running systems to their pools, which then go with kinds_.
// Systems already in dying_ are not touched and finish on the clock.
void RG_ParticleManager::reset() {
    stopEmitters(-1, true);
    emitters_.clear();
    kinds_.clear();
}
