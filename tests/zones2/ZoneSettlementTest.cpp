/*
 * Checks how the cable car zone and the arcade look while locked, what they open with, and where
 * their payments land. Each test reads the locked zone first, then restarts on a save with it open
 * and fetches the manager again, because the restart replaces the scenes. The recorded effects are
 * cleared just before the paying step, so that the amounts and places checked belong to that step.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/zones2/ParkBootFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using game::parkObjIdEnum;

using ZoneSettlementTest = zones2test::ParkBootTest;

int OpenSeats(const game::SkiHighZoneCableCar& car) {
    int open = 0;
    for (const auto& seat : car.seatList) open += seat->IsUnlocked();
    return open;
}

TEST_F(ZoneSettlementTest, TheCableCarOpensTwoSeatsWithItsZoneAndChargesTheFareWhereTheGuestStood) {
    game::SkiHighZoneMgr* zone = game::SkiHighZoneMgr::instance;
    ASSERT_NE(zone, nullptr);
    game::SkiHighZoneCableCar& car = *zone->cableCar;
    EXPECT_EQ(car.seatList.size(), 12u);
    EXPECT_EQ(OpenSeats(car), 0);
    RunFrames(1);
    EXPECT_NE(zone->ZoneNotUnlockSceneGameObj.Get(), nullptr);
    EXPECT_TRUE(zone->ZoneSceneObjContainer->activeSelf());
    RestartWithOpen({parkObjIdEnum::SkiHighZone});
    zone = game::SkiHighZoneMgr::instance;
    // A new reference is needed here: car belongs to the engine that the restart shut down and
    // must not be used any more.
    game::SkiHighZoneCableCar& open = *zone->cableCar;
    EXPECT_EQ(OpenSeats(open), 2);
    EXPECT_EQ(zone->ZoneNotUnlockSceneGameObj.Get(), nullptr);

    zones2test::CableRider guest(60001);
    guest.position = {13, 1, 0};
    ASSERT_TRUE(zone->TryEnterSkiLowZoneQueue(&guest));
    // Taken after joining the line, because a line path moves the guest to its last point and the
    // fare is expected there, not at (13, 1).
    const eng::Vector3 stood = guest.position;
    effects->coins.clear();
    // Only two of the twelve seats take riders, so it can take a while until one comes round to
    // the foot.
    ASSERT_TRUE(RunUntil([&] { return guest.seat != nullptr; }, 60));
    ASSERT_EQ(effects->coins.size(), 2u);
    for (const auto& coin : effects->coins) {
        EXPECT_NEAR(coin.amount, 14.4, 1e-5) << coin.kind;
        EXPECT_EQ(coin.at, stood) << coin.kind;
    }
    effects->coins.clear();
    // The run is settled apart from the fare: its 25 coins go into the building's store.
    zone->StartSki(&guest);
    EXPECT_DOUBLE_EQ(
        game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(parkObjIdEnum::BuildingSkiHigh)).GetDoubleValue(), 25);
}

TEST_F(ZoneSettlementTest, AnArcadeMachinePlaysItsTimeFreesItsPlaceAndThenPaysAtTheGuest) {
    game::PlayZoneMgr* zone = game::PlayZoneMgr::instance;
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->ZoneSceneObjContainer->activeSelf());
    EXPECT_EQ(zone->GetFreeMachine(), nullptr);
    RestartWithOpen({parkObjIdEnum::PlayZone});
    zone = game::PlayZoneMgr::instance;
    EXPECT_TRUE(zone->ZoneSceneObjContainer->activeSelf());
    game::PlayZoneMachineUnit* machine = zone->playZoneMachines[0].Get();
    ASSERT_TRUE(machine->isUnlocked);
    EXPECT_FLOAT_EQ(machine->playDuration, 12);
    zones2test::StandInRider guest(60001);
    guest.position = {-8.4f, 2.1f, 0};
    auto play = machine->TryPlayingMachine(&guest);
    ASSERT_TRUE(play);
    // The machine is held from the first call until complete runs, so a second try gets null.
    EXPECT_EQ(machine->TryPlayingMachine(&guest), nullptr);
    effects->coins.clear();
    bool freeWhenPaid = false;
    // The listener looks at the machine at the very moment of the event. True here proves that the
    // place is freed before the payment and not after it.
    machine->_playZoneDevice->interactCompleteEvent.AddListener(
        eng::Delegate<>::Static("paid", [&] { freeWhenPaid = machine->CanPlay(); }));
    // Called by hand in place of waiting out the 12 seconds.
    play->complete();
    EXPECT_TRUE(freeWhenPaid);
    ASSERT_EQ(effects->Count("text"), 1);
    for (const auto& coin : effects->coins) {
        EXPECT_NEAR(coin.amount, 24.0, 1e-5);
        // Paid where the guest stands, not at the machine.
        EXPECT_EQ(coin.at, guest.position);
    }
}

}  // namespace
