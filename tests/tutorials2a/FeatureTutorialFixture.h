/*
 * Gives the feature tutorial tests a booted game, a recorder of timed step events, and helpers
 * that read the overlay and tap like a player. BootWith comes first: it writes the save, boots,
 * waits for the scene and installs the recorder. A test that wants its tutorial to start then
 * calls ReachExpFrom and goes on by waiting for a word and tapping. The language parameter decides
 * the save's language and is part of the picture names.
 */
#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "support/UiTap.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace tutorials2a_test {

// Step events with the simulated time each came at.
class TimedReports : public tutorial_test::RecordingReports {
public:
    // Runs parallel to the base's events: times[i] belongs to events[i]. Both overrides call the
    // base first and then add one time, which relies on the base adding one event per call.
    std::vector<double> times;
    void LogTutorialEvent(const std::string& name) override {
        RecordingReports::LogTutorialEvent(name);
        times.push_back(eng::Time::time);
    }
    void DebugTag(int i) override {
        RecordingReports::DebugTag(i);
        times.push_back(eng::Time::time);
    }
    double TimeOf(const std::string& name) const {
        // The first event of that name counts. -1 means it has not come yet, so a caller can wait
        // for a value above 0.
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == name) return times[i];
        return -1;
    }
};

using tutorial_test::Language;

// The shipped game booted on a save whose earlier tutorials are passed, drawn offscreen when asked, with the
// tutorials' reports recorded. The feature tutorial under test is then brought on by experience, as in play.
class FeatureTutorialTest : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    // Every tutorial that an experience of up to 150 would offer besides the material and order ones.
    static std::vector<std::string> EarlierTutorials() {
        return {"Newer1",      "Newer2",   "Newer3",  "Newer4",    "badBehaviour",
                "skiLowBeltLineUp", "evaluation", "hotSell", "schoolBus"};
    }

    void TearDown() override {
        // Prints at most the last 60 lines: with 75 logged it starts at index 15. The size is
        // compared before subtracting because a size_t would wrap round below zero.
        if (HasFailure())
            for (size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
                std::printf("log: %s\n", lines[i].c_str());
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    void BootWith(const std::vector<std::string>& passed, bool draw) {
        SavePassed(passed, GetParam().language);
        Boot();
        if (draw) {
            eng::Screen::SetSize(750, 1334);
            auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
            ASSERT_NE(backend, nullptr);
            eng::Graphics::Install(std::move(backend));
        }
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        Seconds(1);
        // Installed after the boot, so reports made on the way there are not in the list.
        reports = std::make_shared<TimedReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    // Experience set to `exp` without a word to anyone, then one more point earned as in play.
    static void ReachExpFrom(int exp) {
        auto& items = game::ItemDataHandler::Instance();
        items.GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp);
        // From 139 this makes 140, so a threshold at 140 is crossed by this one gain.
        items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1));
    }

    static double Amount(int itemId) {
        return game::ItemDataHandler::Instance().GetOwnItemByItemId(itemId).num.GetDoubleValue();
    }
    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static bool WordShown() { return Overlay().wordContainer.Get()->activeSelf(); }
    // A hidden word reads as empty, so text left over from an earlier step cannot satisfy
    // WaitForWord.
    static std::string Word() { return WordShown() ? Overlay().wordText.Get()->text : ""; }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
    static bool FingerShown() { return Overlay().finger.Get()->activeSelf(); }
    static bool Running() { return game::TutorialMgr::instance->isInHardTutorial; }

    bool WaitForWord(const std::string& key, double seconds) {
        const std::string text = Text(key);
        return RunUntil([&] { return Word() == text; }, seconds);
    }

    void TapScreen(eng::Vector2 at) {
        eng::Input::PressTouch(0, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, at);
        RunFrames(2);
    }
    // Half of 750 x 1334, the size BootWith sets when drawing.
    void TapScreenCentre() { TapScreen({375, 667}); }
    void TapOn(eng::GameObject& element) { testutil::Tap(element, "", [this] { RunFrames(1); }); }
    // A tap on a park object where the camera shows it.
    void TapInPark(eng::Vector3 worldPos) {
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint(worldPos);
        TapScreen({screen.x, screen.y});
    }

    void Picture(const std::string& tutorial, const std::string& step) {
        // Without a backend there is nothing to save, so a test can call this at its steps whether
        // or not it asked for drawing.
        if (!eng::Graphics::Backend()) return;
        RunFrames(2);
        std::filesystem::path dir = std::filesystem::temp_directory_path() / "snowfield-tutorial";
        std::filesystem::create_directories(dir);
        // Gives names such as material-en-button.png; the language in them keeps the runs from
        // overwriting each other's pictures.
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(
            (dir / (tutorial + "-" + std::string(GetParam().name) + "-" + step + ".png")).string()));
    }

    // Null until BootWith has finished; the same recorder is then shared with TutorialSeams.
    std::shared_ptr<TimedReports> reports;
};

// gtest appends this to the test's name, so it must be unique within the suite and hold only
// letters, digits or underscores. Inline because several sources include this header.
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) { return info.param.name; }

}  // namespace tutorials2a_test
