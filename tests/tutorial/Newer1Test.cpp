#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/tutorial/Tutorial1.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

using tutorial_test::Language;

// "Newer1" as a new player will meet it: a fresh save, the shipped scenes, the intro story left to end by itself, then
// the scripted guest's visit on the real ticket office, rental, changing rooms and beginner slope, each text
// dismissed by a tap on the screen. Pictures: <temp>/snowfield-tutorial/newer1-<lang>-<step>.png.
class Newer1Test : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    void BootFresh() {
        SavePassed({}, GetParam().language);
        Boot();
        eng::Screen::SetSize(750, 1334);
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static std::string Word() {
        auto* box = Overlay().wordContainer.Get();
        return box->activeSelf() ? Overlay().wordText.Get()->text : "";
    }
    static std::string Text(int n) { return game::LocalizationMgr::GetText("tutorialNewer_word" + std::to_string(n)); }
    bool WaitForWord(int n, float seconds) {
        const std::string text = Text(n);
        return RunUntil([&] { return Word() == text; }, seconds);
    }
    static double Coins() {
        return game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num.GetDoubleValue();
    }
    static size_t GuestCount() { return game::GuestGenMgr::instance->GetAllGuestInScene().size(); }
    void TapScreenCentre() {
        eng::Input::PressTouch(0, {375, 667});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {375, 667});
        RunFrames(2);
    }
    // Drawn only for its pictures: the visit takes a minute of game time.
    void Picture(const std::string& step) {
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        RunFrames(2);
        fs::path dir = fs::temp_directory_path() / "snowfield-tutorial";
        fs::create_directories(dir);
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(
            (dir / ("newer1-" + std::string(GetParam().name) + "-" + step + ".png")).string()));
        eng::Graphics::Install(nullptr);
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;
};

TEST_P(Newer1Test, TheScriptedGuestsVisitIsPaidLikeARealOneAndTheChainGoesOnToNewer2) {
    BootFresh();
    ASSERT_TRUE(WaitForWord(1, 10));
    EXPECT_FALSE(game::GuestGenMgr::instance->_canGenGuest);
    ASSERT_EQ(GuestCount(), 1u);
    game::Guest* guest = game::GuestGenMgr::instance->GetAllGuestInScene().front();
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, game::GuestBehaviorEnum::Tutorial1);
    // The story lies above the tutorial until it ends by itself.
    Seconds(45);
    EXPECT_EQ(Word(), Text(1));
    EXPECT_TRUE(Passed().empty());
    Picture("word1");
    const double coinsBefore = Coins();

    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(2, 30));
    Picture("word2");
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(3, 30));
    Picture("word3");
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(4, 30));
    Picture("word4");
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(5, 30));
    // The guest waits at the head of the first belt's line, alone in the park.
    const eng::Vector3 head = game::SkiLowZoneMgr::instance->GetQueueFirstPointForTutorial();
    EXPECT_NEAR(guest->GetPosition().x, head.x, 1e-3);
    EXPECT_NEAR(guest->GetPosition().y, head.y, 1e-3);
    EXPECT_EQ(GuestCount(), 1u);
    Picture("word5");
    TapScreenCentre();

    EXPECT_EQ(Passed(), Strings{"Newer1"});
    EXPECT_TRUE(Logged("完成啦"));
    EXPECT_NEAR(Coins() - coinsBefore, 9.6, 1e-6);
    EXPECT_EQ(reports->events,
              (Strings{"TutorialNewer1", "TutorialNewer2", "TutorialNewer3", "TutorialNewer4", "TutorialNewer5"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 1 Newer1", "start"}));
    // "Newer2" follows at once, with its own guest; the first one has left.
    EXPECT_EQ(Word(), Text(6));
    EXPECT_FALSE(game::GuestGenMgr::instance->_canGenGuest);
    ASSERT_EQ(GuestCount(), 1u);
    EXPECT_EQ(game::GuestGenMgr::instance->GetAllGuestInScene().front()->guestBehaviourMainCtrl->curBehaviour,
              game::GuestBehaviorEnum::Tutorial2);
}

INSTANTIATE_TEST_SUITE_P(Languages, Newer1Test,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"},
                                           Language{game::LanguageEnum::cn, "cn"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
