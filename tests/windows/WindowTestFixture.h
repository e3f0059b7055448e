#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/AppControl.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/WindowMgr.h"
#include "game/startup/GameScene.h"
#include "support/UiTap.h"
#include "tests/core/startup/BootFixture.h"

namespace windows_test {

// The shipped game booted headless to its park as a returning player; windows open through the scene's window
// manager and are driven by taps.
class WindowTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        SaveFreePlayTutorialsPassed();
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
        ASSERT_NE(game::WindowMgr::instance, nullptr);
        eng::AppControl::ClearQuitRequest();
    }

    // Opens the window of `key` the way the game's openers do, and lets its opening play.
    template <class T>
    T* Open(const std::string& key) {
        T* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<T>(key, [&opened](T* window) { opened = window; });
        Seconds(0.6f);
        return opened;
    }

    void Seconds(float seconds) { RunUntil([] { return false; }, seconds); }

    // A tap on the element at `path` below the window's object, delivered by the next frames.
    bool TapOn(eng::Component& window, const std::string& path) {
        return testutil::Tap(window.gameObject(), path, [this] { RunFrames(1); });
    }

    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        eng::Transform* layer = game::WindowMgr::instance->layer2.Get();
        for (size_t i = 0; layer && i < layer->childCount(); ++i)
            if (auto* toast = layer->GetChild(i)->gameObject().GetComponent<game::GameToast>())
                if (auto* text = toast->contextText.Get()) texts.push_back(text->text);
        return texts;
    }
};

}  // namespace windows_test
