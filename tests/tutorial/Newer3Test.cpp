/*
 * Runs one tutorial on a booted game by simulated taps and checks the overlay, the coins, the save
 * and the reports. Each test writes a save with the earlier tutorials passed, boots on it, brings
 * the park to the state the step expects and only then installs the report recorder. From there
 * the overlay's word, finger and lifted elements tell which stage the step has reached. The last
 * two tests take the same path with one window template missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/GameUI.h"
#include "game/ui/Plot.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"
#include "support/UiTap.h"
#include "game/guests/GuestGenMgr.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/MissingAssets.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

using tutorial_test::Language;

// "Newer3" as the shipped game runs it after "Newer2": started by the start-up chain on the real main page, upgrade
// window and detail window, driven by taps. Pictures of every step go to
// <temp>/snowfield-tutorial/newer3-<lang>-<step>.png.
class Newer3Test : public tutorial_test::TutorialBootTest, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        TutorialBootTest::TearDown();
    }

    // After "Newer2": the beginner slope open, the belt still to buy.
    void BootAfterNewer2(bool draw) {
        // Saving comes before booting because it resets the registry after writing to disk: the
        // boot then reads the passed keys back as a real start would.
        SavePassed({"Newer1", "Newer2"}, GetParam().language);
        Boot();
        if (draw) {
            // Half of 750 by 1334 is (375, 667), the fixed point that TapScreenCentre taps, so
            // size and point have to change together.
            eng::Screen::SetSize(750, 1334);
            auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
            ASSERT_NE(backend, nullptr);
            eng::Graphics::Install(std::move(backend));
        }
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        Seconds(1);
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(30)));
        ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(game::parkObjIdEnum::SkiLowZone).result);
        ASSERT_FALSE(Belt());
        Seconds(1);
        // Comes last so that reports made during the boot and the unlock stay out of the lists the
        // tests compare.
        WireFakes();
    }
    void WireFakes() {
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
    }

    static bool Belt() { return game::DeviceDataHandler::Instance().IsDeviceUnlock(static_cast<game::parkObjIdEnum>(34120)); }
    static double Coins() {
        return game::ItemDataHandler::Instance()
            .GetOwnItemByItemId(game::BigNumItemData::COIN)
            .num.GetDoubleValue();
    }
    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static bool WordShown() { return Overlay().wordContainer.Get()->activeSelf(); }
    // Gives an empty string while the box is hidden, so text left over in it does not count as
    // shown.
    static std::string Word() { return WordShown() ? Overlay().wordText.Get()->text : ""; }
    static std::string Text(const std::string& key) { return game::LocalizationMgr::GetText(key); }
    static bool FingerShown() { return Overlay().finger.Get()->activeSelf(); }

    // Hides the base fixture's method of the same name. The finger is down for one frame before it
    // lifts, and two more frames let the step react before a test checks it.
    void TapScreenCentre() {
        eng::Input::PressTouch(0, {375, 667});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {375, 667});
        RunFrames(2);
    }
    void TapOn(eng::GameObject& element) { testutil::Tap(element, "", [this] { RunFrames(1); }); }

    void Picture(const std::string& step) {
        // Without a backend there is nothing to save, so tests booted with draw off may call this
        // freely. With one, a picture costs two frames of game time.
        if (!eng::Graphics::Backend()) return;
        RunFrames(2);
        fs::path dir = fs::temp_directory_path() / "snowfield-tutorial";
        fs::create_directories(dir);
        EXPECT_TRUE(eng::Graphics::SaveScreenshot(
            (dir / ("newer3-" + std::string(GetParam().name) + "-" + step + ".png")).string()));
    }

    template <class W>
    static W* OpenWindow() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;
};

TEST_P(Newer3Test, TheGiftBuysTheBeltThroughTheUpgradeWindowTappedLikeAPlayer) {
    BootAfterNewer2(true);
    // Later balances are checked against this one. Starting from 20 coins, for example, the gift
    // of 168 makes 188, and the price of 100 leaves 88.
    const double coinsBefore = Coins();
    // The chain started it at boot, spawning off; the start-up queue waits for it.
    auto continued = [&] {
        return std::find(trace.begin(), trace.end(), "action queue: pending feature tutorial") != trace.end();
    };
    EXPECT_FALSE(game::GuestGenMgr::instance->_canGenGuest);
    EXPECT_FALSE(continued());
    EXPECT_EQ(Word(), Text("tutorialNewer_word9"));
    Picture("word9");

    TapScreenCentre();
    EXPECT_EQ(Word(), Text("tutorialNewer_word10"));
    Picture("word10");
    TapScreenCentre();
    // The upgrade button lifted above the mask, the finger on it; a tap elsewhere does nothing.
    EXPECT_FALSE(WordShown());
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    Picture("upgradeButton");
    TapScreenCentre();
    EXPECT_EQ(OpenWindow<game::UpgradeWindow>(), nullptr);
    eng::Button* upgrade = game::TutorialSeams::Get<game::ITutorialUpgradeWindows>().UpgradeButton();
    ASSERT_NE(upgrade, nullptr);
    TapOn(upgrade->gameObject());
    Seconds(1);

    // The belt's cell lifted on the device page, paid for by the gift.
    ASSERT_NE(OpenWindow<game::UpgradeWindow>(), nullptr);
    EXPECT_NEAR(Coins(), coinsBefore + 168, 1e-6);
    EXPECT_EQ(Overlay().LiftedCount(), 1u);
    Picture("beltCell");
    eng::Transform& lifted = Overlay().fixSortingOrderUIContainer.Get()->transform();
    // A lifted element becomes a child of this container, so its one child is the cell, and the
    // check keeps GetChild(0) in range.
    ASSERT_EQ(lifted.childCount(), 1u);
    auto* cell = lifted.GetChild(0)->gameObject().GetComponent<game::UpgradeWindowDevicePageScrollerItemSubItem>();
    ASSERT_NE(cell, nullptr);
    // The device grid holds still while the cell is out of it, and lays out again once it is back.
    auto stillGrids = [] {
        // Counts grids whose layout is switched off. Call it only while the upgrade window is
        // open, because it goes straight through the window found.
        int still = 0;
        for (auto* grid : OpenWindow<game::UpgradeWindow>()->gameObject().GetComponentsInChildren<eng::GridLayoutGroup>(true))
            still += grid->enabled() ? 0 : 1;
        return still;
    };
    EXPECT_EQ(stillGrids(), 1);
    TapOn(cell->showDetailButton.Get()->gameObject());
    // Checked right after the tap, before the wait below: the grid is on again by then, not only
    // once the detail window is up.
    EXPECT_EQ(stillGrids(), 0);
    ASSERT_NE(cell->gameObject().parent(), nullptr);
    // Looks the grid up from the cell's present parent, which shows that the cell itself went back
    // under a grid, where the count above shows only that none is off.
    auto* home = cell->gameObject().parent()->GetComponent<eng::GridLayoutGroup>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->enabled());
    Seconds(1);

    game::DeviceDetailWindow* detail = OpenWindow<game::DeviceDetailWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(FingerShown());
    Picture("buyButton");
    TapOn(detail->upgradeButton.Get()->gameObject());
    EXPECT_TRUE(Belt());
    EXPECT_NEAR(Coins(), coinsBefore + 168 - 100, 1e-6);
    Seconds(2.2f);
    EXPECT_EQ(Word(), Text("tutorialNewer_word11"));
    Picture("word11");
    TapScreenCentre();

    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3"}));
    EXPECT_EQ(reports->events, (Strings{"TutorialNewer10", "TutorialNewer11", "TutorialNewer12", "TutorialNewer13",
                                        "TutorialNewer14", "TutorialNewer15"}));
    ASSERT_EQ(reports->sdk.size(), 2u);
    EXPECT_EQ(reports->sdk.front(), "complete 3 Newer3");
    // "Newer4" is next in the chain and starts at once; start-up waits for it.
    EXPECT_EQ(reports->sdk.back(), "start");
    EXPECT_FALSE(continued());
    EXPECT_FALSE(game::GuestGenMgr::instance->_canGenGuest);
    EXPECT_TRUE(game::TutorialMgr::instance->isInHardTutorial);
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
}

TEST_P(Newer3Test, KilledHalfWayItStartsAgainAtWord9WithoutTheStory) {
    BootAfterNewer2(false);
    TapScreenCentre();
    TapScreenCentre();
    ASSERT_TRUE(FingerShown());

    // The process dies here; the next start finds the same save.
    eng::Engine::Shutdown();
    // The reset clears the handlers' state in memory, so what Passed shows after the next boot was
    // read from the save. As in SavePassed, the types are registered again before the boot.
    eng::Registry::ResetAll();
    RegisterTypes();
    lines.clear();
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    Seconds(1);
    EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2"}));
    EXPECT_EQ(Word(), Text("tutorialNewer_word9"));
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<game::Plot>().empty());
    EXPECT_TRUE(game::TutorialMgr::instance->isInHardTutorial);
}

// The upgrade window or the detail window has no template in this install: the belt step is skipped where that
// window would open, with a line naming it, the device grid laid out again and nothing left over the screen, and the
// chain goes on to "Newer4".
class Newer3WindowMissingTest : public Newer3Test {
protected:
    // toTheCell is false when the upgrade window itself is missing, as there is then no cell to
    // tap and the step ends at the upgrade button.
    void RunWithout(const std::string& window, bool toTheCell) {
        BootAfterNewer2(true);
        // Created after the boot, so start-up loads as usual, and held to the end of the method so
        // that the template is still missing during the last checks.
        tutorial_test::MissingAssets missing({"WindowPrefab/" + window + ".prefab"});
        TapScreenCentre();
        TapScreenCentre();
        TapOn(game::TutorialSeams::Get<game::ITutorialUpgradeWindows>().UpgradeButton()->gameObject());
        Seconds(1);
        if (toTheCell) {
            eng::Transform& lifted = Overlay().fixSortingOrderUIContainer.Get()->transform();
            ASSERT_EQ(lifted.childCount(), 1u);
            auto* cell = lifted.GetChild(0)->gameObject().GetComponent<game::UpgradeWindowDevicePageScrollerItemSubItem>();
            ASSERT_NE(cell, nullptr);
            TapOn(cell->showDetailButton.Get()->gameObject());
            Seconds(1);
        }
        EXPECT_TRUE(Logged("tutorial Newer3: the window " + window + " did not open"));
        // The tutorial counts as passed although the belt was not bought, so a missing window does
        // not hold up the chain.
        EXPECT_EQ(Passed(), (Strings{"Newer1", "Newer2", "Newer3"}));
        EXPECT_FALSE(Belt());
        ASSERT_GE(reports->sdk.size(), 2u);
        EXPECT_EQ(reports->sdk[0], "complete 3 Newer3");
        EXPECT_EQ(reports->sdk[1], "start") << "Newer4 comes next";
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
        EXPECT_FALSE(FingerShown());
        // Only the run without the detail window has an upgrade window to look at; the other one
        // passes over this.
        if (auto* open = OpenWindow<game::UpgradeWindow>()) {
            for (auto* grid : open->gameObject().GetComponentsInChildren<eng::GridLayoutGroup>(true)) {
                EXPECT_TRUE(grid->enabled());
            }
        }
        Picture("no" + window);
    }
};

TEST_P(Newer3WindowMissingTest, UpgradeWindow) { RunWithout("UpgradeWindow", false); }

TEST_P(Newer3WindowMissingTest, DeviceDetailWindow) { RunWithout("DeviceDetailWindow", true); }

// Tests written for Newer3Test are not inherited by this fixture, so each fixture needs its own
// instantiation. The lambda ends the test names in en or cn instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, Newer3WindowMissingTest,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"},
                                           Language{game::LanguageEnum::cn, "cn"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Languages, Newer3Test,
                         ::testing::Values(Language{game::LanguageEnum::en, "en"},
                                           Language{game::LanguageEnum::cn, "cn"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
