#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "game/core/events/EventMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/tutorial/FakeTutorial.h"

namespace tutorial_test {

// A language the tutorial tests run in, and its name in picture files.
struct Language {
    game::LanguageEnum language;
    const char* name;
};

// The shipped game booted headless with a chosen list of passed tutorials; the tutorial keys named by the test run
// as fakes. `lines` collects the log.
class TutorialBootTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        logToken_ = eng::Log::AddListener(
            [this](const std::string& text, const std::string&, eng::LogLevel) { lines.push_back(text); });
    }
    void TearDown() override {
        eng::Log::RemoveListener(logToken_);
        BootTest::TearDown();
    }

    // The save the next boot finds: the passed keys and, when given, the player's language.
    void SavePassed(const std::vector<std::string>& keys, std::optional<game::LanguageEnum> language = {}) {
        game::FileUtil::SetPersistentDataPath(dataDir_);
        auto& tutorials = game::TutorialDataHandler::Instance();
        tutorials.storage.passedTutorialKeyList = keys;
        tutorials.SaveLocalData();
        if (language) game::UserDataHandler::Instance().SetCurLanguage(*language);
        eng::Registry::ResetAll();
        RegisterTypes();
        eng::Log::RemoveListener(logToken_);
        logToken_ = eng::Log::AddListener(
            [this](const std::string& text, const std::string&, eng::LogLevel) { lines.push_back(text); });
    }

    void BootToPark() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
        ASSERT_NE(game::TutorialMgr::instance, nullptr);
    }

    void Seconds(float seconds) { RunUntil([] { return false; }, seconds); }

    // A player's tap at a screen point (pixels, origin bottom-left): down in one frame, up in the next.
    void TapAt(eng::Vector2 screen) {
        eng::Input::PressTouch(0, screen);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, screen);
        RunFrames(2);
    }
    void TapScreenCentre() { TapAt({375, 667}); }

    bool Logged(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    static const std::vector<std::string>& Passed() {
        return game::TutorialDataHandler::Instance().storage.passedTutorialKeyList;
    }

    std::vector<std::string> lines;

private:
    int logToken_ = 0;
};

}  // namespace tutorial_test
