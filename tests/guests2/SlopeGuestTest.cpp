#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/guests2/ParkGuestFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using K = game::GuestBehaviorEnum;
using M = game::GuestEmojiMoment;

// The beginner slope open with its first belt.
class SlopeGuestTest : public guests2test::ParkGuestTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        // The first belt is bought like any device (the first-start tutorials buy it on a fresh save).
        OpenAndBoot({game::parkObjIdEnum::SkiLowZone}, {game::parkObjIdEnum::DeviceBelt1});
        zone = game::SkiLowZoneMgr::instance;
        ASSERT_NE(zone, nullptr);
        ASSERT_FALSE(zone->conveyorBelt.empty());
    }
    // A guest spawned at the first belt's line entrance; its moments are recorded with the entry then running.
    game::Guest* Spawn(std::vector<K> itinerary) {
        game::Guest* guest =
            ParkGuestTest::Spawn(std::move(itinerary), zone->conveyorBelt[0]->GetEnterPoint()->transform().position());
        if (guest) RecordMoments(guest);
        return guest;
    }
    static double Stored() {
        return game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(game::parkObjIdEnum::BuildingSkiLowBelt))
            .GetDoubleValue();
    }
    int HeldRuns() const {
        int held = 0;
        for (int v = 1; v <= 20; ++v) held += zone->skiLowPathMgr.UseCount(static_cast<game::SkiAniEnum>(v));
        return held;
    }

    game::SkiLowZoneMgr* zone = nullptr;
};

TEST_F(SlopeGuestTest, AGuestRidesTheBeltSkisARunPaysTwiceAndGivesTheRunBack) {
    game::Guest* guest = Spawn({K::SkiLow, K::DoSkiingLow, K::FinalLeaveAndComplete});
    ASSERT_NE(guest, nullptr);
    const double storedBefore = Stored();
    bool skied = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            skied = skied || guest->GetCurState() == game::GuestStateEnum::SkiLow;
            return gone > 0;
        },
        120));
    EXPECT_TRUE(skied);
    EXPECT_EQ(moments, (std::vector<M>{M::SkiLowLineStart, M::SkiLowLineEnd, M::SkiLowStart, M::SkiLowFinish}));
    // The run's end starts the next entry before its moment is raised.
    EXPECT_EQ(entryAtMoment, (std::vector<K>{K::SkiLow, K::SkiLow, K::DoSkiingLow, K::FinalLeaveAndComplete}));
    // The boarding paid 3.6 where the guest stood (coins and text); the run stored 4 at the slope house.
    int boarding = 0;
    for (const auto& coin : effects->coins) boarding += coin.kind == "text" && std::abs(coin.amount - 3.6) < 1e-6;
    EXPECT_EQ(boarding, 1);
    EXPECT_DOUBLE_EQ(Stored() - storedBefore, 4);
    EXPECT_EQ(HeldRuns(), 0);
    ASSERT_NE(guest->skiAni.Get(), nullptr);
    EXPECT_FALSE(guest->skiAni->IsPlaying());
}

TEST_F(SlopeGuestTest, AGuestRemovedMidRunGivesItsRunBackOnce) {
    game::Guest* guest = Spawn({K::SkiLow, K::DoSkiingLow, K::FinalLeaveAndComplete});
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(RunUntil([&] { return guest->GetCurState() == game::GuestStateEnum::SkiLow; }, 90));
    EXPECT_EQ(HeldRuns(), 1);
    guest->RemoveGuestImmediately();
    RunFrames(45 * 10);
    EXPECT_EQ(HeldRuns(), 0);
    EXPECT_FALSE(guest->skiAni->IsPlaying());
    EXPECT_EQ(std::count(moments.begin(), moments.end(), M::SkiLowFinish), 0);
}

TEST_F(SlopeGuestTest, FullBeltsAtASecondRideKeepTheEntriesDoneAndDropTheSkiingAndTheFallAhead) {
    game::Guest* guest = Spawn({K::SkiLow, K::DoSkiingLow, K::SkiLow, K::DoSkiingLow, K::Fall, K::DressingLeave,
                                K::FinalLeaveAndComplete});
    ASSERT_NE(guest, nullptr);
    guest->guestData.hasBadBehaviour = true;
    // Once the first run is under way, the line of every open belt fills with riders still walking.
    ASSERT_TRUE(RunUntil([&] { return guest->GetCurState() == game::GuestStateEnum::SkiLow; }, 90));
    std::vector<std::unique_ptr<zones2test::BeltRider>> line;
    for (auto& belt : zone->conveyorBelt) {
        if (!belt.Get()) continue;
        while (!belt->IsQueueFull()) {
            line.push_back(std::make_unique<zones2test::BeltRider>(900 + static_cast<int>(line.size())));
            line.back()->state = game::GuestStateEnum::Walk;
            ASSERT_TRUE(belt->TryEnterSkiLowZoneQueue(line.back().get()));
        }
    }
    ASSERT_FALSE(line.empty());
    ASSERT_TRUE(RunUntil([&] { return guest->guestBehaviourMainCtrl->curBehaviour == K::DressingLeave || gone > 0; },
                         90));
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, K::DressingLeave);
    EXPECT_EQ(guest->guestData.guestEventList,
              (std::vector<K>{K::SkiLow, K::DoSkiingLow, K::SkiLow, K::DressingLeave, K::FinalLeaveAndComplete}));
    // One ride and one run, both moments of the refused second ride missing.
    EXPECT_EQ(moments, (std::vector<M>{M::SkiLowLineStart, M::SkiLowLineEnd, M::SkiLowStart, M::SkiLowFinish}));
    EXPECT_EQ(HeldRuns(), 0);
    for (auto& belt : zone->conveyorBelt)
        for (auto& rider : line) belt->_queueObjMgr._lineUpMgr.DropPeople(static_cast<game::ISkiLowGuest*>(rider.get()));
}

}  // namespace
