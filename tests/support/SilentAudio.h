#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace testing_support {

/// Audio that plays nothing and records every play. Instances end only when the test
/// ends them (`finish`), which runs their completion as the real audio would after a
/// drain. `freeChannels` limits how many may play at once.
class SilentAudio final : public platform::Audio {
public:
    /// A sound made by `load`; `bytes` lets a test tell sounds apart.
    class RecordedSound final : public platform::Sound {
    public:
        explicit RecordedSound(std::vector<std::uint8_t> data) : bytes(std::move(data)) {}
        std::vector<std::uint8_t> bytes;
    };

    class Instance final : public platform::SoundChannel {
    public:
        Instance(std::shared_ptr<platform::Sound> s, const platform::PlayOptions& o,
                 std::function<void()> done)
            : sound(std::move(s)), options(o), volume_(o.volume), pan_(o.pan), completed_(std::move(done)) {}
        void stop() override;
        void setVolume(double volume) override { volume_ = volume; }
        void setPan(double pan) override { pan_ = pan; }
        double volume() const override { return volume_; }
        double pan() const override { return pan_; }
        bool isPlaying() const override { return playing_; }

        /// Ends the instance as if it had played out, running its completion.
        void finish();

        std::shared_ptr<platform::Sound> sound;
        platform::PlayOptions options;  ///< As asked for at the play.

    private:
        double volume_;
        double pan_;
        bool playing_ = true;
        std::function<void()> completed_;
    };

    std::shared_ptr<platform::Sound> load(std::span<const std::uint8_t> bytes) override;
    std::shared_ptr<platform::SoundChannel> play(const std::shared_ptr<platform::Sound>& sound,
                                                 const platform::PlayOptions& options,
                                                 std::function<void()> completed) override;

    /// Instances still playing.
    std::size_t playingCount() const;

    std::vector<std::shared_ptr<Instance>> plays;  ///< Every instance started, in order.
    int freeChannels = 16;
};

}  // namespace testing_support
