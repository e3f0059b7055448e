#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/WindowMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "support/UiTap.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/events2/BubbleEventsTestSupport.h"

namespace events2_test {

// The shipped game booted headless to its park as a returning player with 150 experience, drawn offscreen, with a
// wall clock the test moves; windows and scene objects are driven by touches.
class BootedEventsTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        SaveFreePlayTutorialsPassed();
        SaveExp(150);
        BeforeBoot();
        Boot();
        eng::Clock::SetSource([this] { return static_cast<double>(now); });
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        // Only the pictures asked for are drawn.
        eng::Graphics::SetHoldFrames(true);
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(3);
    }
    void TearDown() override {
        eng::Graphics::SetHoldFrames(false);
        eng::Graphics::Install(nullptr);
        eng::Clock::Reset();
        BootTest::TearDown();
    }

    // Runs after the save is written, before the boot (what the start-up loads ahead is read after it).
    virtual void BeforeBoot() {}
    void SaveExp(int exp) {
        game::FileUtil::SetPersistentDataPath(dataDir_);
        auto& items = game::ItemDataHandler::Instance();
        items.LoadLocalData();
        items.GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp);
        items.SaveLocalData();
        eng::Registry::ResetAll();
        RegisterTypes();
    }
    // The recording services in place of the real ones.
    void Record() {
        services = std::make_shared<RecordingBubbleServices>();
        game::BubbleEventServices::Set(services);
    }
    void Seconds(float seconds) { RunUntil([] { return false; }, seconds); }
    void Frame() { RunFrames(1); }
    bool TapUi(eng::GameObject& root, const std::string& path) {
        return testutil::Tap(root, path, [this] { Frame(); });
    }
    // A tap on the park at a world point.
    void TapWorld(eng::Vector3 world) {
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
        eng::Input::PressTouch(0, {screen.x, screen.y});
        Frame();
        eng::Input::ReleaseTouch(0, {screen.x, screen.y});
        Frame();
        Frame();
    }
    void LookAt(eng::Vector3 world) {
        eng::Camera* camera = eng::Camera::main();
        camera->transform().SetPosition({world.x, world.y, -10});
        Frame();
    }
    void Shot(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / ("snowfield-events2-" + name + ".png");
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(path.string())) << path;
    }
    void SetLanguage(game::LanguageEnum language) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        Frame();
    }
    // The window of that type on screen, or null.
    template <class T>
    T* Window() {
        eng::Transform* layer = game::WindowMgr::instance ? &game::WindowMgr::instance->transform() : nullptr;
        return layer ? layer->gameObject().GetComponentInChildren<T>() : nullptr;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        eng::Transform* layer = game::WindowMgr::instance->layer2.Get();
        for (size_t i = 0; layer && i < layer->childCount(); ++i)
            if (auto* toast = layer->GetChild(i)->gameObject().GetComponent<game::GameToast>())
                if (auto* text = toast->contextText.Get()) texts.push_back(text->text);
        return texts;
    }

    int64_t now = state_test::Utc(2024, 3, 10, 12);
    std::shared_ptr<RecordingBubbleServices> services;
};

}  // namespace events2_test
