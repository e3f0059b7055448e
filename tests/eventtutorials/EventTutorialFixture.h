#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/tutorial/TutorialKeyEnum.h"
#include "game/tutorial/TutorialMgr.h"
#include "support/UiTap.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace eventtutorials_test {

using tutorial_test::Language;

// The shipped game booted headless on a save whose experience sits just below a feature's tutorial, with every
// other tutorial passed, drawn offscreen at 750 x 1334 and driven by touches. Pictures go to
// <temp>/snowfield-tutorial/<name>-<lang>.png.
class EventTutorialTest : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        eng::Log::RemoveListener(logToken_);
        eng::Graphics::SetHoldFrames(false);
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    // Every tutorial key but `key`.
    static std::vector<std::string> AllPassedBut(const std::string& key) {
        std::vector<std::string> keys;
        for (const char* k : game::TutorialKeyEnum::all)
            if (key != k) keys.emplace_back(k);
        return keys;
    }

    // Boots to the park with `key` the only tutorial not passed and the experience at `exp`, as a save after its
    // first start (whose unlocks already paid their experience); the tutorials' reports are recorded from then on.
    // `beforeTheRun` runs just before the boot of the tested run (to change what that run loads).
    void BootBefore(const std::string& key, int exp, const std::function<void()>& beforeTheRun = {}) {
        SavePassed(AllPassedBut(key), GetParam().language);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
        game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp);
        game::MainDataHandler::SaveLocalData();
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        RegisterTypes();
        lines.clear();
        logToken_ = eng::Log::AddListener(
            [this](const std::string& text, const std::string&, eng::LogLevel) { lines.push_back(text); });
        if (beforeTheRun) beforeTheRun();

        Boot();
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        // Only the pictures asked for are drawn.
        eng::Graphics::SetHoldFrames(true);
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        Seconds(1);
        ASSERT_NEAR(ItemNum(game::BigNumItemData::EXP), exp, 1e-9);
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    static void GainExp(int exp) {
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetExp(game::BigNumber(exp)));
    }
    static double ItemNum(int itemId) {
        return game::ItemDataHandler::Instance().GetItemNum(itemId).GetDoubleValue();
    }

    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static bool WordShown() { return Overlay().wordContainer.Get()->activeSelf(); }
    static std::string Word() { return WordShown() ? Overlay().wordText.Get()->text : ""; }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
    static bool FingerShown() { return Overlay().finger.Get()->activeSelf(); }
    static bool Running() { return game::TutorialMgr::instance->isInHardTutorial; }

    // Frames until the word box shows `word`, at most `seconds`.
    bool WaitForWord(const std::string& word, double seconds = 10) {
        return RunUntil([&] { return Word() == word; }, seconds);
    }

    void TapScreen(eng::Vector2 at = {375, 667}) {
        eng::Input::PressTouch(0, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, at);
        RunFrames(2);
    }
    void TapOn(eng::GameObject& element) { testutil::Tap(element, "", [this] { RunFrames(1); }); }
    // Where a world point shows on the screen now (pixels).
    static eng::Vector2 OnScreen(eng::Vector3 world) {
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A tap on the park at a world point, as the camera shows it now.
    void TapWorld(eng::Vector3 world) { TapScreen(OnScreen(world)); }

    void Picture(const std::string& name) {
        RunFrames(2);
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "snowfield-tutorial";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(
            eng::Graphics::SaveScreenshot((dir / (name + "-" + std::string(GetParam().name) + ".png")).string()));
    }

    // The open window of that type, or null.
    template <class W>
    static W* Showing() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;

private:
    int logToken_ = 0;
};

inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) { return info.param.name; }

#define EVENT_TUTORIAL_LANGUAGES(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Languages, Suite,                                                            \
                             ::testing::Values(Language{game::LanguageEnum::en, "en"},                   \
                                               Language{game::LanguageEnum::cn, "cn"}),                  \
                             LanguageName)

}  // namespace eventtutorials_test
