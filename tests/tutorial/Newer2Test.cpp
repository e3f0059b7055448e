#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "support/UiTap.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

using tutorial_test::Language;

// "Newer2" as the shipped game runs it after "Newer1": started by the start-up chain on the real main page, upgrade
// window, zone unlock, congratulation window, scripted guest and belt line, driven by taps. Pictures:
// <temp>/snowfield-tutorial/newer2-<lang>-<step>.png.
class Newer2Test : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    // After "Newer1": the player holds the 9.6 coins of the first guest's ticket and rental.
    void BootAfterNewer1(bool draw) {
        SavePassed({"Newer1"}, GetParam().language);
        Boot();
        if (draw) {
            eng::Screen::SetSize(750, 1334);
            auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
            ASSERT_NE(backend, nullptr);
            eng::Graphics::Install(std::move(backend));
        }
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        Seconds(1);
        game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(9.6);
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    static double Coins() {
        return game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num.GetDoubleValue();
    }
    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static std::string Word() {
        auto* box = Overlay().wordContainer.Get();
        return box->activeSelf() ? Overlay().wordText.Get()->text : "";
    }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
    static bool SlopeOpen() { return game::ZoneDataHandler::Instance().IsZoneUnlock(game::parkObjIdEnum::SkiLowZone); }
    static bool Spawning() { return game::GuestGenMgr::instance->_canGenGuest; }
    // The guest the tutorial made, on its 502 step or past it.
    static game::Guest* ScriptedGuest() {
        for (game::Guest* g : game::GuestGenMgr::instance->GetAllGuestInScene())
            if (g->guestBehaviourMainCtrl && g->guestData.guestEventList.size() > 0 &&
                g->guestData.guestEventList.front() == game::GuestBehaviorEnum::Tutorial2)
                return g;
        return nullptr;
    }
    static game::GuestBehaviorEnum Step(game::Guest& guest) { return guest.guestBehaviourMainCtrl->curBehaviour; }
    static std::string Layer(game::Guest& guest) { return guest.frontSke.Get()->sortingLayerName; }
    void TapOn(eng::GameObject& element) { testutil::Tap(element, "", [this] { RunFrames(1); }); }
    template <class W>
    static W* Showing() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }
    eng::GameObject& Lifted() {
        eng::Transform& container = Overlay().fixSortingOrderUIContainer.Get()->transform();
        EXPECT_EQ(container.childCount(), 1u);
        return container.GetChild(0)->gameObject();
    }
    void Picture(const std::string& step) {
        if (!eng::Graphics::Backend()) return;
        RunFrames(2);
        fs::path dir = fs::temp_directory_path() / "snowfield-tutorial";
        fs::create_directories(dir);
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(
            (dir / ("newer2-" + std::string(GetParam().name) + "-" + step + ".png")).string()));
    }

    // Taps on through the lifted buttons until `word` shows, closes the upgrade window and checks the chain.
    void CloseTheWindowAtWord(const std::string& word) {
        BootAfterNewer1(false);
        game::Guest* guest = ScriptedGuest();
        ASSERT_NE(guest, nullptr);
        for (int step = 0; step < 2 && Word() != Text(word); ++step) {
            TapOn(Lifted());
            Seconds(1);
        }
        ASSERT_EQ(Word(), Text(word));
        const eng::Ref<eng::GameObject> button(&Lifted());
        game::UpgradeWindow* window = Showing<game::UpgradeWindow>();
        ASSERT_NE(window, nullptr);

        window->CloseWindow();
        Seconds(1);
        EXPECT_EQ(button.Get(), nullptr) << "the lifted button went with its window";
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        EXPECT_FALSE(SlopeOpen());
        EXPECT_NEAR(Coins(), 39.6, 1e-6);
        EXPECT_NE(Step(*guest), game::GuestBehaviorEnum::Tutorial2);
        EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2"}));
        EXPECT_EQ(Word(), Text("tutorialNewer_word9"));
        EXPECT_EQ(reports->sdk, (Strings{"complete 2 Newer2", "start"}));
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;
};

