/*
 * Checks the window in which a guest wishes for something still locked, from its text and buttons
 * to the go-to it triggers. The go-to handlers are replaced by ones that write down what was asked
 * for, so a tap is judged by that string and no upgrade page opens. The same wish is shown before
 * and after its zone is unlocked, which changes the text and swaps the button. A wish that cannot
 * be shown must close its window by itself.
 */
#include <gtest/gtest.h>

#include "game/core/config/BuildingConfig.h"
#include "game/core/config/DeviceConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/maintask/UpgradeGoTo.h"
#include "game/ui/windows/GuestWishWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::GuestWishWindow;
using game::parkObjIdEnum;

class GuestWishTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Fixed to English because the tests compare whole sentences.
        game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
        // Each handler writes the kind and the id, so a request for zone 10001 reads "zone 10001".
        // A later request overwrites the earlier one.
        game::UpgradeGoTo::Install({[this](const game::DeviceConfig& d, float) { asked = "device " + std::to_string(int(d.deviceId)); },
                                    [this](const game::BuildingConfig& b, game::PropertyIdEnum) { asked = "building " + std::to_string(int(b.buildingId)); },
                                    [this](parkObjIdEnum zone) { asked = "zone " + std::to_string(int(zone)); }});
    }
    // The handlers capture this fixture, so they must be gone before it is destroyed.
    void TearDown() override {
        game::UpgradeGoTo::Install({});
        WindowTest::TearDown();
    }
    // The window is given the address of the wish, so the callers keep the wish in a local that
    // lives on past the wait.
    GuestWishWindow* OpenWish(const game::GameGuestGiveTipsUnlockData& wish) {
        GuestWishWindow* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<GuestWishWindow>(game::WindowPrefabKeyEnum::guestWishWindow,
                                                              [&](GuestWishWindow* w) {
                                                                  opened = w;
                                                                  if (w) w->Init(&wish);
                                                              });
        Seconds(0.6f);
        return opened;
    }
    std::string asked;
};

TEST_F(GuestWishTest, AnOpenWishLeadsToTheZonePageAndAFulfilledOneOnlyThanks) {
    const game::GameGuestGiveTipsUnlockData wish(parkObjIdEnum(10001), game::BigNumber(150), 0);
    GuestWishWindow* w = OpenWish(wish);
    ASSERT_NE(w, nullptr);
    // The wish carries just an id, and the window works out from 10001 that it concerns a zone.
    EXPECT_EQ(w->GetTag(), GuestWishWindow::Tag::Zone);
    EXPECT_EQ(w->descText->text, "I wish I could enjoy the Beginner Slope!");
    EXPECT_TRUE(w->goToButton->gameObject().activeSelf());
    EXPECT_FALSE(w->okButton->gameObject().activeSelf());
    // Outlives the window as a handle, so the close can be checked after the object is gone.
    eng::Ref<eng::GameObject> window(&w->gameObject());
    ASSERT_TRUE(TapOn(*w, "Body/GoToBtn"));
    EXPECT_EQ(asked, "zone 10001");
    Seconds(0.3f);
    EXPECT_FALSE(window) << "the wish window closes once the go-to is asked for";

    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(150)));
    ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(parkObjIdEnum(10001)).result);
    // The wish is const and unchanged, so the different text and button come from the zone's
    // present state.
    w = OpenWish(wish);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->descText->text, "The Beginner Slope is great!");
    EXPECT_FALSE(w->goToButton->gameObject().activeSelf());
    EXPECT_TRUE(w->okButton->gameObject().activeSelf());
    // Pointed at the second window, since the first one is gone.
    window = &w->gameObject();
    ASSERT_TRUE(TapOn(*w, "Body/OkBtn"));
    Seconds(0.3f);
    EXPECT_FALSE(window);
}

TEST_F(GuestWishTest, AWishWithoutItsWordsOrWithoutADeviceLevelClosesAtOnce) {
    for (parkObjIdEnum id : {parkObjIdEnum(34999), parkObjIdEnum(19999)}) {
        const game::GameGuestGiveTipsUnlockData wish(id, game::BigNumber(10), 0);
        // Filled inside the callback and before Init, because Init may lead straight to the close.
        // OpenWish would return a raw pointer to a window that has already gone.
        eng::Ref<eng::GameObject> window;
        game::WindowMgr::instance->ShowAsync<GuestWishWindow>(game::WindowPrefabKeyEnum::guestWishWindow,
                                                              [&](GuestWishWindow* w) {
                                                                  ASSERT_NE(w, nullptr);
                                                                  window = &w->gameObject();
                                                                  w->Init(&wish);
                                                              });
        Seconds(0.9f);
        EXPECT_FALSE(window) << int(id);
    }
}

}  // namespace
