/*
 * Takes a real guest on a booted park through the advanced slope's cable car and checks where it
 * sits, where it walks, how it skis and which moments it raises. SetUp boots the park and keeps
 * the zone manager; Spawn then places a guest with a given itinerary and starts recording its
 * moments. The tests advance the park with RunUntil and read what the fixture collects in moments,
 * entryAtMoment and gone. They cover a full ride and run, sitting down called directly, and the
 * switch to the beginner slope when the line is full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/ski/GuestSkiHighBehaviourCtrl.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/core/util/LogCapture.h"
#include "tests/guests2/ParkGuestFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using K = game::GuestBehaviorEnum;
using M = game::GuestEmojiMoment;

// Both slopes open with the first belt and the cable car.
class CableCarGuestTest : public guests2test::ParkGuestTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        // OpenAndBoot unlocks the devices before it restarts the park, so belt and cable car are
        // already owned when the zones come up.
        OpenAndBoot({game::parkObjIdEnum::SkiLowZone, game::parkObjIdEnum::SkiHighZone},
                    {game::parkObjIdEnum::DeviceBelt1, game::parkObjIdEnum::DeviceCableCar});
        // Read only after the restart, so that it is the booted park's manager. A failed ASSERT
        // here skips the test body, which is why the tests use these pointers unchecked.
        high = game::SkiHighZoneMgr::instance;
        ASSERT_NE(high, nullptr);
        ASSERT_NE(high->skiHighPathMgr.Get(), nullptr);
        ASSERT_NE(high->cableCar.Get(), nullptr);
    }
    // Hides the fixture's Spawn to add the recording. The listener is attached once the guest
    // exists, so moments raised during its generation would not be in the list.
    game::Guest* Spawn(std::vector<K> itinerary, eng::Vector3 at) {
        game::Guest* guest = ParkGuestTest::Spawn(std::move(itinerary), at);
        if (guest) RecordMoments(guest);
        return guest;
    }
    static eng::Vector3 At(const eng::Ref<eng::GameObject>& point) { return point->transform().position(); }
    // Measures straight distance, not each axis: 0.04 off on x alone is near, 0.04 off on both x
    // and y (about 0.057) is not.
    static bool Near(eng::Vector3 a, eng::Vector3 b) { return eng::Vector3::Distance(a, b) < 0.05f; }
    static double Stored(game::parkObjIdEnum building) {
        return game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(building)).GetDoubleValue();
    }

    game::SkiHighZoneMgr* high = nullptr;
};

TEST_F(CableCarGuestTest, AGuestRidesUpOnASeatAndSkisFromTheSlopesTwoEntryPoints) {
    game::Guest* guest = Spawn({K::SkiHigh, K::FinalLeaveAndComplete}, high->GetQueueEnterPoint());
    ASSERT_NE(guest, nullptr);
    // Taken before the ride, because sitting down moves the guest under the seat and the original
    // parent could not be read afterwards.
    eng::Transform* container = guest->transform().parent();
    // Sitting is read from the hierarchy: the parent must carry a seat component. No parent and a
    // parent without a seat both give null.
    auto seatOf = [guest]() -> game::SkiHighCableCarSeat* {
        eng::Transform* parent = guest->transform().parent();
        return parent ? parent->gameObject().GetComponent<game::SkiHighCableCarSeat>() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return seatOf() != nullptr; }, 90));
    EXPECT_EQ(guest->GetCurState(), game::GuestStateEnum::CableCarSit);
    // Only the line's start has been raised by the time the guest sits; the line's end belongs to
    // the ride up.
    EXPECT_EQ(moments, (std::vector<M>{M::SkiHighLineStart}));

    // At the top it is handed back to the guests' container and walks entry point 1, entry point 2, the start.
    ASSERT_TRUE(RunUntil([&] { return seatOf() == nullptr; }, 90));
    EXPECT_EQ(guest->transform().parent(), container);
    EXPECT_EQ(moments.back(), M::SkiHighLineEnd);
    const eng::Vector3 first = At(high->skiHighPathMgr->enterPoint1);
    const eng::Vector3 second = At(high->skiHighPathMgr->enterPoint2);
    std::vector<int> reached;
    game::SkiAniMgr* rig = guest->skiAni.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Point 2 counts only after point 1, so a guest that took them in reverse could not
            // produce {1, 2}. The wait stops once the rig plays, so both must be reached before
            // the run starts.
            const eng::Vector3 at = guest->GetPosition();
            if (reached.empty() && Near(at, first)) reached.push_back(1);
            if (reached.size() == 1 && Near(at, second)) reached.push_back(2);
            return rig->IsPlaying();
        },
        60));
    EXPECT_EQ(reached, (std::vector<int>{1, 2}));
    EXPECT_EQ(rig->skiAni.skiType, game::SkiType::High);
    EXPECT_FALSE(rig->skiAni.isSkiFallDown);
    EXPECT_EQ(moments.back(), M::SkiHighStart);

    // The way out from the top of the advanced slope is the longest walk of the park.
    ASSERT_TRUE(RunUntil([&] { return gone > 0; }, 180))
        << "state " << int(guest->GetCurState()) << " entry " << int(guest->guestBehaviourMainCtrl->curBehaviour)
        << " at " << guest->GetPosition().x << "," << guest->GetPosition().y << " skiing " << rig->IsPlaying()
        << " moments " << moments.size();
    EXPECT_EQ(moments, (std::vector<M>{M::SkiHighLineStart, M::SkiHighLineEnd, M::SkiHighStart, M::SkiHighFinish}));
    // The run's end starts the next entry before its moment is raised.
    EXPECT_EQ(entryAtMoment.back(), K::FinalLeaveAndComplete);
}

TEST_F(CableCarGuestTest, SittingDownPutsTheGuestOnTheSeatsSitPoint) {
    game::Guest* guest = Spawn({K::SkiHigh, K::FinalLeaveAndComplete}, high->GetQueueEnterPoint());
    ASSERT_NE(guest, nullptr);
    // The current controller belongs to the first itinerary entry, so SkiHigh has to come first
    // for this cast to succeed. No frame has run since the spawn.
    auto* ctrl = dynamic_cast<game::GuestSkiHighBehaviourCtrl*>(guest->guestBehaviourMainCtrl->GetCurCtrl());
    ASSERT_NE(ctrl, nullptr);
    game::SkiHighCableCarSeat* seat = high->cableCar->seatList.front().Get();
    ASSERT_NE(seat, nullptr);
    // Called by hand on the first seat, which leaves the queue and the car's movement out of the
    // check.
    ctrl->DoSitOnCableCarSeat(seat);
    EXPECT_EQ(guest->transform().parent(), &seat->transform());
    // Local coordinates keep the check independent of where the seat is on its way: the guest
    // hangs 1 below the seat's origin.
    const eng::Vector3 local = guest->transform().localPosition();
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, -1, 1e-5);
    EXPECT_EQ(ctrl->sittingSeat, seat);
    EXPECT_EQ(guest->GetCurState(), game::GuestStateEnum::CableCarSit);
}

TEST_F(CableCarGuestTest, AFullCableCarLineSendsTheGuestDownTheBeginnerSlopeWhichPaysLikeAnyRun) {
    // The line filled by riders still walking, so no seat takes them.
    std::vector<std::unique_ptr<zones2test::CableRider>> line;
    // Filled before the guest is spawned, so it finds no place. Ids count up from 900 (900, 901,
    // ...), and a refused rider ends the test rather than looping forever.
    while (!high->_queueMgr->IsFull()) {
        line.push_back(std::make_unique<zones2test::CableRider>(900 + static_cast<int>(line.size())));
        line.back()->state = game::GuestStateEnum::Walk;
        ASSERT_TRUE(high->TryEnterSkiLowZoneQueue(line.back().get()));
    }
    testutil::LogCapture log;
    const double lowBefore = Stored(game::parkObjIdEnum::BuildingSkiLowBelt);
    game::Guest* guest = Spawn({K::SkiHigh, K::FinalLeaveAndComplete}, high->GetQueueEnterPoint());
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(RunUntil([&] { return log.Contains("没位置，切换成低级滑雪"); }, 30));
    // The run is inserted right behind the current entry, which stays in the list, so the
    // itinerary grows from two entries to three and still ends with leaving.
    EXPECT_EQ(guest->guestData.guestEventList, (std::vector<K>{K::SkiHigh, K::DoSkiingLow, K::FinalLeaveAndComplete}));
    // It walks the link from the advanced slope to the beginner slope, then the inserted run is the next entry.
    ASSERT_NE(high->ToSkiLowEndNode.Get(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return guest->guestBehaviourMainCtrl->curBehaviour == K::DoSkiingLow; }, 60));
    EXPECT_TRUE(Near(guest->GetPosition(), high->ToSkiLowEndNode->transform().position()));
    game::SkiAniMgr* rig = guest->skiAni.Get();
    ASSERT_TRUE(RunUntil([&] { return rig->IsPlaying(); }, 60));
    EXPECT_EQ(rig->skiAni.skiType, game::SkiType::Low);
    ASSERT_TRUE(RunUntil([&] { return gone > 0; }, 180));
    // Compared as a difference, so coins already stored do not matter. The refused cable car ride
    // does not reduce the 4 paid for the run.
    EXPECT_DOUBLE_EQ(Stored(game::parkObjIdEnum::BuildingSkiLowBelt) - lowBefore, 4);
    // No line moment of either slope appears: the guest never joined the cable car's line and goes
    // straight to the run without a belt ride.
    EXPECT_EQ(moments, (std::vector<M>{M::SkiLowStart, M::SkiLowFinish}));
    // The riders are owned by line and die with it, so they have to leave the queue first.
    for (auto& rider : line) high->_queueMgr->_lineUpMgr.DropPeople(static_cast<game::ISkiHighGuest*>(rider.get()));
}

}  // namespace
