/*
 * Keeps sounds by id, and for each id that plays a record of the instance started last; volume,
 * fade and stop calls go through that record. A sound has to be added before it can be played, and
 * has to be playing before its volume can be changed or read. The record holds the volume asked
 * for and the channel the one heard, which is what lets muting be undone. End reports and fade
 * steps arrive later from outside, so they check the life token before they touch the manager.
 */
#include "engine/managers/RG_SoundManager.h"

#include <stdexcept>
#include <vector>

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"

namespace {
std::unique_ptr<RG_SoundManager>& sharedInstance() {
    static std::unique_ptr<RG_SoundManager> instance;
    return instance;
}

std::string notPlaying(const std::string& id) {
    return "This sound (id = " + id + " ) is not currently playing";
}
}  // namespace

RG_SoundManager::RG_SoundManager(platform::Audio* audio, platform::Animator* animator)
    : audio_(audio), animator_(animator) {}

RG_SoundManager::~RG_SoundManager() {
    dispose();
}

// Makes a new manager whenever none exists, also after disposeInstance(), so a reference kept from
// before that call must not be used again.
RG_SoundManager& RG_SoundManager::getInstance() {
    auto& instance = sharedInstance();
    if (!instance) {
        instance = std::make_unique<RG_SoundManager>();
    }
    return *instance;
}

void RG_SoundManager::disposeInstance() {
    sharedInstance().reset();
}

// Looked up on each call, so a manager built without an audio can exist before the registry has
// one; it throws only once a sound is to be played.
platform::Audio& RG_SoundManager::audio() const {
    platform::Audio* audio = audio_;
    if (audio == nullptr && RG_Root::platform != nullptr) {
        audio = RG_Root::platform->audio;
    }
    if (audio == nullptr) {
        throw std::logic_error("RG_SoundManager has no audio");
    }
    return *audio;
}

platform::Animator& RG_SoundManager::animator() const {
    if (animator_ != nullptr) {
        return *animator_;
    }
    if (RG_Root::stage != nullptr) {
        return RG_Root::stage->animator();
    }
    return platform::Animator::shared();
}

void RG_SoundManager::addSound(const std::string& id, std::shared_ptr<platform::Sound> sound) {
    sounds[id] = std::move(sound);
}

void RG_SoundManager::removeSound(const std::string& id) {
    if (sounds.erase(id) == 0) {
        throw std::runtime_error("The sound you are trying to remove is not in the sound manager");
    }
    currPlayingSounds.erase(id);
}

bool RG_SoundManager::soundIsAdded(const std::string& id) const {
    return sounds.count(id) != 0;
}

bool RG_SoundManager::soundIsPlaying(const std::string& id) const {
    return currPlayingSounds.count(id) != 0;
}

void RG_SoundManager::playSound(const std::string& id, double volume, std::int32_t loops, double pan) {
    auto stored = sounds.find(id);
    if (stored == sounds.end()) {
        throw std::runtime_error("The sound you are trying to play (" + id +
                                 ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
    }
    platform::PlayOptions options;
    // The channel starts silent while muted, but the record below keeps the asked volume for
    // muteAll(false) to apply.
    options.volume = muted_ ? 0 : volume;
    options.pan = pan;
    options.loops = loops;
    std::weak_ptr<int> life = life_;
    // The channel is known only once play answers; the end report finds it through this.
    auto channelSlot = std::make_shared<const platform::SoundChannel*>(nullptr);
    auto channel = audio().play(stored->second, options, [this, life, channelSlot] {
        if (!life.expired()) {
            ended(*channelSlot);
        }
    });
    if (!channel) {
        return;
    }
    *channelSlot = channel.get();
    // A second play of the same id overwrites the record; the earlier channel is not stopped here
    // and can no longer be reached by id.
    currPlayingSounds[id] = PlayingRecord{channel, stored->second, volume};
}

// Matches by channel and not by id: when an id was started twice, the end of the first instance
// matches no record and the second one's stays.
void RG_SoundManager::ended(const platform::SoundChannel* channel) {
    for (auto it = currPlayingSounds.begin(); it != currPlayingSounds.end();) {
        it = it->second.channel.get() == channel ? currPlayingSounds.erase(it) : std::next(it);
    }
}

void RG_SoundManager::stopSound(const std::string& id) {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        return;
    }
    found->second.channel->stop();
    currPlayingSounds.erase(found);
}

void RG_SoundManager::stopAllSounds() {
    // stopSound() erases from the map, so the ids are copied first; a loop over the map itself
    // would step on from an erased entry.
    std::vector<std::string> ids;
    ids.reserve(currPlayingSounds.size());
    for (const auto& [id, record] : currPlayingSounds) {
        ids.push_back(id);
    }
    for (const auto& id : ids) {
        stopSound(id);
    }
}

