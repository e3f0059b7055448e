/*
 * Builds an AudioMgr from a JSON template and checks that its player references and clip addresses
 * are resolved, both on first instantiation and when the live object is copied. The engine types
 * and AudioMgr are registered before a template is instantiated, because the template names its
 * components by text. A null audio backend stands behind the players and lists the voices they
 * start, so playback is checked without sound.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetFolder.h"
#include "core/util/LogCapture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/audio/AudioMgr.h"

namespace {

using game::AudioMgr;
using game::BgmEnum;

// The sound manager as a scene gives it: its players are children, its clips are sound addresses.
constexpr const char* kTemplate = R"({"name": "MainMgr",
  "components": [{"type": "AudioMgr",
                  "bgmAudioSource": {"ref": "BgmAudioSource"},
                  "effectSoundPlayer": {"ref": "EffectSoundPlayer"},
                  "commonBgm": {"asset": "Sound/Common.mp3"},
                  "plotBgm": {"asset": "Sound/Plot.mp3"},
                  "clipClose": null}],
  "children": [{"name": "BgmAudioSource", "components": [{"type": "AudioSource", "loop": true, "stream": true}]},
               {"name": "EffectSoundPlayer", "components": [{"type": "AudioSource"}]}]})";

class AudioMgrTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        auto backend = std::make_unique<eng::NullAudioBackend>();
        // The raw pointer is taken before ownership moves to Audio; it is for looking only and
        // must not be used after TearDown.
        sound = backend.get();
        eng::Audio::UseBackend(std::move(backend));
        eng::RegisterEngineTypes();
        eng::TypeRegistry::Register<AudioMgr>("AudioMgr");
        // Only this clip gets a file. Sound/Plot.mp3 is left out on purpose to exercise the
        // missing asset path.
        folder.Write("Sound/Common.mp3", "not decoded by the null backend");
    }
    void TearDown() override {
        // The engine goes down first, while the backend its sources play through is still
        // installed.
        eng::Engine::Shutdown();
        eng::Audio::Shutdown();
    }

    // Gives null when parsing, instantiation or the component lookup fails, so callers assert on
    // the result before using it.
    AudioMgr* Instantiate() {
        auto tpl = eng::Template::Parse(kTemplate, "MainMgr.prefab");
        if (!tpl) return nullptr;
        eng::GameObject* root = eng::TemplateInstantiator::Instantiate(*tpl);
        return root ? root->GetComponent<AudioMgr>() : nullptr;
    }

    testutil::AssetFolder folder;
    // As a member it is capturing before SetUp runs, so warnings raised while the template loads
    // are counted.
    testutil::LogCapture log;
    eng::NullAudioBackend* sound = nullptr;
};

TEST_F(AudioMgrTemplateTest, TheTemplateGivesThePlayersAndClipsAndAMissingClipIsOneWarningAndSilence) {
    AudioMgr* audio = Instantiate();
    ASSERT_NE(audio, nullptr) << "a missing sound file does not fail the template";
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    // The single line belongs to the absent plot file; the explicit null of clipClose is not
    // reported.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Warning);
    EXPECT_NE(log.lines[0].text.find("Sound/Plot.mp3"), std::string::npos);

    eng::AudioSource* music = audio->bgmAudioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject().name(), "BgmAudioSource");
    ASSERT_NE(audio->effectSoundPlayer.Get(), nullptr);
    EXPECT_NE(audio->effectSoundPlayer.Get(), music);
    ASSERT_NE(audio->commonBgm, nullptr);
    EXPECT_EQ(audio->commonBgm->address, "Sound/Common.mp3");
    EXPECT_EQ(audio->plotBgm, nullptr);
    EXPECT_EQ(audio->clipClose, nullptr);

    audio->PlayBgm(BgmEnum::Common, true, false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    ASSERT_EQ(sound->voiceCount(), 1u);
    // The first voice has id 1, and the clip's name is its address without folder and extension.
    EXPECT_EQ(sound->Find(1)->clip, "Common");
    EXPECT_TRUE(sound->Find(1)->stream);

    audio->PlayBgm(BgmEnum::Plot, false, false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(sound->voiceCount(), 0u) << "the missing track stops the old one and plays nothing";
}

TEST_F(AudioMgrTemplateTest, ACopyKeepsTheClipsAndPointsAtItsOwnPlayers) {
    AudioMgr* audio = Instantiate();
    ASSERT_NE(audio, nullptr);
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(audio->gameObject());
    ASSERT_NE(copy, nullptr);
    AudioMgr* copied = copy->GetComponent<AudioMgr>();
    ASSERT_NE(copied, nullptr);
    // Equal pointers mean the copy shares the loaded clip instead of loading it again.
    EXPECT_EQ(copied->commonBgm, audio->commonBgm);
    EXPECT_EQ(copied->plotBgm, nullptr);
    ASSERT_NE(copied->bgmAudioSource.Get(), nullptr);
    // The reference must lead to the copy's own child; if it still pointed at the first player,
    // the parent here would be the original root.
    EXPECT_EQ(&copied->bgmAudioSource->gameObject().transform().parent()->gameObject(), copy);
}

}  // namespace
