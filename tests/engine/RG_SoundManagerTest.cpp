/*
 * Checks a sound manager that keeps sounds under ids and tracks the latest play of each one. A
 * silent audio device records the plays in the order they start, and the tests read volume, pan
 * and loops back from those records. Sounds are registered by the fixture, started by playSound
 * and then changed by id; volume changes and fades need a sound that is playing, and fades move
 * only as the test advances the animator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/managers/RG_SoundManager.h"
#include "platform/tween/Animator.h"
#include "support/SilentAudio.h"
#include "tools/DX_SoundList.h"

namespace {

using testing_support::SilentAudio;

class Sounds : public testing::Test {
protected:
    Sounds() {
        sounds.addSound("bet", audio.load(std::vector<std::uint8_t>{1}));
        sounds.addSound("counting", audio.load(std::vector<std::uint8_t>{2}));
    }
    // Counts from 0 in order of starting. The checked access throws on a play that never happened
    // instead of reading past the end.
    SilentAudio::Instance& play(std::size_t index) { return *audio.plays.at(index); }

    SilentAudio audio;
    platform::Animator animator;
    // Keeps pointers to the device and the animator, so it stands after both and is destroyed
    // first.
    RG_SoundManager sounds{&audio, &animator};
};

TEST_F(Sounds, MisuseThrowsItsFixedText) {
    struct Case {
        std::function<void(RG_SoundManager&)> call;
        std::string text;
    };
    // "bet" is registered but not playing, which brings out the errors about playing; "win_9" was
    // never added, which brings out those about unknown sounds.
    const std::vector<Case> cases = {
        {[](RG_SoundManager& m) { m.playSound("win_9"); },
         "The sound you are trying to play (win_9) is not in the Sound Manager. Try adding it to the Sound "
         "Manager "
         "first."},
        {[](RG_SoundManager& m) { m.removeSound("win_9"); },
         "The sound you are trying to remove is not in the sound manager"},
        {[](RG_SoundManager& m) { m.setVolume("bet", 1); },
         "This sound (id = bet ) is not currently playing"},
        {[](RG_SoundManager& m) { m.tweenVolume("bet"); }, "This sound (id = bet ) is not currently playing"},
        {[](RG_SoundManager& m) { m.crossFade("bet", "counting"); },
         "This sound (id = bet ) is not currently playing"},
        {[](RG_SoundManager& m) { m.getSoundChannel("bet"); },
         "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
         "channel."},
        {[](RG_SoundManager& m) { m.getSoundTransform("bet"); },
         "You are trying to get a non-existent soundTransform. Play the sound first in order to assign a "
         "transform."},
        {[](RG_SoundManager& m) { m.getSoundVolume("bet"); },
         "You are trying to get a non-existent volume. Play the sound first in order to assign a volume."},
    };
    for (const Case& c : cases) {
        try {
            c.call(sounds);
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.text);
        }
    }
    // Stopping what does not play is no misuse, unlike changing its volume.
    EXPECT_NO_THROW(sounds.stopSound("bet"));
    EXPECT_NO_THROW(sounds.stopAllSounds());
}

TEST_F(Sounds, AnEndedSoundIsNoLongerPlaying) {
    sounds.playSound("bet");
    // Ending on its own removes the sound from the manager's record, so a later volume change
    // throws as if it had never been played.
    play(0).finish();
    EXPECT_FALSE(sounds.soundIsPlaying("bet"));
    EXPECT_THROW(sounds.setVolume("bet", 0.5), std::runtime_error);
}

TEST_F(Sounds, MutedSoundsStartSilentAndUnmuteToTheirAskedVolume) {
    sounds.muteAll(true);
    sounds.playSound("bet", 0.8);
    EXPECT_EQ(play(0).volume(), 0);
    // The asked volume of 0.8 was remembered while the sound played at 0, and unmuting brings it
    // back.
    sounds.muteAll(false);
    EXPECT_DOUBLE_EQ(play(0).volume(), 0.8);

    sounds.muteAll(true);
    sounds.setVolume("bet", 0.3);  // Audible although muted, and the flag stays.
    EXPECT_DOUBLE_EQ(play(0).volume(), 0.3);
    EXPECT_TRUE(sounds.isMuted());
}

TEST_F(Sounds, APlayUnderTheSameIdLeavesTheFirstPlayingUntracked) {
    sounds.playSound("bet");
    sounds.playSound("bet");
    // The id now stands for the second play only, so the first can no longer be stopped through
    // it.
    sounds.stopSound("bet");
    EXPECT_TRUE(play(0).isPlaying());
    EXPECT_FALSE(play(1).isPlaying());
}

TEST_F(Sounds, AGlobalVolumeReachesOnlyWhatPlaysNow) {
    sounds.playSound("bet", 1, 1, -1);
    sounds.setGlobalVolume(0.5);
    EXPECT_DOUBLE_EQ(play(0).volume(), 0.5);
    EXPECT_EQ(play(0).pan(), 0) << "a volume change centres the pan";
    // Started after the global change, so it keeps its own volume of 1 instead of taking 0.5.
    sounds.playSound("counting", 1, platform::kPlayUntilStopped);
    EXPECT_DOUBLE_EQ(play(1).volume(), 1);
    EXPECT_EQ(play(1).options.loops, platform::kPlayUntilStopped);
}

TEST_F(Sounds, AFadeStepsOnTheAnimatorAndAMutedFadeStillMoves) {
    sounds.playSound("bet");
    sounds.muteAll(true);
    sounds.tweenVolume("bet", 0, 2);
    // About one second of a two-second fade from 1 to 0, so the hidden volume is near 0.5 when the
    // sound is unmuted.
    animator.advance(0.01);
    animator.advance(1.0);
    EXPECT_EQ(play(0).volume(), 0);
    sounds.muteAll(false);
    EXPECT_NEAR(play(0).volume(), 0.5, 0.02);
}

TEST_F(Sounds, ACrossFadeToAPlayingSoundDoesNotRestartIt) {
    sounds.playSound("bet");
    sounds.playSound("counting", 0.2);
    sounds.crossFade("bet", "counting", 1, 0.6);
    EXPECT_EQ(audio.plays.size(), 2u);
    // Twelve steps of 0.1 s pass the one-second fade. The outgoing sound is then stopped, and the
    // incoming one has gone from 0.2 to 0.6.
    for (int i = 0; i < 12; ++i) {
        animator.advance(0.1);
    }
    EXPECT_FALSE(sounds.soundIsPlaying("bet"));
    EXPECT_NEAR(play(1).volume(), 0.6, 1e-6);
}

TEST_F(Sounds, NoFreeChannelPlaysNothingAndRecordsNothing) {
    audio.freeChannels = 0;
    // With no channel free the call returns quietly, so a caller learns of it only by asking
    // whether the sound plays.
    EXPECT_NO_THROW(sounds.playSound("bet"));
    EXPECT_FALSE(sounds.soundIsPlaying("bet"));
}

TEST(SoundList, EachWinningTagHasItsNamedId) {
    // The entry for a tag stands at tag - 1, from tag 1 at index 0 to tag 34 at index 33. A new
    // winning tag needs its entry here too.
    const std::string named[] = {
        DX_SoundList::SOUND_WIN_1,  DX_SoundList::SOUND_WIN_2,  DX_SoundList::SOUND_WIN_3,
        DX_SoundList::SOUND_WIN_4,  DX_SoundList::SOUND_WIN_5,  DX_SoundList::SOUND_WIN_6,
        DX_SoundList::SOUND_WIN_7,  DX_SoundList::SOUND_WIN_8,  DX_SoundList::SOUND_WIN_9,
        DX_SoundList::SOUND_WIN_10, DX_SoundList::SOUND_WIN_11, DX_SoundList::SOUND_WIN_12,
        DX_SoundList::SOUND_WIN_13, DX_SoundList::SOUND_WIN_14, DX_SoundList::SOUND_WIN_15,
        DX_SoundList::SOUND_WIN_16, DX_SoundList::SOUND_WIN_17, DX_SoundList::SOUND_WIN_18,
        DX_SoundList::SOUND_WIN_19, DX_SoundList::SOUND_WIN_20, DX_SoundList::SOUND_WIN_21,
        DX_SoundList::SOUND_WIN_22, DX_SoundList::SOUND_WIN_23, DX_SoundList::SOUND_WIN_24,
        DX_SoundList::SOUND_WIN_25, DX_SoundList::SOUND_WIN_26, DX_SoundList::SOUND_WIN_27,
        DX_SoundList::SOUND_WIN_28, DX_SoundList::SOUND_WIN_29, DX_SoundList::SOUND_WIN_30,
        DX_SoundList::SOUND_WIN_31, DX_SoundList::SOUND_WIN_32, DX_SoundList::SOUND_WIN_33,
        DX_SoundList::SOUND_WIN_34};
    for (int tag = DX_SoundList::FIRST_WIN_TAG; tag <= DX_SoundList::LAST_WIN_TAG; ++tag) {
        EXPECT_EQ(named[tag - 1], "win_" + std::to_string(tag));
        EXPECT_EQ(DX_SoundList::win(tag), named[tag - 1]);
    }
}

}  // namespace
