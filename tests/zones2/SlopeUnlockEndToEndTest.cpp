/*
 * Takes the beginner slope from locked to earning on the booted first-run scenes, without a
 * restarted save. UnlockAndBuild unlocks the zone in the data and then plays the build effect;
 * both tests go through it before they look at belts, boarding or coins. Income is followed in two
 * places: the recorder shows which coin effects were played and where, and the settlement shows
 * what has gathered in the house store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/zones2/ParkBootFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

constexpr auto kSlope = game::parkObjIdEnum::SkiLowZone;
constexpr auto kHouse = game::parkObjIdEnum::BuildingSkiLowBelt;

class SlopeUnlockEndToEndTest : public zones2test::ParkBootTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        zone = game::SkiLowZoneMgr::instance;
        ASSERT_NE(zone, nullptr);
    }
    // Unlocks the slope and plays its build; the seconds until its cover is gone.
    double UnlockAndBuild() {
        EXPECT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(kSlope).result);
        bool done = false;
        game::ParkEffects::Get().PlayZoneUnlockEffect(*zone, {}, [&] { done = true; });
        int frames = 0, goneAt = 0;
        // The limit of eight seconds keeps a build that never reports its end from hanging the
        // test.
        while (!done && frames < 45 * 8) {
            RunFrames(1);
            ++frames;
            // Keeps the first frame in which the cover is gone. Zero can mean "not yet" because
            // frames start at 1, and a cover that never goes returns 0 seconds, which fails the
            // timing check.
            if (!goneAt && !zone->ZoneNotUnlockSceneGameObj.Get()) goneAt = frames;
        }
        return goneAt / 45.0;
    }
    int OpenPlaces() const {
        int open = 0;
        for (const auto& belt : zone->conveyorBelt)
            for (const auto& place : belt->itemList) open += place->isUnlocked;
        return open;
    }

    game::SkiLowZoneMgr* zone = nullptr;
};

TEST_F(SlopeUnlockEndToEndTest, UnlockedAndBuiltTheSlopeOpensTwoPlacesAndItsRunsFillTheHouseStore) {
    ASSERT_NE(zone->ZoneNotUnlockSceneGameObj.Get(), nullptr);
    // The scene objects are active even while the slope is locked; the cover above and the closed
    // places are what mark it as locked.
    EXPECT_TRUE(zone->ZoneSceneObjContainer->activeSelf());
    EXPECT_EQ(OpenPlaces(), 0);
    game::SkiLowHouse* house = zone->conveyorBelt[0]->house.Get();
    ASSERT_NE(house, nullptr);
    EXPECT_FALSE(house->text->gameObject().activeSelf());

    EXPECT_NEAR(UnlockAndBuild(), 2.95, 0.05);
    EXPECT_EQ(OpenPlaces(), 2);
    EXPECT_TRUE(zone->conveyorBelt[1]->isBeltUnlock);
    EXPECT_TRUE(house->text->gameObject().activeSelf());
    // Guests on the belt out of open places; the other test sees it become 1/2 when a guest
    // boards.
    EXPECT_EQ(house->text->text, "0/2");

    zones2test::BeltRider skier(60001);
    for (int i = 0; i < 30; ++i) zone->StartSki(&skier);
    // Thirty runs at 4 coins each. A fill rate of 0.6 then means that the store holds 200.
    EXPECT_DOUBLE_EQ(game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(kHouse)).GetDoubleValue(), 120);
    EXPECT_FLOAT_EQ(game::GamePlaySettlement::GetStoreCoinFillRate(kHouse), 0.6f);
    EXPECT_EQ(effects->Count("text"), 0);
    auto* bubble = zone->storeCoinPropertyHandler.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    const double coins = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    bubble->OnClick();
    // Collecting pays more than was stored: 144 is 1.2 times the 120 in the store.
    EXPECT_NEAR(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue() - coins, 144, 1e-4);
}

TEST_F(SlopeUnlockEndToEndTest, AFirstRunGuestPaysItsBoardingAtTheFootAndItsRunIsStoredWithoutText) {
    UnlockAndBuild();
    // The belt's first level is bought after the slope opens (the second tutorial's step).
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(game::parkObjIdEnum(34120), true).result);
    RunFrames(2);
    game::SkiLowZoneBelt* belt = zone->GetLessGuestBelt();
    // Nobody is riding yet, and the first belt is the one chosen.
    ASSERT_EQ(belt, zone->conveyorBelt[0].Get());
    zones2test::BeltRider guest(60001);
    ASSERT_TRUE(belt->TryEnterSkiLowZoneQueue(&guest));
    effects->coins.clear();
    ASSERT_TRUE(RunUntil([&] { return guest.boarded == 1; }, 30));
    // Boarding is paid straight away and recorded as two effects, both of 3.6 and both at the foot
    // of the belt, not where the guest joined the line.
    ASSERT_EQ(effects->coins.size(), 2u);
    const eng::Vector3 foot = belt->beltBottomPoint->transform().position();
    for (const auto& coin : effects->coins) {
        EXPECT_NEAR(coin.amount, 3.6, 1e-6) << coin.kind;
        EXPECT_EQ(coin.at, foot) << coin.kind;
    }
    EXPECT_EQ(belt->house->text->text, "1/2");
    effects->coins.clear();
    zone->StartSki(&guest);
    // The run itself adds 4 to the store, so there are particles and no text. Clearing the list
    // just before keeps the boarding effects out of this count.
    ASSERT_EQ(effects->coins.size(), 1u);
    EXPECT_EQ(effects->coins[0].kind, "particles");
    EXPECT_DOUBLE_EQ(effects->coins[0].amount, 4);
}

}  // namespace
