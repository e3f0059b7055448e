/*
 * Boots the game to its park scene, opens one window over it, saves the drawn picture as a PNG and
 * judges it by two pixels. The fixture installs an offscreen backend and takes the scene's window
 * manager; the test shows the window through it, runs frames, and reads the picture back from
 * disk. The colour bounds are wide, so small changes of shade pass.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/core/util/LogCapture.h"

namespace {

// Plain ints rather than bytes, so that -1 can mark a failed read.
struct Rgb {
    int r, g, b;
};

// One pixel of a PNG; {-1,-1,-1} when the file cannot be read.
Rgb PixelAt(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {-1, -1, -1};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {-1, -1, -1};
    // Rows are pitch bytes apart, which can be more than width * 4, and RGBA32 keeps the bytes in
    // r, g, b, a order whatever the endianness. x and y must lie inside the picture.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    const uint8_t* p = row + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return out;
}

// The shipped game booted headless to its park (a returning player, so no story), drawn offscreen at the default
// size, with the scene's own window manager.
class WindowScreenshotTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        SaveNewcomerTutorialsPassed();
        Boot();
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
        mgr = game::WindowMgr::instance;
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        BootTest::TearDown();
    }
    static void Frame() { eng::Engine::RunFrame(0.05f); }

    testutil::LogCapture logs;
    game::WindowMgr* mgr = nullptr;
};

TEST_F(WindowScreenshotTest, TestWindowOpenOverThePark) {
    const std::string path = (std::filesystem::temp_directory_path() / "snowfield-test-window.png").string();
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "Game");
    bool opened = false;
    mgr->ShowAsync<game::WindowBase>(game::WindowPrefabKeyEnum::testWindow, [&opened](game::WindowBase* w) {
        opened = w != nullptr;
    });
    // Ten frames of 0.05 s give the window half a simulated second to open before the picture is
    // taken.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(path));
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0);

    // The window's panel in the middle; the park around it, seen darker through the close mask.
    const Rgb panel = PixelAt(path, eng::Screen::kDefaultWidth / 2, eng::Screen::kDefaultHeight / 2 - 20);
    EXPECT_GT(panel.r, 235);
    EXPECT_GT(panel.b, 240);
    const Rgb park = PixelAt(path, 10, 10);
    // A failed read gives -1, which would pass the upper bound below.
    ASSERT_GE(park.r, 0);
    EXPECT_LT(park.b, 150) << "dimmed by the mask";
    EXPECT_GT(park.b, 40) << "but still seen";
}

}  // namespace
