/*
 * Loads a demo scene from the fixtures and checks it at two levels. One test installs a recording
 * backend and compares loaded assets, draw order and drawn texts; the other renders offscreen,
 * saves a screenshot and looks at its pixels. Both go through LoadDemo, which needs the asset root
 * and the engine types set up by the fixture, and both install their backend before loading, so
 * the first frame already draws into it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/util/LogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"

namespace {

using eng::GameObject;

// Records the texts drawn and how many pieces of geometry were drawn.
class TextRecorder : public eng::RenderBackend {
public:
    // Both targets belong to the test. The recorder itself is handed over to Graphics, so the test
    // reads the results through its own variables.
    std::vector<std::string>* texts;
    int* geometry;
    TextRecorder(std::vector<std::string>* t, int* g) : texts(t), geometry(g) {}
    void BeginFrame(eng::Color) override {}
    void EndFrame() override {}
    void DrawGeometry(const eng::Texture*, const eng::Vertex*, int, const int*, int) override { ++*geometry; }
    void DrawText(const std::string& text, int, const eng::Vertex (&)[4]) override { texts->push_back(text); }
    eng::Vector2 MeasureText(const std::string& s, int size) override { return ApproximateTextSize(s, size); }
    void SetClipRect(const std::optional<eng::PixelRect>&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

// The demo scene: two skeleton placeholders, a clip-driven coin and a particle burst.
class AnimDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        // A fixed seed keeps the engine's random values the same from run to run.
        options.seed = 1;
        eng::Engine::Init(options);
        eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/anim");
        eng::RegisterEngineTypes();
    }
    void TearDown() override {
        // The backend is taken out while the engine is still up.
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
    }
    void LoadDemo() {
        eng::SceneFile::Register("AnimDemo", "Scenes/AnimDemo.scene");
        eng::SceneManager::LoadScene("AnimDemo");
        // One frame is run before the objects are looked up and the coin's animation is started.
        Frames(1);
        ASSERT_TRUE(GameObject::Find("Coin"));
        ASSERT_TRUE(GameObject::Find("Coin")->GetComponent<eng::Animator>()->Play("bounce"));
    }
    static void Frames(int count) {
        // Every frame advances by the same fixed step, so animation and particles do not depend on
        // how fast the machine is.
        for (int i = 0; i < count; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }
    // Drawable and Component are separate bases of one object, so the cast has to go across at run
    // time. It holds for drawables that are components, as the scene's are; another kind would
    // give a null pointer.
    static std::string NameOf(const eng::Drawable* drawable) {
        return dynamic_cast<const eng::Component*>(drawable)->gameObject().name();
    }
};

TEST_F(AnimDrawTest, SceneFieldsLoadTheirAssetsAndEveryRendererSortsByItsLayerAndOrder) {
    // Set up before the scene loads, so that errors logged while loading are counted.
    testutil::LogCapture log;
    std::vector<std::string> texts;
    int geometry = 0;
    eng::Graphics::Install(std::make_unique<TextRecorder>(&texts, &geometry));
    LoadDemo();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);

    auto* red = GameObject::Find("SkierRed")->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(red->skeletonData());
    EXPECT_EQ(red->skeletonData()->name, "Skier");
    EXPECT_EQ(red->skeleton()->skinName(), "red");
    auto* coin = GameObject::Find("Coin");
    EXPECT_EQ(coin->GetComponent<eng::Animator>()->states.at(0).clip->name, "coin_bounce");
    auto* sound = coin->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(sound->clip());
    EXPECT_EQ(sound->clip()->name, "pop");
    EXPECT_FLOAT_EQ(sound->volume(), 0.5f);

    // The frame run by LoadDemo has already recorded texts; clearing them leaves exactly one frame
    // to compare.
    texts.clear();
    Frames(1);
    EXPECT_EQ(GameObject::Find("Burst")->GetComponent<eng::ParticleSystem>()->particles().size(), 48u);
    std::vector<std::string> order;
    for (const auto& entry : eng::Graphics::LastDrawList().Entries()) order.push_back(NameOf(entry.drawable));
    // Entries run from back to front. The texts below follow the same order, with none from the
    // burst.
    EXPECT_EQ(order, (std::vector<std::string>{"Coin", "SkierRed", "SkierGreen", "Burst"}));
    // Each figure carries its animation's name; the coin shows the sprite its clip keyed.
    EXPECT_EQ(texts, (std::vector<std::string>{"coin_up", "walk1", "wave"}));
    // The count is not cleared with the texts, so it covers the loading frame as well as this one.
    EXPECT_GT(geometry, 8);

    // A skeleton lifted above the burst draws after it.
    red->sortingLayerName = "Top";
    // LastDrawList describes the last frame drawn, so the new layer shows only after another
    // frame.
    Frames(1);
    EXPECT_EQ(NameOf(eng::Graphics::LastDrawList().Entries().back().drawable), "SkierRed");
}

TEST_F(AnimDrawTest, OffscreenScreenshotShowsTheTintedFiguresAndTheBurst) {
    constexpr int kWidth = 480, kHeight = 360;
    // The screen must match the backend's size, or the camera's screen points would not fall on
    // the matching image pixels.
    eng::Screen::SetSize(kWidth, kHeight);
    auto backend = eng::SdlBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(backend);
    eng::Graphics::Install(std::move(backend));
    LoadDemo();
    Frames(20);
    const std::string path = (std::filesystem::temp_directory_path() / "snowfield_anim_demo.png").string();
    // A picture left by an earlier run could otherwise pass for the new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(path));

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_TRUE(shot);
    // RGBA32 means red, green, blue, alpha in byte order on any machine, which the reads at
    // offsets 0, 1 and 2 rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    ASSERT_TRUE(rgba);
    auto pixel = [&](eng::Vector3 world) {
        eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and image rows count down from the top, so screen y 0
        // is row 359. Rows are then stepped by pitch, which may be more than width x 4.
        int x = static_cast<int>(screen.x), y = kHeight - 1 - static_cast<int>(screen.y);
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return eng::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
    };
    // Every fourth pixel each way gives 120 x 90 samples. An empty picture would hold a single
    // colour and fail the count below.
    std::set<Uint32> colours;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4)
            colours.insert(
                *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4));
    // The bodies, 0.52 of the figure's 1.6 height above the feet, in their skins' colours.
    eng::Color red = pixel({-1.3f, -1.2f + 0.83f, 0}), green = pixel({1.3f, -1.2f + 0.83f, 0});
    // Freed only here, because the pixel lambda reads from this surface.
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 8u);
    // The channels are compared with each other rather than with exact values, so the test asks
    // for a clear tint and not for one precise shade.
    EXPECT_GT(red.r, red.g + 0.3f);
    EXPECT_GT(green.g, green.r + 0.2f);
}

}  // namespace