// The reference holds until this id's record is erased, as map entries do not move when others
// come or go.
RG_SoundManager::PlayingRecord& RG_SoundManager::playing(const std::string& id) {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        throw std::runtime_error(notPlaying(id));
    }
    return found->second;
}

// Every volume change after the start centres the pan again.
void RG_SoundManager::applyVolume(PlayingRecord& record, double channelVolume) {
    record.channel->setVolume(channelVolume);
    record.channel->setPan(0);
}

void RG_SoundManager::setVolume(const std::string& id, double volume) {
    auto& record = playing(id);
    record.volume = volume;
    applyVolume(record, volume);
}

void RG_SoundManager::tweenVolume(const std::string& id, double volume, double tweenDuration) {
    auto& record = playing(id);
    std::weak_ptr<platform::SoundChannel> channel = record.channel;
    std::weak_ptr<int> life = life_;
    // The fade steps the record that stands under the id while the same instance plays.
    auto step = [this, id, channel, life](double value) {
        if (life.expired()) {
            return;
        }
        // Starting the id again puts another channel in the record; the old fade then does nothing
        // instead of changing the new instance.
        auto found = currPlayingSounds.find(id);
        if (found == currPlayingSounds.end() || found->second.channel != channel.lock()) {
            return;
        }
        found->second.volume = value;
        // While muted the fade goes on in the record alone: unmuting halfway through a fade from 1
        // to 0 sets the channel to 0.5.
        if (!muted_) {
            applyVolume(found->second, value);
        }
    };
    auto fade = platform::Tween::value(step, record.volume, volume, tweenDuration, platform::Ease::Linear);
    // Two fades on one id would both write its volume, so the older one is killed.
    if (auto old = fades_[id]) {
        old->kill();
    }
    fades_[id] = fade;
    animator().add(fade);
}

// A target that already plays is not restarted: it fades from its present volume, and `loops` has
// no effect. With the source at 0.8, a new target, a duration of 2 and a `toVolume` of 1, they
// stand at 0.4 and 0.5 after one second.
void RG_SoundManager::crossFade(const std::string& fromId, const std::string& toId, double duration,
                                double toVolume, std::int32_t loops) {
    if (!soundIsPlaying(toId)) {
        playSound(toId, 0, loops);
    }
    tweenVolume(fromId, 0, duration);
    tweenVolume(toId, toVolume, duration);
    std::weak_ptr<int> life = life_;
    std::weak_ptr<platform::SoundChannel> channel = playing(fromId).channel;
    animator().delayedCall(duration, [this, life, fromId, channel] {
        auto found = life.expired() ? currPlayingSounds.end() : currPlayingSounds.find(fromId);
        if (found != currPlayingSounds.end() && found->second.channel == channel.lock()) {
            stopSound(fromId);
        }
    });
}

void RG_SoundManager::setGlobalVolume(double volume) {
    for (auto& [id, record] : currPlayingSounds) {
        record.volume = volume;
        applyVolume(record, volume);
    }
}

// Leaves the volume in each record alone: a sound at 0.6 has its channel set to 0 by muting and
// back to 0.6 by unmuting.
void RG_SoundManager::muteAll(bool mute) {
    for (auto& [id, record] : currPlayingSounds) {
        applyVolume(record, mute ? 0 : record.volume);
    }
    muted_ = mute;
}

std::shared_ptr<platform::SoundChannel> RG_SoundManager::getSoundChannel(const std::string& id) const {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        throw std::runtime_error(
            "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
            "channel.");
    }
    return found->second.channel;
}

// Reads the channel, so a sound just muted answers 0 here, while getSoundVolume() still answers
// the volume in its record.
RG_SoundManager::SoundTransform RG_SoundManager::getSoundTransform(const std::string& id) const {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        throw std::runtime_error(
            "You are trying to get a non-existent soundTransform. Play the sound first in order to assign a "
            "transform.");
    }
    return {found->second.channel->volume(), found->second.channel->pan()};
}

double RG_SoundManager::getSoundVolume(const std::string& id) const {
    auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        throw std::runtime_error(
            "You are trying to get a non-existent volume. Play the sound first in order to assign a volume.");
    }
    return found->second.volume;
}

// Kills the fades before dropping the records they write to. The muted state stays as it is, and
// sounds can be added again afterwards.
void RG_SoundManager::dispose() {
    for (auto& [id, fade] : fades_) {
        if (fade) {
            fade->kill();
        }
    }
    fades_.clear();
    sounds.clear();
    currPlayingSounds.clear();
}