TEST_P(Newer2Test, TheGiftOpensTheSlopeAndTheChainGoesOnWhenTheLastWindowHasClosed) {
    BootAfterNewer1(true);
    // The chain started it at boot: one scripted guest at the head of the first belt's line, spawning off.
    EXPECT_TRUE(Logged("第一步"));
    EXPECT_FALSE(Spawning());
    game::Guest* guest = ScriptedGuest();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(Step(*guest), game::GuestBehaviorEnum::Tutorial2);
    const eng::Vector3 head = game::SkiLowZoneMgr::instance->GetQueueFirstPointForTutorial();
    EXPECT_NEAR(guest->GetPosition().x, head.x + 0.01f, 1e-3);
    EXPECT_NEAR(guest->GetPosition().y, head.y + 0.01f, 1e-3);
    EXPECT_EQ(Layer(*guest), "GameSceneTop");
    EXPECT_EQ(Word(), Text("tutorialNewer_word6"));
    Picture("word6");
    TapOn(Lifted());
    Seconds(1);

    ASSERT_NE(Showing<game::UpgradeWindow>(), nullptr);
    EXPECT_EQ(Word(), Text("tutorialNewer_word7"));
    Picture("word7");
    TapOn(Lifted());
    Seconds(0.5f);
    EXPECT_NEAR(Coins(), 39.6, 1e-6);
    EXPECT_EQ(Word(), Text("tutorialNewer_word8"));
    Picture("word8");
    TapOn(Lifted());
    EXPECT_TRUE(SlopeOpen());
    EXPECT_NEAR(Coins(), 39.6 - 30, 1e-6);
    ASSERT_TRUE(RunUntil([] { return Showing<game::CongratulateUnlockZoneWindow>() != nullptr; }, 10));
    Seconds(1);
    // Its 502 step is over: the guest's visit goes on.
    EXPECT_NE(Step(*guest), game::GuestBehaviorEnum::Tutorial2);
    Picture("congratulation");

    // Every counted window closes, one by one; the tutorial waits for the last.
    game::WindowMgr& windows = *game::WindowMgr::instance;
    while (windows.GetCurShowingWindowNum() > 0) {
        ASSERT_TRUE(Passed() == Strings{"Newer1"});
        eng::GameObject* top = windows.showingWindowList.back().Get();
        ASSERT_NE(top, nullptr);
        top->GetComponent<game::WindowBase>()->CloseWindow();
        Seconds(1);
    }
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2"}));
    EXPECT_EQ(reports->events, (Strings{"TutorialNewer6", "TutorialNewer7", "TutorialNewer8", "TutorialNewer9"}));
    EXPECT_TRUE(Logged("第二段教程结束"));
    // "Newer3", next in the chain, keeps spawning off.
    EXPECT_FALSE(Spawning());
    EXPECT_EQ(Word(), Text("tutorialNewer_word9"));
    EXPECT_EQ(reports->sdk, (Strings{"complete 2 Newer2", "start"}));
}

TEST_P(Newer2Test, WithTheSlopeOpenAlreadyTheGiftComesTheWindowClosesAndTheGuestLinesUp) {
    BootAfterNewer1(false);
    game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(30);
    ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(game::parkObjIdEnum::SkiLowZone).result);
    Seconds(3);
    while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) {
        game::WindowMgr::instance->showingWindowList.back().Get()->GetComponent<game::WindowBase>()->CloseWindow();
        Seconds(1);
    }
    game::Guest* guest = ScriptedGuest();
    ASSERT_NE(guest, nullptr);
    TapOn(Lifted());
    Seconds(1);
    TapOn(Lifted());
    Seconds(1);
    EXPECT_NEAR(Coins(), 30, 1e-6);
    EXPECT_TRUE(Logged("初级雪道已经解锁，直接跳过"));
    EXPECT_EQ(Showing<game::UpgradeWindow>(), nullptr);
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2"}));
    EXPECT_NE(Step(*guest), game::GuestBehaviorEnum::Tutorial2);
    EXPECT_FALSE(Spawning());
    EXPECT_EQ(Word(), Text("tutorialNewer_word9"));
}

// The upgrade window goes some other way while the tutorial holds one of its buttons above the mask: the button goes
// with the window, and the tutorial goes on as it does without the window's parts: the gift once, the guest lines
// up, the slope stays shut and the chain goes on.
TEST_P(Newer2Test, AnUpgradeWindowClosedUnderTheLiftedZoneTabLetsTheChainGoOn) {
    CloseTheWindowAtWord("tutorialNewer_word7");
}

TEST_P(Newer2Test, AnUpgradeWindowClosedUnderTheLiftedUnlockLetsTheChainGoOn) {
    CloseTheWindowAtWord("tutorialNewer_word8");
}

TEST_P(Newer2Test, TheGuestsLayersAreResetEveryThirtySecondsUntilTheGuestIsRemoved) {
    BootAfterNewer1(false);
    game::Guest* guest = ScriptedGuest();
    ASSERT_NE(guest, nullptr);
    game::EventMgr::Instance().designerZoneUnlock.Invoke(game::parkObjIdEnum::SkiLowZone);
    Seconds(30.5f);
    EXPECT_EQ(Layer(*guest), "Game");
    guest->SetSortingOrderLayer("GameSceneTop");
    Seconds(30);
    EXPECT_EQ(Layer(*guest), "Game");
    // Once removed the pooled object is another guest's: its layers are left alone.
    guest->RemoveGuestImmediately();
    guest->SetSortingOrderLayer("GameSceneTop");
    Seconds(61);
    EXPECT_EQ(Layer(*guest), "GameSceneTop");
}

INSTANTIATE_TEST_SUITE_P(Languages, Newer2Test,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"},
                                           Language{game::LanguageEnum::cn, "cn"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
