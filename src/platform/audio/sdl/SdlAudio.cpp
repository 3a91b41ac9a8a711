#include "platform/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;  // Stereo, for the pan.
constexpr int kBufferFrames = 1024;

class ChunkSound final : public Sound {
public:
    explicit ChunkSound(Mix_Chunk* chunk) : chunk_(chunk) {}
    // The mixer may already be closed here; freeing a chunk is still allowed then.
    ~ChunkSound() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

// What a silent audio hands out: there is nothing to decode it with.
class SilentSound final : public Sound {};

double clampVolume(double volume) {
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
}
double clampPan(double pan) {
    return std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
}

}  // namespace

class SoundInstance;

struct SdlAudio::Mixer {
    MainThreadQueue& queue;
    bool silent = true;
    /// The instance on each mixer channel. A channel is taken from the start of a play
    /// until the report of its end has been drained on the main thread, so that a late
    /// report can never be taken for that of a newer instance on the same channel.
    std::array<std::shared_ptr<SoundInstance>, kChannels> channels;

    explicit Mixer(MainThreadQueue& q) : queue(q) {}
    void finished(int channel);
};

namespace {

// The mixer calls this on its audio thread when a channel ends (and on the calling
// thread when a channel is halted). It only passes the channel to the main thread.
std::weak_ptr<SdlAudio::Mixer> openMixer;

void channelFinished(int channel) {
    std::weak_ptr<SdlAudio::Mixer> mixer = openMixer;
    if (auto alive = mixer.lock()) {
        alive->queue.post([mixer, channel] {
            if (auto stillAlive = mixer.lock()) {
                stillAlive->finished(channel);
            }
        });
    }
}

}  // namespace

class SoundInstance final : public SoundChannel {
public:
    SoundInstance(std::weak_ptr<SdlAudio::Mixer> mixer, int channel, std::shared_ptr<Sound> sound,
                  const PlayOptions& options, std::function<void()> completed)
        : mixer_(std::move(mixer)),
          channel_(channel),
          sound_(std::move(sound)),
          completed_(std::move(completed)),
          volume_(clampVolume(options.volume)),
          pan_(clampPan(options.pan)) {}

    void stop() override {
        if (!playing_) {
            return;
        }
        playing_ = false;
        completed_ = nullptr;
        if (onDevice()) {
            Mix_HaltChannel(channel_);
        }
    }

    void setVolume(double volume) override {
        volume_ = clampVolume(volume);
        if (playing_ && onDevice()) {
            applyVolume();
        }
    }

    void setPan(double pan) override {
        pan_ = clampPan(pan);
        if (playing_ && onDevice()) {
            applyPan();
        }
    }

    double volume() const override { return volume_; }
    double pan() const override { return pan_; }
    bool isPlaying() const override { return playing_; }

    void applyVolume() const {
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }

    // A pan towards one side turns the other side down, the near side stays full.
    void applyPan() const {
        constexpr double kFull = 255;
        double left = pan_ > 0 ? 1 - pan_ : 1;
        double right = pan_ < 0 ? 1 + pan_ : 1;
        Mix_SetPanning(channel_, static_cast<Uint8>(std::lround(left * kFull)),
                       static_cast<Uint8>(std::lround(right * kFull)));
    }

    /// The instance has ended (or its stop has been carried out); on the main thread.
    void finish() {
        bool reachedTheEnd = playing_;
        playing_ = false;
        sound_.reset();
        std::function<void()> completed = std::move(completed_);
        completed_ = nullptr;
        if (reachedTheEnd && completed) {
            completed();
        }
    }

private:
    bool onDevice() const { return channel_ >= 0 && !mixer_.expired(); }

    std::weak_ptr<SdlAudio::Mixer> mixer_;
    int channel_;                   ///< The mixer channel; -1 on a silent audio.
    std::shared_ptr<Sound> sound_;  ///< Kept while playing: the mixer reads its samples.
    std::function<void()> completed_;
    double volume_;
    double pan_;
    bool playing_ = true;
};

void SdlAudio::Mixer::finished(int channel) {
    if (channel < 0 || channel >= kChannels) {
        return;
    }
    std::shared_ptr<SoundInstance> instance = std::move(channels[static_cast<std::size_t>(channel)]);
    if (instance) {
        instance->finish();
    }
}

SdlAudio::SdlAudio(MainThreadQueue& queue) {
    if (!openMixer.expired()) {
        throw std::logic_error("Only one SdlAudio may exist at a time");
    }
    mixer_ = std::make_shared<Mixer>(queue);
    openMixer = mixer_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Stopping SDL's audio waits for its device watcher, which first sleeps a tenth of a
    // second: when no device opens, that waits until the audio goes, not at the start.
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);  // Without it WAV still plays.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Mix_Quit();
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&channelFinished);
    mixer_->silent = false;
}

SdlAudio::~SdlAudio() {
    if (!mixer_->silent) {
        // After this returns the audio thread is not inside the callback, nor will be.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    openMixer.reset();
}

bool SdlAudio::isSilent() const {
    return mixer_->silent;
}

std::shared_ptr<Sound> SdlAudio::load(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    if (mixer_->silent) {
        return std::make_shared<SilentSound>();
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    // The mixer leaves the source open on some refusals, so it is closed here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, /*freesrc=*/0);
    SDL_RWclose(source);
    if (chunk == nullptr) {
        return nullptr;
    }
    return std::make_shared<ChunkSound>(chunk);
}

std::shared_ptr<SoundChannel> SdlAudio::play(const std::shared_ptr<Sound>& sound, const PlayOptions& options,
                                             std::function<void()> completed) {
    if (!sound) {
        return nullptr;
    }
    if (mixer_->silent) {
        auto instance = std::make_shared<SoundInstance>(mixer_, -1, sound, options, std::move(completed));
        if (options.loops < kPlayUntilStopped) {
            mixer_->queue.post([mixer = std::weak_ptr(mixer_), instance] {
                if (!mixer.expired()) {
                    instance->finish();
                }
            });
        }
        return instance;
    }
    auto* chunk = dynamic_cast<ChunkSound*>(sound.get());
    auto free = std::find(mixer_->channels.begin(), mixer_->channels.end(), nullptr);
    if (chunk == nullptr || free == mixer_->channels.end()) {
        return nullptr;
    }
    int channel = static_cast<int>(free - mixer_->channels.begin());
    auto instance = std::make_shared<SoundInstance>(mixer_, channel, sound, options, std::move(completed));
    // Volume and pan are set before the first sample is mixed.
    instance->applyVolume();
    instance->applyPan();
    // The mixer counts repeats after the first play, and -1 repeats for ever.
    int repeats = options.loops >= kPlayUntilStopped ? -1 : std::max(options.loops, 1) - 1;
    if (Mix_PlayChannel(channel, chunk->chunk(), repeats) < 0) {
        Mix_UnregisterAllEffects(channel);
        return nullptr;
    }
    *free = instance;
    return instance;
}

}  // namespace platform
