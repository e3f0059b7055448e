/*
 * Checks what the device detail window offers for a level: the purchase for coins, a free upgrade
 * for an ad, or only an explanation, depending on the coins owned, the ads used today and how far
 * off the price is. Open passes the config of a device's level to the opener, and Rows and the
 * colour helpers read what is shown. UseAds restarts the whole fixture under a chosen ad outcome,
 * so it comes before a window is opened. The last test reaches the window through UpgradeGoTo
 * instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/config/DeviceConfigMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "engine/ui/Canvas.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::DeviceDetailWindow;
using game::DeviceDetailWindowItem;
using game::parkObjIdEnum;
using game::ParkObjStateEnum;

constexpr parkObjIdEnum kMascot = parkObjIdEnum(34000);

class DeviceDetailTest : public upgrade_test::UpgradeTest {
protected:
    // The level is the one the window is to show, not the one owned: the mascot starts at level 1,
    // so 2 is its next level and 3 is two above. A level without a config gives null and nothing
    // is opened.
    DeviceDetailWindow* Open(parkObjIdEnum device, int level) {
        const game::DeviceConfig* config = game::DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(device, level);
        if (!config) return nullptr;
        DeviceDetailWindow* opened = nullptr;
        game::UpgradeOpeners::OpenDeviceDetail(*config, game::WindowBottom::Window,
                                               [&opened](DeviceDetailWindow& w) { opened = &w; });
        Seconds(0.6f);
        return opened;
    }
    // The shown value rows, "value" per row in order (the template row left out).
    static std::vector<DeviceDetailWindowItem*> Rows(DeviceDetailWindow& w) {
        std::vector<DeviceDetailWindowItem*> rows;
        eng::Transform* father = w.detailUpgradeValueFather.Get();
        // No father gives an empty list. Children that are hidden or carry no item component are
        // passed over, so an index into the result counts shown rows, not children.
        for (size_t i = 0; father && i < father->childCount(); ++i) {
            eng::GameObject& child = father->GetChild(i)->gameObject();
            if (auto* row = child.GetComponent<DeviceDetailWindowItem>(); row && child.activeSelf()) rows.push_back(row);
        }
        return rows;
    }
    // Only the red channel is compared: 122/255 here and 198/255 for the grey, far enough apart to
    // tell the two from each other.
    static bool IsGreen(const eng::Ref<eng::Text>& t) { return std::abs(t->color.r - 0.4784314f) < 1e-3; }
    static bool IsGrey(const eng::Ref<eng::Text>& t) { return std::abs(t->color.r - 0.7764706f) < 1e-3; }
    static float AdsToday() {
        return game::EveryDayStorageDataHandler::Instance()
            .GetData(game::EveryDayStorageKey::addCoinByAdTimesToday, 0)
            .value;
    }
    // The variable is set before the fixture is taken down and set up again, so the new boot runs
    // under the given outcome. Pointers taken before the call are stale after it. The setting
    // belongs to the process, not to the fixture, and lasts until it is unset.
    void UseAds(const char* outcome) {
        ::setenv("SNOWFIELD_ADS", outcome, 1);
        TearDown();
        SetUp();
        Seconds(12);  // the ads stand-in loads its first ads
    }
    void TearDown() override {
        UpgradeTest::TearDown();
    }
};

TEST_F(DeviceDetailTest, TheMascotsSecondLevelShowsWhatChangesAndOffersItForAnAd) {
    DeviceDetailWindow* w = Open(kMascot, 2);
    ASSERT_NE(w, nullptr);
    auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Text(rows[0]->itemValueText), "10/min");
    EXPECT_EQ(Text(rows[1]->itemValueText), "5%");
    EXPECT_TRUE(IsGreen(rows[1]->itemValueText));
    EXPECT_EQ(Text(rows[2]->itemValueText), "10");
    EXPECT_TRUE(IsGrey(rows[2]->itemValueText));
    EXPECT_EQ(Text(rows[3]->itemValueText), "+2");
    // This row is a condition, not a gain: it asks for more than 4 experience.
    EXPECT_EQ(Text(rows[4]->itemValueText), ">4");
    EXPECT_TRUE(IsGreen(rows[4]->itemValueText)) << "21 experience owned";

    // The state alone does not tell which button shows. Here 60 coins are missing and the upgrade
    // button carries the ad offer; the vending machine below is in the same state with that button
    // hidden.
    EXPECT_EQ(w->State(), ParkObjStateEnum::InsufficientCoin);
    EXPECT_TRUE(Shown(w->upgradeButton));
    EXPECT_TRUE(Shown(w->upgradeButtonAdImg));
    EXPECT_FALSE(Shown(w->upgradeButtonCoinImg));
    EXPECT_EQ(Text(w->upgradeButtonText), Localised("UI_UpdateWindow_Device_Detail_GetItForFree"));
    EXPECT_TRUE(Shown(w->tipsImage));
    EXPECT_EQ(Text(w->needMoreCoinValueText), "60");

    // Coins earned while open turn the offer into the coin purchase.
    SetCoins(60);
    // 60 coins are exactly the price, so equality is enough, and the same button changes its
    // picture and text in the open window. The purchase then leaves 0 coins.
    EXPECT_TRUE(Shown(w->upgradeButtonCoinImg));
    EXPECT_FALSE(Shown(w->upgradeButtonAdImg));
    EXPECT_EQ(Text(w->upgradeButtonText), "60");
    eng::Ref<eng::GameObject> window(&w->gameObject());
    // Copied out of the window as a ref, because the purchase takes the button away together with
    // the window.
    const eng::Ref<eng::Button> buy = w->upgradeButton;
    ASSERT_TRUE(TapRef(buy));
    Seconds(0.5f);
    EXPECT_FALSE(window) << "the purchase closes the window";
    EXPECT_EQ(game::DeviceDataHandler::Instance().GetDeviceLevel(kMascot), 2);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DeviceDetailTest, AWatchedAdBuysTheLevelAndCountsOnDiskThreeTimesADay) {
    UseAds("ok");
    DeviceDetailWindow* w = Open(kMascot, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(w->upgradeButtonAdImg));
    const eng::Ref<eng::Button> offer = w->upgradeButton;  // the button goes with the window
    ASSERT_TRUE(TapRef(offer));
    TapRef(offer);  // not again while the ad plays
    // Leaves the ad time to play to its end and grant the level.
    Seconds(5);
    EXPECT_EQ(game::DeviceDataHandler::Instance().GetDeviceLevel(kMascot), 2);
    EXPECT_EQ(Coins(), 0);
    // The 21 experience owned at the start and 2 for the new level. The coins stay at 0, since the
    // ad stands in for the price.
    EXPECT_EQ(Exp(), 23);
    auto& daily = game::EveryDayStorageDataHandler::Instance();
    // The value in memory is put to 0 before the file is loaded again, so the 1 read back can only
    // come from the file. This holds as long as SayData itself does not save.
    daily.SayData(game::EveryDayStorageKey::addCoinByAdTimesToday, 0);
    daily.LoadLocalData();
    EXPECT_EQ(AdsToday(), 1) << "the counter reached the daily file";

    // Three is the day's limit. The mascot now owns level 2, so level 3 is its next one and would
    // get the ad offer if the count were lower.
    daily.SayData(game::EveryDayStorageKey::addCoinByAdTimesToday, 3);
    w = Open(kMascot, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->State(), ParkObjStateEnum::InsufficientCoin);
    EXPECT_FALSE(Shown(w->upgradeButton)) << "no fourth free upgrade today";
    EXPECT_TRUE(Shown(w->enterAdDialogButton));
    ::unsetenv("SNOWFIELD_ADS");
}

TEST_F(DeviceDetailTest, AFailedAdToastsAndGrantsNothing) {
    UseAds("load_fail");
    DeviceDetailWindow* w = Open(kMascot, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapRef(w->upgradeButton));
    EXPECT_TRUE(RunUntil([] { return !Toasts().empty(); }, 5)) << "the failure is toasted";
    // Two more seconds give a late grant time to show up before level, coins and counter are read.
    Seconds(2);
    EXPECT_EQ(game::DeviceDataHandler::Instance().GetDeviceLevel(kMascot), 1);
    EXPECT_EQ(Coins(), 0);
    // A failed ad does not use up one of the day's three. The window has stayed open, so w can
    // still be read below.
    EXPECT_EQ(AdsToday(), 0);
    EXPECT_TRUE(Shown(w->upgradeButtonAdImg)) << "the offer stays";
    ::unsetenv("SNOWFIELD_ADS");
}

TEST_F(DeviceDetailTest, TooFarFromItsPriceTheVendingMachineOnlyExplains) {
    DeviceDetailWindow* w = Open(parkObjIdEnum(34111), 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->State(), ParkObjStateEnum::InsufficientCoin);
    // Twenty minutes at 44.8 earn 896, 4 short of the 900 missing, so no ad is offered; the 60 the
    // mascot lacks lies well within that sum.
    EXPECT_FALSE(Shown(w->upgradeButton)) << "900 missing is more than 20 minutes of 44.8";
    ASSERT_TRUE(Shown(w->enterAdDialogButton));
    EXPECT_EQ(Text(w->enterAdDialogButtonText), "900");
    ASSERT_TRUE(TapRef(w->enterAdDialogButton));
    Seconds(0.3f);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Localised("ShowToast_NoEnoughCoin"));

    // Two levels above the owned one: no buttons at all.
    w = Open(kMascot, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->upgradeButton));
    EXPECT_FALSE(Shown(w->enterAdDialogButton));
    EXPECT_FALSE(Shown(w->usingImage));
}

TEST_F(DeviceDetailTest, TheDeviceGoToPointsAtTheUpgradeButton) {
    const game::DeviceConfig* config = game::DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(kMascot, 2);
    ASSERT_NE(config, nullptr);
    game::UpgradeGoTo::DeviceDetail(*config, 0);
    game::UpgradeGoTo::DeviceDetail(*config, 0);  // a second go-to while the first loads opens nothing more
    Seconds(0.6f);
    // One window after two calls shows that the second was dropped, and makes front() below the
    // right one to look at.
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
    auto* w = game::WindowMgr::instance->showingWindowList.front()->GetComponent<DeviceDetailWindow>();
    ASSERT_NE(w, nullptr);
    // The finger is looked for beneath the button's own object, so one pointing anywhere else in
    // the window is not found.
    auto* finger = w->upgradeButton->gameObject().GetComponentInChildren<game::MainTaskFinger>();
    ASSERT_NE(finger, nullptr);
    // The tutorial overlay's own finger, shown and drawn with the window.
    ASSERT_NE(game::TutorialMgr::instance, nullptr);
    eng::GameObject* overlayFinger = game::TutorialMgr::instance->Overlay().finger.Get();
    ASSERT_NE(overlayFinger, nullptr);
    // The two are different objects, so the match is by name.
    EXPECT_EQ(finger->gameObject().name(), overlayFinger->name());
    EXPECT_TRUE(finger->gameObject().activeInHierarchy());
    // A canvas of its own could sort the finger apart from the window it belongs to.
    EXPECT_EQ(finger->GetComponent<eng::Canvas>(), nullptr);
}

}  // namespace
