#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Animation;
class Animator;
class Audio;
class Sound;
class SoundChannel;
}  // namespace platform

/// Plays, stops, fades and mutes sounds by id. Each theme owns one for effects and one for
/// music; `RG_Root::SFX()` and `RG_Root::BGM()` answer the current theme's. Misuse (an id
/// not stored, a volume change or getter on an id that does not play) throws a fixed text.
class RG_SoundManager {
public:
    /// The instance started last under an id.
    struct PlayingRecord {
        std::shared_ptr<platform::SoundChannel> channel;
        std::shared_ptr<platform::Sound> sound;
        double volume = 1;  ///< As asked for; kept while muted, so that unmuting restores it.
    };
    struct SoundTransform {
        double volume = 0;
        double pan = 0;
    };

    /// Null arguments stand for the registry's audio and the display list's animator.
    explicit RG_SoundManager(platform::Audio* audio = nullptr, platform::Animator* animator = nullptr);
    ~RG_SoundManager();
    RG_SoundManager(const RG_SoundManager&) = delete;
    RG_SoundManager& operator=(const RG_SoundManager&) = delete;

    /// The shared manager, made on first use and dropped with the root.
    static RG_SoundManager& getInstance();
    static void disposeInstance();

    void addSound(const std::string& id, std::shared_ptr<platform::Sound> sound);
    /// Forgets the sound and its record; a playing instance plays on, untracked.
    void removeSound(const std::string& id);
    bool soundIsAdded(const std::string& id) const;
    bool soundIsPlaying(const std::string& id) const;

    /// Starts the sound from its beginning, `loops` times in a row, at volume 0 while muted.
    /// Without a free channel nothing plays and nothing is recorded.
    void playSound(const std::string& id, double volume = 1, std::int32_t loops = 1, double pan = 0);
    void stopSound(const std::string& id);
    void stopAllSounds();

    void setVolume(const std::string& id, double volume);
    /// Fades the record's volume linearly on the display list's animator.
    void tweenVolume(const std::string& id, double volume = 0, double tweenDuration = 2);
    void crossFade(const std::string& fromId, const std::string& toId, double duration = 2,
                   double toVolume = 1, std::int32_t loops = 1);
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);
    bool isMuted() const { return muted_; }

    std::shared_ptr<platform::SoundChannel> getSoundChannel(const std::string& id) const;
    SoundTransform getSoundTransform(const std::string& id) const;
    double getSoundVolume(const std::string& id) const;

    void dispose();

    std::map<std::string, std::shared_ptr<platform::Sound>> sounds;
    std::map<std::string, PlayingRecord> currPlayingSounds;

private:
    PlayingRecord& playing(const std::string& id);
    void applyVolume(PlayingRecord& record, double channelVolume);
    platform::Audio& audio() const;
    platform::Animator& animator() const;
    void ended(const platform::SoundChannel* channel);

    platform::Audio* audio_;
    platform::Animator* animator_;
    bool muted_ = false;
    std::map<std::string, std::shared_ptr<platform::Animation>> fades_;
    std::shared_ptr<int> life_ =
        std::make_shared<int>(0);  ///< End reports after the manager is gone do nothing.
};
