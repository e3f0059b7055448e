/*
 * Boots the whole game for the order and material tests and swaps its outside services for a
 * recorder, so a test can check what was asked of them. Set-up goes from save to boot, then clock,
 * drawing, park scene and services; tear-down undoes the drawing and the clock before the base
 * class cleans up. Tests put the game into a state through the handler shortcuts, open windows
 * with Open or touch them with Tap, and run frames for the effects to show. Frames do not move the
 * wall clock; a test does that by changing its value.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/startup/OrdersServicesWiring.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/orders/RecordingOrdersServices.h"

namespace orders_test {

// The shipped game booted headless to its park (a returning player), drawn offscreen, with a wall clock the test
// moves and the recording services; windows are driven by touches through the event system.
class BootedOrdersTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // Has to precede the boot, which starts from the saved state.
        SaveFreePlayTutorialsPassed();
        Boot();
        // The source reads the member at every query, so a test moves time by assigning to it. It
        // holds this fixture's pointer, which is why TearDown resets the clock.
        eng::Clock::SetSource([this] { return static_cast<double>(now); });
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        // The scene appears some frames after the boot call returns; the ten further frames let
        // its objects start before the services are replaced.
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
        // Installed after the boot so that it takes the place of the services in use up to then.
        // It is handed a real wiring object for the scene side.
        services = std::make_shared<RecordingOrdersServices>();
        services->UseSceneOf(std::make_shared<game::OrdersServicesWiring>());
        game::OrdersServices::Set(services);
        // A fixed income of 100 keeps results that depend on income the same from run to run.
        game::OrderSystemDataHandler::Instance().SetIncomeQuery([] { return game::BigNumber(100); });
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        eng::Clock::Reset();
        BootTest::TearDown();
    }

    game::MaterialDataHandler& Materials() { return game::MaterialDataHandler::Instance(); }
    game::OrderSystemDataHandler& Orders() { return game::OrderSystemDataHandler::Instance(); }
    game::ItemDataHandler& Items() { return game::ItemDataHandler::Instance(); }
    game::GamePlayStorageModel& GamePlay() { return game::GamePlayDataHandler::Instance().Storage(); }

    // Writes the amount straight into the owned item instead of gaining it. Tests that need the
    // listeners to react invoke expChange themselves afterwards.
    void SetExp(int exp) { Items().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp); }
    void SetCoins(int coins) { Items().GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(coins); }
    void SetLanguage(game::LanguageEnum language) { game::LocalizationMgr::Instance().SetLanguage(language); }

    // Feature and zone 1 open, the first guest kind unlocked.
    void OpenZoneOne(int exp) {
        // The steps build on each other: guest and experience first, then the feature, then its
        // zone. A failed assertion here leaves this helper but not the calling test, which runs on
        // with the zone closed.
        game::GuestDataHandler::Instance().TryUnlockGuest(60000);
        SetExp(exp);
        ASSERT_TRUE(Materials().TryUnlockMaterialSystem().result);
        ASSERT_TRUE(Materials().TryUnlockMaterialZone(game::MaterialZoneIdEnum::GlacierForest).result);
    }

    // Opens a window by key and runs its Init; the window once it has opened.
    template <class T, class InitFn>
    T* Open(const std::string& key, InitFn init) {
        T* opened = nullptr;
        // Init runs inside the callback, before the 30 frames in which the window settles. A null
        // window leaves the result null and uses up the waiting limit, so callers assert on the
        // returned pointer.
        game::WindowMgr::instance->ShowAsync<T>(key, [&opened, init](T* window) {
            opened = window;
            if (window) init(*window);
        });
        RunUntil([&] { return opened != nullptr; }, 2);
        RunFrames(30);
        return opened;
    }

    // A finger down and up on the middle of the object, a frame each, as a player taps.
    void Tap(const eng::Component& target) {
        eng::Canvas* canvas = eng::Canvas::Of(target.gameObject());
        ASSERT_NE(canvas, nullptr) << target.gameObject().name();
        eng::Camera* camera = canvas->camera();
        ASSERT_NE(camera, nullptr);
        // The touch lands on the transform's position, which is the middle for a centred pivot, as
        // seen by the camera of the target's own canvas.
        eng::Vector3 screen = camera->WorldToScreenPoint(target.transform().position());
        eng::Input::PressTouch(1, {screen.x, screen.y});
        // Press and release need separate frames for the event system to see both; the two frames
        // afterwards let the click take effect.
        RunFrames(1);
        eng::Input::ReleaseTouch(1, {screen.x, screen.y});
        RunFrames(2);
    }

    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (game::GameToast* toast : eng::GameObject::FindObjectsOfType<game::GameToast>())
            if (toast->contextText) texts.push_back(toast->contextText->text);
        return texts;
    }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }

    // Saves the frame under the temporary folder; the path.
    std::string Screenshot(const std::string& name) {
        // Draws the latest state before saving. A second call with the same name replaces the
        // earlier picture, and a failed save marks the test as failed but still returns the path.
        RunFrames(2);
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "snowfield-orders";
        std::filesystem::create_directories(dir);
        std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(path));
        return path;
    }

    // Wall clock in seconds, so adding 60 is one minute; gathering times are measured against it.
    int64_t now = 1710072000;  // 2024-03-10 12:00 UTC
    // Shared with the installed services, which lets a test read the recorded calls and steer the
    // recorder while the game uses it.
    std::shared_ptr<RecordingOrdersServices> services;
};

}  // namespace orders_test
