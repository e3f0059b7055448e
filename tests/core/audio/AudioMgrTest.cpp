/*
 * Exercises AudioMgr with clips and players set by hand: music that obeys the saved switch, fades
 * between tracks, and effect sounds that are loaded on demand. Music is observed through the bgm
 * source's clip, volume and playing state, effects through the voices listed by the null backend.
 * Time moves only when a test asks for it, by TweenManager::Update for fades and by a whole engine
 * frame for loads. The switches live in the UserDataHandler singleton, which the tests change
 * directly through Settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/assets/AssetFolder.h"
#include "core/util/LogCapture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/UserDataHandler.h"

namespace {

using eng::GameObject;
using game::AudioMgr;
using game::BgmEnum;
using game::EffectSoundEnum;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        auto backend = std::make_unique<eng::NullAudioBackend>();
        sound = backend.get();
        eng::Audio::UseBackend(std::move(backend));
        game::UserDataHandler::Instance();  // installs the saved switches

        GameObject* main = GameObject::Create("MainMgr");
        main->AddComponent<game::GameAssetsMgr>();
        audio = main->AddComponent<AudioMgr>();
        bgm = GameObject::Create("Bgm")->AddComponent<eng::AudioSource>();
        audio->bgmAudioSource = bgm;
        audio->effectSoundPlayer = GameObject::Create("EffectSound")->AddComponent<eng::AudioSource>();
        audio->commonBgm = Clip("common");
        audio->plotBgm = Clip("plot");
        audio->hotSellBgm = Clip("hotSell");
        // clipClose is not set; the preload test needs that empty field.
        audio->clipCommonClick = Clip("click");
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Audio::Shutdown();
    }
    // The path need not exist, since the null backend does not decode files.
    static std::shared_ptr<eng::AudioClip> Clip(const std::string& name) {
        return std::make_shared<eng::AudioClip>(name, "/sounds/" + name + ".mp3");
    }
    // Returns the live record by reference, so a write here is what AudioMgr reads at its next
    // check.
    static game::UserStorageModel& Settings() { return game::UserDataHandler::Instance().storage; }
    static void Frame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }
    std::string Track() const { return bgm->clip() ? bgm->clip()->name : "none"; }

    testutil::AssetFolder folder;
    eng::NullAudioBackend* sound = nullptr;
    AudioMgr* audio = nullptr;
    eng::AudioSource* bgm = nullptr;
};

TEST_F(AudioTest, MusicFollowsTheSwitchOfTheUserRecord) {
    audio->Init();
    audio->PlayBgm(BgmEnum::HotSell, false, false);
    EXPECT_EQ(Track(), "hotSell");
    EXPECT_TRUE(bgm->isPlaying());

    Settings().isBgmOn = false;
    audio->PlayBgm(BgmEnum::Plot, true, false);
    EXPECT_EQ(Track(), "hotSell") << "switched off: the track stays";
    // Changing the record alone does not stop music that is already playing; this call applies the
    // switch to the player.
    audio->UpdateBgmState();
    EXPECT_FALSE(bgm->isPlaying());

    // Flips the saved switch to on and starts the common track. HotSell was played without
    // looping, so the loop seen below comes from this call.
    audio->SwitchBgm();
    EXPECT_TRUE(Settings().isBgmOn);
    EXPECT_EQ(Track(), "common");
    EXPECT_TRUE(bgm->loop());
    EXPECT_TRUE(bgm->isPlaying());

    audio->SwitchBgm();
    EXPECT_FALSE(bgm->isPlaying());
    Settings().isBgmOn = true;
    // The record says on and the event says false, so music starting again proves which of the two
    // counts.
    game::EventMgr::Instance().switchBgmEvent.Invoke(false);
    EXPECT_TRUE(bgm->isPlaying()) << "the event re-reads the switch and ignores its value";
}

TEST_F(AudioTest, SwitchingTracksFadesOutThenIn) {
    audio->PlayBgm(BgmEnum::Common, true, false);
    audio->PlayBgmFadeOutAndFadeIn(BgmEnum::HotSell, true);
    const float dt = 0.05f;
    float lowest = 1, last = 1;
    double t = 0, switchedAt = -1;
    // About 80 steps of 0.05 s, well past the end of both fades. A negative switchedAt means the
    // old track is still set.
    while (t < 4) {
        eng::TweenManager::Update(dt, dt);
        t += dt;
        float v = bgm->volume();
        if (switchedAt < 0) {
            // The step on which the track changes is still checked as falling, because switchedAt
            // is set after this line. The small margin absorbs float rounding.
            EXPECT_LE(v, last + 1e-4f) << "falling at " << t;
            if (Track() == "hotSell") switchedAt = t;
        } else {
            EXPECT_GE(v, last - 1e-4f) << "rising at " << t;
        }
        // True for one step only, the fifth at t = 0.25, halfway through a fade-out of half a
        // second.
        if (std::fabs(t - 0.25) < dt / 2) {
            EXPECT_NEAR(v, 0.5f, 0.15f);
        }
        lowest = std::min(lowest, v);
        last = v;
    }
    // The swap has to come at the bottom of the fade, with about two steps of slack.
    EXPECT_NEAR(switchedAt, 0.5, 0.11);
    EXPECT_NEAR(lowest, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_TRUE(bgm->loop());
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioTest, PlayingRightAfterAFadeOutStaysSilent) {
    audio->PlayBgm(BgmEnum::Plot, false, false);
    bool faded = false;
    audio->BgmFadeOut(1.5f, [&] { faded = true; });
    // At most 2 s of tween time for a 1.5 s fade, so a callback that never comes fails the test
    // instead of hanging it.
    for (int i = 0; i < 40 && !faded; ++i) eng::TweenManager::Update(0.05f, 0.05f);
    ASSERT_TRUE(faded);
    audio->PlayBgm(BgmEnum::Common, true, false);
    EXPECT_EQ(Track(), "common");
    // PlayBgm changes the clip but leaves the volume where the fade put it.
    EXPECT_FLOAT_EQ(bgm->volume(), 0.0f);
}

TEST_F(AudioTest, SoundsLoadByNameOnFirstPlayAndStaySilentWhenMissing) {
    folder.Write("Sound/BusSound.mp3", "not decoded by the null backend");
    audio->Init();
    testutil::LogCapture log;
    audio->PlayEffectSound(EffectSoundEnum::CommonClick, 1);
    EXPECT_EQ(sound->voiceCount(), 1u) << "a scene clip plays at once";

    audio->PlayEffectSound(EffectSoundEnum::BusSound, 0.5f);
    audio->PlayEffectSound(EffectSoundEnum::BusSound, 0.5f);
    audio->PlayEffectSound(EffectSoundEnum::Publicity, 1);
    // Sounds without a scene clip have to be loaded first, so the count stays at the click's voice
    // until a frame has run.
    EXPECT_EQ(sound->voiceCount(), 1u);
    Frame();
    EXPECT_EQ(sound->voiceCount(), 3u) << "both plays of the loaded sound, none of the missing one";
    ASSERT_NE(audio->GetEffectSoundAudioClipByName(EffectSoundEnum::BusSound), nullptr);
    ASSERT_NE(sound->Find(3), nullptr);
    // Voice 1 is the click, so 2 and 3 are the two BusSound plays; the second kept its own volume
    // through the wait.
    EXPECT_FLOAT_EQ(sound->Find(3)->volume, 0.5f);
    EXPECT_TRUE(log.Contains("not found audio: Publicity"));
    EXPECT_EQ(audio->GetEffectSoundAudioClipByName(EffectSoundEnum::Publicity), nullptr);

    int preloaded = 0;
    audio->PreLoadEffectSoundAudioClipByName(EffectSoundEnum::Close, [&](AudioMgr::ClipPtr clip) {
        ++preloaded;
        EXPECT_EQ(clip, nullptr) << "an empty scene field";
    });
    // The callback has already run, with no frame in between.
    EXPECT_EQ(preloaded, 1);
}

TEST_F(AudioTest, SoundSwitchOffNeitherPlaysNorLoads) {
    folder.Write("Sound/BusSound.mp3", "x");
    Settings().isSoundEffectOn = false;
    audio->Init();
    testutil::LogCapture log;
    audio->PlayEffectSound(EffectSoundEnum::BusSound, 1);
    audio->PlayCommonClickSound();
    // Gives a load that was wrongly started the time to finish and show up in the checks below.
    Frame();
    EXPECT_EQ(sound->voiceCount(), 0u);
    EXPECT_EQ(audio->GetEffectSoundAudioClipByName(EffectSoundEnum::BusSound), nullptr);
    EXPECT_TRUE(log.lines.empty());
    audio->SwitchSoundEffect();
    audio->PlayCommonClickSound();
    EXPECT_EQ(sound->voiceCount(), 1u);
}

}  // namespace
