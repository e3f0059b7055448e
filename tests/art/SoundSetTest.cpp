// The shipped sound set: every clip the sound manager can ask for is there, decodes through SDL_mixer, is short
// and clean, and the music tracks loop without a seam.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "game/core/audio/EffectSoundEnum.h"
#include "tests/core/startup/BootFixture.h"

namespace {

constexpr int kRate = 44100;
constexpr float kFullScale = 32768.0f;

const std::vector<std::string> kMusic = {"Common", "Plot", "HotSell"};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "Sound/<name>.mp3" the boot scene names plus every effect the game loads by name.
std::set<std::string> EffectNames() {
    std::set<std::string> names;
    const std::string scene = ReadFile(std::string(SNOWFIELD_SOURCE_ASSETS) + "/Scenes/Init.scene");
    const std::regex address("\"Sound/([A-Za-z0-9_]+)\\.mp3\"");
    for (auto it = std::sregex_iterator(scene.begin(), scene.end(), address); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    for (int i = 0; i <= static_cast<int>(game::EffectSoundEnum::EvaluationUpgrade); ++i)
        names.insert(game::NameOf(static_cast<game::EffectSoundEnum>(i)));
    for (const auto& music : kMusic) names.erase(music);
    return names;
}

// Decoded samples of one clip, mono 16-bit at 44.1 kHz, as the mixer delivers them.
struct Decoded {
    std::vector<int16_t> samples;
    float Seconds() const { return static_cast<float>(samples.size()) / kRate; }
    float Peak() const {
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return static_cast<float>(peak) / kFullScale;
    }
    float Rms(size_t from, size_t count) const {
        double sum = 0;
        for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(count)) / kFullScale);
    }
};

class SoundSetTest : public ::testing::Test {
protected:
    // Decoding needs an open mixer, not a sound card: the dummy driver serves wherever none is given.
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            openError_ = SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) openError_ = Mix_GetError();
        open_ = openError_.empty();
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
    void SetUp() override { ASSERT_TRUE(open_) << "the mixer did not open: " << openError_; }

    static inline bool open_ = false;
    static inline std::string openError_;

    static std::string PathOf(const std::string& name) {
        return std::string(SNOWFIELD_SOURCE_ASSETS) + "/Sound/" + name + ".mp3";
    }

    static bool Decode(const std::string& name, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(PathOf(name).c_str());
        if (!chunk) return false;
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        out.samples.assign(data, data + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return true;
    }
};

TEST_F(SoundSetTest, EveryEffectDecodesIsShortAndPeaksBelowClipping) {
    const auto names = EffectNames();
    EXPECT_GE(names.size(), 23u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        Decoded clip;
        ASSERT_TRUE(Decode(name, clip)) << Mix_GetError();
        EXPECT_GT(clip.Seconds(), 0.03f);
        EXPECT_LE(clip.Seconds(), 1.5f);
        EXPECT_LT(clip.Peak(), 0.98f) << "clipped";
        EXPECT_GT(clip.Peak(), 0.3f) << "too quiet";
    }
}

TEST_F(SoundSetTest, MusicTracksOpenAsMusicAndLoopWithoutASeam) {
    const size_t window = kRate / 100;  // 10 ms
    for (const auto& name : kMusic) {
        SCOPED_TRACE(name);
        Mix_Music* music = Mix_LoadMUS(PathOf(name).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        Mix_FreeMusic(music);

        Decoded loop;
        ASSERT_TRUE(Decode(name, loop)) << Mix_GetError();
        ASSERT_GT(loop.Seconds(), 8.0f);
        EXPECT_LT(loop.Peak(), 0.98f);
        const size_t n = loop.samples.size();
        const float head = loop.Rms(0, window), tail = loop.Rms(n - window, window);
        // No silence at either end (the encoder's padding would show here) and the same loudness across the seam.
        EXPECT_GT(head, 0.01f);
        EXPECT_GT(tail, 0.01f);
        EXPECT_NEAR(head, tail, 0.03f);
        const float jump = std::abs(static_cast<float>(loop.samples[0]) - loop.samples[n - 1]) / kFullScale;
        EXPECT_LT(jump, 0.05f);
    }
}

// The start of the game finds every sound it asks for.
class SoundSetBootTest : public startup_test::BootTest {};

TEST_F(SoundSetBootTest, AStartIntoTheParkFindsEverySound) {
    std::vector<std::string> missing;
    const int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel) {
        if (text.find("Sound file not found") != std::string::npos || text.find("Load audio error") != std::string::npos)
            missing.push_back(text);
    });
    Boot();
    const bool inPark = RunUntil([] { return ActiveScene() == "Game"; }, 10);
    RunFrames(45);
    eng::Log::RemoveListener(token);
    ASSERT_TRUE(inPark);
    std::string lines;
    for (const auto& line : missing) lines += line + "\n";
    EXPECT_TRUE(missing.empty()) << lines;
}

}  // namespace
