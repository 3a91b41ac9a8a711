/*
 * Exercises decoding, playback and end reports of SdlAudio without a sound card, by choosing SDL's
 * dummy driver through the environment before an SdlAudio is constructed. The tones are WAV files
 * built in memory. Reports wait in the MainThreadQueue until the test drains it, so drainUntil()
 * both lets time pass and delivers them. The last test names a driver that does not exist to reach
 * the silent mode, then restores the dummy one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/sdl/SdlAudio.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A mono 16-bit WAV file of a 440 Hz tone.
std::vector<std::uint8_t> toneWav(int milliseconds) {
    constexpr std::uint32_t kRate = 22050;
    // 40 ms gives 22050 * 40 / 1000 = 882 samples. The product fits 32 bits up to about 194
    // seconds.
    std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::vector<std::uint8_t> file;
    // Copies exactly four characters, which is why "fmt " carries a trailing space.
    auto text = [&](const char* t) {
        file.insert(file.end(), t, t + 4);
    };
    // Writes the low byte first, as WAV requires: 22050, or 0x5622, becomes 22 56.
    auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    text("RIFF");
    // The RIFF size leaves out its own first eight bytes: 1800 for 882 samples, in a file of 1808
    // bytes.
    number(36 + samples * 2, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(kRate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; they must agree for
    // 16-bit mono.
    number(kRate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
        // The unsigned cast keeps the two's complement bits of negative samples, so the shifts in
        // number() write the right bytes.
        number(static_cast<std::uint16_t>(sample), 2);
    }
    return file;
}

// The dummy driver consumes sound in real time, so completion takes real time too.
template <typename Done>
bool drainUntil(MainThreadQueue& queue, Done done,
                std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // With a condition that is never true this becomes a fixed wait that keeps draining, which the
    // tests use to show that nothing more happens.
    auto deadline = Clock::now() + limit;
    while (!done() && Clock::now() < deadline) {
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition met by the last drain still counts.
    return done();
}

class SdlAudioTest : public testing::Test {
protected:
    // Runs before the first fixture is built, because the `audio` member reads the driver name
    // when it is constructed.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // The order matters: `audio` uses the queue and `tone` is loaded by `audio`, and they are
    // destroyed in reverse.
    MainThreadQueue queue;
    SdlAudio audio{queue};
    std::shared_ptr<Sound> tone = audio.load(toneWav(40));
};

TEST_F(SdlAudioTest, DecodesWavAndOggAndRefusesTheRest) {
    ASSERT_FALSE(audio.isSilent());
    EXPECT_TRUE(tone);
    std::string ogg = testing_support::ScratchFolder::read(VARNO_SOURCE_DIR "/tests/platform/audio/tone.ogg");
    ASSERT_FALSE(ogg.empty());
    EXPECT_TRUE(audio.load({reinterpret_cast<const std::uint8_t*>(ogg.data()), ogg.size()}));

    const std::uint8_t garbage[] = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    EXPECT_FALSE(audio.load(garbage));
    EXPECT_FALSE(audio.load({}));
    std::vector<std::uint8_t> cut = toneWav(40);
    // Thirty bytes end inside the format chunk, halfway through the byte rate, so there is no
    // sound data.
    cut.resize(30);
    EXPECT_FALSE(audio.load(cut));
}

TEST_F(SdlAudioTest, ReportsTheEndOnTheMainThreadAfterEveryLoop) {
    std::thread::id reportedOn;
    int reports = 0;
    auto started = Clock::now();
    // Three loops mean three plays in total, about 120 ms, with one report after the last.
    std::shared_ptr<SoundChannel> channel = audio.play(tone, {.volume = 0.5, .pan = -0.25, .loops = 3}, [&] {
        reportedOn = std::this_thread::get_id();
        ++reports;
    });
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    EXPECT_DOUBLE_EQ(channel->pan(), -0.25);

    ASSERT_TRUE(drainUntil(queue, [&] { return reports > 0; }));
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(100)) << "three times 40 ms";
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
    EXPECT_FALSE(channel->isPlaying());
    // Waits a little longer so that a second report would have time to show up.
    drainUntil(
        queue, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(reports, 1);
}

TEST_F(SdlAudioTest, AStoppedSoundReportsNothingAndFreesItsChannel) {
    bool reported = false;
    std::shared_ptr<SoundChannel> endless =
        audio.play(tone, {.loops = kPlayUntilStopped}, [&] { reported = true; });
    ASSERT_TRUE(endless);
    drainUntil(
        queue, [] { return false; }, std::chrono::milliseconds(150));
    EXPECT_TRUE(endless->isPlaying()) << "plays on past several lengths of the sound";

    // Out-of-range values are clamped, not refused: 3 becomes 1 and -7 becomes -1.
    endless->setVolume(3);
    endless->setPan(-7);
    EXPECT_DOUBLE_EQ(endless->volume(), 1);
    EXPECT_DOUBLE_EQ(endless->pan(), -1);

    endless->stop();
    EXPECT_FALSE(endless->isPlaying());
    drainUntil(
        queue, [] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(reported);
    endless->stop();  // Twice is harmless.
}

TEST_F(SdlAudioTest, WhenEveryChannelIsTakenNothingPlays) {
    std::vector<std::shared_ptr<SoundChannel>> playing;
    for (int i = 0; i < SdlAudio::kChannels; ++i) {
        playing.push_back(audio.play(tone, {.loops = kPlayUntilStopped}, {}));
        ASSERT_TRUE(playing.back()) << i;
    }
    // With the channels used up, play() returns null; it neither throws nor cuts off a playing
    // sound.
    EXPECT_FALSE(audio.play(tone, {}, {}));

    playing.front()->stop();
    EXPECT_FALSE(audio.play(tone, {}, {})) << "the channel is free once its stop has been drained";
    queue.drain();
    EXPECT_TRUE(audio.play(tone, {}, {}));
}

TEST_F(SdlAudioTest, ADroppedHandlesSoundPlaysOut) {
    bool reported = false;
    // The returned handle dies at the end of this statement, yet the sound plays on and reports
    // its end.
    audio.play(tone, {}, [&] { reported = true; });
    EXPECT_TRUE(drainUntil(queue, [&] { return reported; }));
}

TEST(SdlAudioLifetime, OneAtATimeAndHandlesOutlivingItAreHarmless) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    MainThreadQueue queue;
    bool reported = false;
    std::shared_ptr<SoundChannel> survivor;
    {
        SdlAudio audio(queue);
        // The refused second instance must leave the first working, as the play() after it shows.
        EXPECT_THROW(SdlAudio second(queue), std::logic_error);
        survivor =
            audio.play(audio.load(toneWav(40)), {.loops = kPlayUntilStopped}, [&] { reported = true; });
        ASSERT_TRUE(survivor);
    }
    // The SdlAudio behind this handle is gone. Both calls must do nothing harmful, and destroying
    // the player must not have counted as the end of the sound.
    survivor->setVolume(0.2);
    survivor->stop();
    queue.drain();
    EXPECT_FALSE(reported);

    SdlAudio again(queue);
    EXPECT_FALSE(again.isSilent()) << "the mixer opens again after the first is gone";
}

TEST(SilentAudio, WithoutADeviceEverythingSucceedsQuietly) {
    ::setenv("SDL_AUDIODRIVER", "varno-no-such-driver", 1);
    MainThreadQueue queue;
    SdlAudio audio(queue);
    ASSERT_TRUE(audio.isSilent());
    const std::uint8_t anything[] = {1, 2, 3};
    // Silent mode accepts any bytes, where a working device refuses garbage, so callers get a
    // usable sound either way.
    std::shared_ptr<Sound> sound = audio.load(anything);
    ASSERT_TRUE(sound);

    int onceReports = 0;
    int endlessReports = 0;
    std::shared_ptr<SoundChannel> once = audio.play(sound, {}, [&] { ++onceReports; });
    std::shared_ptr<SoundChannel> endless =
        audio.play(sound, {.loops = kPlayUntilStopped}, [&] { ++endlessReports; });
    ASSERT_TRUE(once && endless);
    once->setVolume(0.3);
    EXPECT_DOUBLE_EQ(once->volume(), 0.3);
    // A finite sound counts as finished at the first drain, whatever its length; an endless one
    // stays playing until it is stopped.
    queue.drain();
    EXPECT_EQ(onceReports, 1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(endless->isPlaying());
    endless->stop();
    queue.drain();
    EXPECT_EQ(endlessReports, 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform
