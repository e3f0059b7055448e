#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/guests/Guest.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playsnow/SkiRing.h"
#include "tests/guests2/ParkGuestFixture.h"

namespace {

using K = game::GuestBehaviorEnum;

// The play-snow zone open with its tube run.
class SnowTubeGuestTest : public guests2test::ParkGuestTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        OpenAndBoot({game::parkObjIdEnum::PlaySnowZone}, {game::parkObjIdEnum::SkiRing});
        zone = game::PlaySnowZoneMgr::instance;
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(zone->skiRing.Get(), nullptr);
    }
    void TearDown() override {
        eng::Time::timeScale = 1;
        ParkBootTest::TearDown();
    }
    game::Guest* Spawn() {
        return ParkGuestTest::Spawn({K::SnowRing, K::FinalLeaveAndComplete}, zone->GetPlayZoneSnowRingLineEnter());
    }
    // The tube the guest sits in, if any.
    static game::SkiRing* TubeOf(game::Guest& guest) {
        eng::Transform* parent = guest.transform().parent();
        return parent ? parent->gameObject().GetComponent<game::SkiRing>() : nullptr;
    }

    game::PlaySnowZoneMgr* zone = nullptr;
};

TEST_F(SnowTubeGuestTest, TheRideWaitsThreeScaledSecondsAndTheAreaCountComesBack) {
    const int before = zone->GetCurSkiRingGuestNum();
    game::Guest* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    int highest = before;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, zone->GetCurSkiRingGuestNum());
            return TubeOf(*guest) != nullptr;
        },
        60));
    game::SkiRing* tube = TubeOf(*guest);
    EXPECT_EQ(highest, before + 1);
    // Paused, the guest sits in its tube and the ride never starts.
    eng::Time::timeScale = 0;
    RunFrames(45 * 5);
    game::SkiAniMgr* rig = tube->skiAniMgr.Get();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->IsPlaying());
    eng::Time::timeScale = 1;
    ASSERT_TRUE(RunUntil([&] { return rig->IsPlaying(); }, 4));
    // The ride runs on the tube's own rig, the rider given to it, and its clip carries tube and rider down.
    EXPECT_EQ(rig->skiAni.skiType, game::SkiType::Ring);
    EXPECT_EQ(rig->skiAni.skiAniEnum, game::SkiRing::RunOf(tube->skiRingId));
    EXPECT_EQ(rig->_guest, guest);
    EXPECT_TRUE(rig->animator->enabled());
    const float topY = guest->GetPosition().y;
    RunFrames(45);
    EXPECT_LT(guest->GetPosition().y, topY - 0.3f);
    // The ride's end hands the guest back and its itinerary goes on.
    ASSERT_TRUE(RunUntil(
        [&] { return guest->guestBehaviourMainCtrl->curBehaviour == K::FinalLeaveAndComplete || gone > 0; }, 10));
    EXPECT_EQ(TubeOf(*guest), nullptr);
    EXPECT_EQ(zone->GetCurSkiRingGuestNum(), before);
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_EQ(rig->_guest, nullptr);
    EXPECT_FALSE(rig->animator->enabled());
}

TEST_F(SnowTubeGuestTest, NoFreeTubeOrARemovalInsideCountsTheGuestOut) {
    const int before = zone->GetCurSkiRingGuestNum();
    std::vector<game::SkiRing*> taken;
    for (const auto& ring : zone->skiRing->_skiRingList)
        if (ring.Get() && !ring->IsUsing()) {
            ring->UseSkiRing();
            taken.push_back(ring.Get());
        }
    game::Guest* guest = Spawn();
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(RunUntil([&] { return gone > 0; }, 90));
    EXPECT_EQ(zone->GetCurSkiRingGuestNum(), before);
    for (game::SkiRing* ring : taken) ring->ReleaseSkiRing();

    // One removed while it sits in its tube: counted out, and its ride never starts.
    gone = 0;
    game::Guest* second = Spawn();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RunUntil([&] { return TubeOf(*second) != nullptr; }, 60));
    game::SkiRing* tube = TubeOf(*second);
    EXPECT_EQ(zone->GetCurSkiRingGuestNum(), before + 1);
    second->RemoveGuestImmediately();
    EXPECT_EQ(zone->GetCurSkiRingGuestNum(), before);
    EXPECT_FALSE(tube->IsUsing());
    RunFrames(45 * 5);
    EXPECT_FALSE(tube->skiAniMgr->IsPlaying());
}

}  // namespace
