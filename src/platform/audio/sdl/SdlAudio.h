#pragma once

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/base/MainThreadQueue.h"

namespace platform {

/// Sound playback on the SDL mixer, with a fixed number of channels. Opens the audio
/// device at construction; when there is none (or it cannot be opened) the audio is
/// silent: every call succeeds and does nothing audible, an instance reports completion
/// at the next drain of the queue, and one played until stopped never completes. Only
/// one may exist at a time, because the mixer is a single global device. The queue must
/// outlive it; reports still queued when it is destroyed are dropped.
class SdlAudio final : public Audio {
public:
    static constexpr int kChannels = 16;

    explicit SdlAudio(MainThreadQueue& queue);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// True when no audio device could be opened.
    bool isSilent() const;

    std::shared_ptr<Sound> load(std::span<const std::uint8_t> bytes) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, const PlayOptions& options,
                                       std::function<void()> completed) override;

    struct Mixer;

private:
    std::shared_ptr<Mixer> mixer_;
    bool subsystem_ = false;  ///< SDL's audio is started, whether or not a device opened.
};

}  // namespace platform
