/*
 * Plays clips through an audio player against a null backend whose voices can be inspected, so
 * each test reads what a call did to the voice behind it. The fixture hands the backend to the
 * global audio layer before each test. Voices are looked up by literal id, so the order of play
 * calls in a test decides which ids it has to ask for.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "core/util/LogCapture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<eng::NullAudioBackend>();
        // Taken before the move, which leaves the local pointer empty.
        null = backend.get();
        eng::Audio::UseBackend(std::move(backend));
    }
    eng::NullAudioBackend* null = nullptr;
    std::shared_ptr<eng::AudioClip> clip = std::make_shared<eng::AudioClip>("bgm", "Sound/bgm.mp3");
};

TEST_F(AudioPlayerTest, MissingClipIsSilentWithOneLogLine) {
    testutil::LogCapture log;
    eng::AudioPlayer player("bgmAudioSource");
    player.Play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(null->voiceCount(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("bgmAudioSource"));

    EXPECT_FALSE(eng::AudioClip::FromFile("/nonexistent/Sound/Nope.mp3"));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AudioPlayerTest, VolumePauseAndMuteReachThePlayingVoice) {
    eng::AudioPlayer player;
    player.clip = clip;
    player.stream = true;
    player.SetVolume(0.5f);
    player.Play();
    ASSERT_EQ(null->voiceCount(), 1u);
    const auto* voice = null->Find(1);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->stream);
    EXPECT_FLOAT_EQ(voice->volume, 0.5f);

    player.SetVolume(1.7f);  // a fade overshooting stays in range
    EXPECT_FLOAT_EQ(player.volume(), 1.0f);
    EXPECT_FLOAT_EQ(voice->volume, 1.0f);
    player.SetMute(true);
    // Muting reaches the voice only; the player keeps its volume of 1.0.
    EXPECT_FLOAT_EQ(voice->volume, 0.0f);
    EXPECT_FLOAT_EQ(player.volume(), 1.0f);
    player.SetMute(false);

    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(voice->paused);
    player.UnPause();
    EXPECT_TRUE(player.isPlaying());

    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(null->voiceCount(), 0u);
}

TEST_F(AudioPlayerTest, LoopSetAfterPlayRestartsTheClipWhenItPlaysOut) {
    eng::AudioPlayer player;
    player.clip = clip;
    player.Play();
    player.SetLoop(true);
    // Together these two calls play the part of a clip running out. Voice 1 was started without
    // looping, so the restart as voice 2 has to come from the player.
    null->Stop(1);
    eng::Audio::VoiceFinished(1);  // as the backend reports it on the main thread
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(null->Find(2));

    player.SetLoop(false);
    null->Stop(2);
    eng::Audio::VoiceFinished(2);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(null->voiceCount(), 0u);

    // A one-shot plays beside the clip at the scaled volume and leaves it alone.
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOneShot(clip, 0.5f);
    EXPECT_EQ(null->voiceCount(), 2u);
    // Voices 1 and 2 were the looped clip and 3 is the new Play, so the one-shot is 4. Its volume
    // is 0.5 from the player times 0.5 from the call.
    EXPECT_FLOAT_EQ(null->Find(4)->volume, 0.25f);
}

}  // namespace
