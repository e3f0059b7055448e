/*
 * Drives the shop zone through its live manager: which shelf units open at which level, how
 * viewing spots and check-out places are taken and given back, and what a bad level or a short
 * image row does. BootPark has to come first, because the helpers dereference the manager's static
 * instance. Tests that need a working shop then unlock the ski, food and shopping zones, and raise
 * the shelves level where it matters. Answers are held in local variables, so a test decides when
 * a guest finishes and when the answer object is let go.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/park/zones/shopping/ShoppingCashier.h"
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"
#include "game/park/zones/shopping/ShoppingShelvesUnit.h"
#include "game/park/zones/shopping/ShoppingZoneMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

using game::parkObjIdEnum;

class ShopTest : public zones3test::ServiceZoneTest {
protected:
    game::ShoppingZoneMgr& Zone() { return *game::ShoppingZoneMgr::instance; }
    // The units whose spots a guest is offered.
    std::set<int> OpenUnits() {
        // A spot is matched to its unit by pointer, and the set folds several spots of one unit
        // into a single index. The request for 100 is meant to exceed the supply: at level 4,
        // eleven are left once one is taken.
        std::set<int> units;
        for (game::ShoppingNodeData* spot : Zone().GetTargetNumFreeShelves(100))
            for (size_t i = 0; i < Zone().shelves.size(); ++i)
                if (spot->Unit == Zone().shelves[i].Get()) units.insert(static_cast<int>(i));
        return units;
    }
    bool Shown(int unit) { return Zone().shelves[static_cast<size_t>(unit)]->gameObject().activeSelf(); }
    // One level at a time, each presentation played out, as a player buys them.
    void UpgradeTo(int level) {
        // A level already reached runs no upgrade. A failed ASSERT_TRUE leaves this helper, which
        // ends the loop, but the calling test goes on and fails on its own expectations.
        while (game::DeviceDataHandler::Instance().GetDeviceLevel(parkObjIdEnum::ShopShelves) < level) {
            ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(parkObjIdEnum::ShopShelves, true).result);
            RunFrames(45 * 8);
        }
    }
    // Three guests, because the shop has two check-out places and the third guest is the one
    // turned away.
    zones3test::StandInGuest a, b, c;
};

TEST_F(ShopTest, ALockedShopHidesItsUnitsAndOffersNoSpot) {
    BootPark();
    ASSERT_NE(game::ShoppingZoneMgr::instance, nullptr);
    EXPECT_TRUE(OpenUnits().empty());
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_FALSE(Zone().ZoneSceneObjContainer->activeSelf());
}

TEST_F(ShopTest, TheShelvesLevelOpensUnitsAndTheNullNamedHalvesStayHidden) {
    BootPark();
    UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone, parkObjIdEnum::ShoppingZone});
    RunFrames(45 * 10);  // the zones' unlock presentations
    UpgradeTo(3);
    // Level 3 opens four units and level 4 adds two more, so the offered spots show the level
    // without looking at the pictures.
    EXPECT_EQ(OpenUnits(), (std::set<int>{0, 1, 2, 3}));
    UpgradeTo(4);
    EXPECT_EQ(OpenUnits(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Units 2 and 4 are the far halves of 3 and 5: open, but drawn by their neighbours.
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(3));
    EXPECT_TRUE(Shown(5));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(4));
    EXPECT_FALSE(Shown(7));

    game::ShoppingNodeData* spot = Zone().GetTargetNumFreeShelves(1).front();
    // The answer reserves the spot: a second guest gets null until complete() is called, and the
    // free count falls by one for as long as it lasts.
    auto look = spot->TryLookAtShelves(&a);
    ASSERT_TRUE(look);
    EXPECT_FLOAT_EQ(look->duration, 3);
    EXPECT_EQ(spot->TryLookAtShelves(&b), nullptr);
    EXPECT_EQ(Zone().GetTargetNumFreeShelves(100).size(), 11u);
    look->complete();
    EXPECT_TRUE(spot->IsFree());
}

TEST_F(ShopTest, TwoBusyCheckOutsTurnAThirdGuestAwayAndACheckOutPaysAtTheCashier) {
    BootPark();
    UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone, parkObjIdEnum::ShoppingZone});
    auto first = Zone().TryCheckOut(&a);
    auto second = Zone().TryCheckOut(&b);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->sitPos, second->sitPos);
    EXPECT_EQ(Zone().TryCheckOut(&c), nullptr);
    EXPECT_FLOAT_EQ(first->duration, 4);
    // Coins shown earlier are dropped, so the count below covers the payment alone.
    effects->coins.clear();
    first->complete();
    ASSERT_EQ(effects->Count("text"), 1);
    EXPECT_EQ(effects->coins.front().at, Zone().cashier->transform().position());
    // The place is free from complete() onwards, although the first answer is still held here.
    EXPECT_TRUE(Zone().TryCheckOut(&c));
}

// The answers are kept and handed out again once the guest has let go: one that served the second place and
// now serves the first frees the first at its end, not the second.
TEST_F(ShopTest, AReusedCheckOutFreesItsOwnPlace) {
    BootPark();
    UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone, parkObjIdEnum::ShoppingZone});
    auto first = Zone().TryCheckOut(&a);
    auto second = Zone().TryCheckOut(&b);
    ASSERT_TRUE(first && second);
    // The positions are copied now, because an answer object that is handed out again carries the
    // place of its new guest.
    const eng::Vector3 firstPlace = first->sitPos, secondPlace = second->sitPos;
    first->complete();
    second->complete();
    // Kept for comparing addresses and not dereferenced after the reset. The first answer is still
    // held at that point, so the second is the one that can be reused.
    const game::GuestHandleWithPosResult* kept = second.get();
    second.reset();
    auto third = Zone().TryCheckOut(&c);
    ASSERT_TRUE(third);
    EXPECT_EQ(third.get(), kept) << "the free answer is handed out again";
    EXPECT_EQ(third->sitPos, firstPlace);
    zones3test::StandInGuest d, e;
    auto fourth = Zone().TryCheckOut(&d);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->sitPos, secondPlace);
    // The fourth guest still holds the second place, so the place given to the fifth shows which
    // one this call released.
    third->complete();
    auto fifth = Zone().TryCheckOut(&e);
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->sitPos, firstPlace);
    EXPECT_EQ(Zone().TryCheckOut(&a), nullptr) << "the second place is still taken";
}

TEST_F(ShopTest, AnUpgradePresentationOutsideTheNineLevelsLogsAndShowsNothing) {
    BootPark();
    auto* device = Zone().shoppingShelvesDeviceMgr.Get();
    // A fresh dto is put in place so that its level can be set to 10, one past the nine levels,
    // without going through upgrades.
    device->_deviceDto = std::make_shared<game::DeviceDTO>(3410009, true);
    device->_deviceDto->level = 10;
    // Compared as a difference, since the boot may already have counted some bursts.
    const int bursts = effects->unlockBursts;
    device->ShowShelvesUpgradeEffect();
    RunFrames(10);
    EXPECT_TRUE(logs.Contains(game::ShoppingShelvesDevice::kWrongLevelLog));
    EXPECT_EQ(effects->unlockBursts, bursts);
}

TEST_F(ShopTest, ALevelNamingFewerImagesThanUnitsIsOneErrorAndTheRestStayHidden) {
    BootPark();
    UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone, parkObjIdEnum::ShoppingZone});
    auto* device = Zone().shoppingShelvesDeviceMgr.Get();
    // A copy of the row is shortened, which leaves the loaded configuration as it was. Two names
    // stand against eight units.
    game::DeviceConfig shortRow = *device->GetDTO()->deviceConfig;
    shortRow.imgInScene = {"SkiGearShelf0_1", "SkiGearShelf1_1"};
    device->_deviceDto->deviceConfig = &shortRow;
    logs.lines.clear();
    device->InitAppearance();
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    for (int i = 2; i < 8; ++i) EXPECT_FALSE(Shown(i)) << i;
    // The row lives on this test's stack, so the device lets go of the dto pointing at it before
    // the row goes out of scope.
    device->_deviceDto = nullptr;
}

}  // namespace
