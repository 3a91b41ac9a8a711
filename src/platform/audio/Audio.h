#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace platform {

/// A decoded sound, ready to play any number of times at once. Shared: every channel
/// playing it keeps it alive.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One playing instance of a sound. The handle may be dropped at any time: the sound
/// then plays on to its end. It may also outlive the audio that made it, after which it
/// does nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Silences the instance at once. A stopped instance never reports completion.
    virtual void stop() = 0;
    /// Volume from 0 (silent) to 1 (full); pan from -1 (left only) to 1 (right only), 0
    /// centred. Values outside are clamped. Both take effect while the sound plays.
    virtual void setVolume(double volume) = 0;
    virtual void setPan(double pan) = 0;
    virtual double volume() const = 0;
    virtual double pan() const = 0;
    /// True from the start until the instance ends or is stopped.
    virtual bool isPlaying() const = 0;
};

struct PlayOptions {
    double volume = 1;
    double pan = 0;
    /// How many times the sound plays in a row: 1 (or less) plays it once. The largest
    /// value, `kPlayUntilStopped`, plays until the instance is stopped.
    std::int32_t loops = 1;
};

constexpr std::int32_t kPlayUntilStopped = 2147483647;

/// Sound playback. Calls come from the main thread; completion reports are delivered
/// on the main thread too.
class Audio {
public:
    virtual ~Audio() = default;

    /// Decodes a WAV or Ogg Vorbis file held in memory. Nothing when the bytes are not a
    /// sound that can be played here.
    virtual std::shared_ptr<Sound> load(std::span<const std::uint8_t> bytes) = 0;

    /// Starts the sound from its beginning. `completed` runs on the main thread once the
    /// instance has played to its end (not when it is stopped). Nothing when no
    /// playback channel is free; then nothing plays and `completed` never runs.
    virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound,
                                               const PlayOptions& options,
                                               std::function<void()> completed) = 0;
};

}  // namespace platform
