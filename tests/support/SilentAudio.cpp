/*
 * Keeps every started instance in a list and counts as busy those whose playing flag is set.
 * Stopping or finishing one clears the flag, which frees a channel for a later play, while the
 * instance stays listed for the test to inspect.
 */
#include "support/SilentAudio.h"

#include <algorithm>

namespace testing_support {

void SilentAudio::Instance::stop() {
    // Drops the completion without running it, so a later finish does nothing.
    playing_ = false;
    completed_ = nullptr;
}

void SilentAudio::Instance::finish() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    // The flag is cleared and the callback moved out first, so a completion can play into the
    // freed channel or call finish again without running twice.
    std::function<void()> completed = std::move(completed_);
    if (completed) {
        completed();
    }
}

std::shared_ptr<platform::Sound> SilentAudio::load(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    return std::make_shared<RecordedSound>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::shared_ptr<platform::SoundChannel> SilentAudio::play(const std::shared_ptr<platform::Sound>& sound,
                                                          const platform::PlayOptions& options,
                                                          std::function<void()> completed) {
    // Clamping comes before the unsigned cast, as -1 would otherwise become a huge limit.
    if (!sound || playingCount() >= static_cast<std::size_t>(std::max(freeChannels, 0))) {
        return nullptr;
    }
    plays.push_back(std::make_shared<Instance>(sound, options, std::move(completed)));
    return plays.back();
}

std::size_t SilentAudio::playingCount() const {
    return static_cast<std::size_t>(std::count_if(
        plays.begin(), plays.end(), [](const auto& instance) { return instance->isPlaying(); }));
}

}  // namespace testing_support
