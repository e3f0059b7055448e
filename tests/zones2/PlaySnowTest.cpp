/*
 * Checks the kiddie area, the tube area and the waiter's rest room of the play-snow zone on booted
 * scenes. Scripted players join a line and note the frame in which they are let in; the callback a
 * test gives them then raises the area's guest count, and a full count holds back the next in
 * line. Admissions are timed with Run, because RunFrames alone does not move the clock that the
 * players read.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playsnow/WaiterRestRoom.h"
#include "tests/zones2/ParkBootFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using game::parkObjIdEnum;
using zones2test::AreaPlayer;

// The play-snow zone on a save with it open; the frame count is the test's clock.
class PlaySnowTest : public zones2test::ParkBootTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        RestartWithOpen({parkObjIdEnum::PlaySnowZone});
        // Read after the restart, which shuts the engine down and boots again; a pointer taken
        // earlier would belong to the former scenes.
        zone = game::PlaySnowZoneMgr::instance;
        ASSERT_NE(zone, nullptr);
    }
    AreaPlayer& Player() {
        players.push_back(std::make_unique<AreaPlayer>(60001));
        // All players share the fixture's counter by pointer, so their admission frames can be
        // compared with each other.
        players.back()->frame = &frame;
        return *players.back();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the frame runs, so an admission during the very first frame is noted
            // as 1, not 0.
            ++frame;
            RunFrames(1);
        }
    }

    game::PlaySnowZoneMgr* zone = nullptr;
    int frame = 0;
    std::vector<std::unique_ptr<AreaPlayer>> players;
};

TEST_F(PlaySnowTest, TheKiddieAreaHoldsOneGuestPerOpenHorseAndPaysTheRideAtTheHorse) {
    EXPECT_EQ(zone->ZoneNotUnlockSceneGameObj.Get(), nullptr);
    ASSERT_EQ(zone->GetMaxEasyPlayZoneGuestNum(), 1);
    AreaPlayer& first = Player();
    AreaPlayer& second = Player();
    for (AreaPlayer* p : {&first, &second}) {
        p->onAdmitted = [this](AreaPlayer&) { zone->AddCurEasyPlayZoneGuestNum(); };
        ASSERT_TRUE(zone->TryEnterEasyPlayZoneQueue(p));
    }
    // 46 frames are enough further down to let the second player in once there is room, so 230
    // frames without it show that the full count is what stops it.
    Run(5 * 46);
    EXPECT_EQ(first.admittedAtFrame.size(), 1u);
    EXPECT_TRUE(second.admittedAtFrame.empty());

    game::IEasyPlayZoneDevice* horse = zone->TryRandomGetOneNotFullEasyZoneDevice();
    ASSERT_NE(horse, nullptr);
    // This fills the only open horse, so the next search finds no device and returns null.
    horse->EnterOnePeople();
    EXPECT_EQ(zone->TryRandomGetOneNotFullEasyZoneDevice(), nullptr);
    effects->coins.clear();
    horse->CheckOut(&first);
    horse->ReleaseOnePeople();
    // One checkout is recorded as two coin effects, and each must carry the full 33.6 at the
    // horse's own point.
    ASSERT_EQ(effects->coins.size(), 2u);
    for (const auto& coin : effects->coins) {
        EXPECT_NEAR(coin.amount, 33.6, 1e-5);
        EXPECT_EQ(coin.at, horse->GetEasyPlayZoneDevicePoint());
    }
    zone->RemoveCurEasyPlayZoneGuestNum();
    Run(46);
    EXPECT_EQ(second.admittedAtFrame.size(), 1u);
}

TEST_F(PlaySnowTest, TheTubeAreaLetsInThreeIdleGuestsOneATickAndATubeIsTakenUntilItsDropEnds) {
    std::vector<AreaPlayer*> line;
    for (int i = 0; i < 4; ++i) {
        line.push_back(&Player());
        line.back()->onAdmitted = [this](AreaPlayer&) { zone->AddCurSkiRingGuestNum(); };
        ASSERT_TRUE(zone->TryEnterSkiRingQueue(line.back()));
    }
    // A walking guest at the head is not let in, however many ticks pass; it has to stand idle
    // first.
    line[0]->state = game::GuestStateEnum::Walk;
    Run(2 * 46);
    EXPECT_TRUE(line[0]->admittedAtFrame.empty());
    line[0]->state = game::GuestStateEnum::Idle;
    // Four ticks would be enough for all four guests. Three get in, 46 frames apart, and the
    // fourth finds the area full.
    Run(4 * 46);
    ASSERT_EQ(line[0]->admittedAtFrame.size(), 1u);
    ASSERT_EQ(line[2]->admittedAtFrame.size(), 1u);
    EXPECT_EQ(line[1]->admittedAtFrame[0] - line[0]->admittedAtFrame[0], 46);
    EXPECT_EQ(line[2]->admittedAtFrame[0] - line[1]->admittedAtFrame[0], 46);
    EXPECT_TRUE(line[3]->admittedAtFrame.empty());

    game::SkiRing* tube = zone->TryRandomGetOneEmptySkiRing();
    ASSERT_NE(tube, nullptr);
    tube->UseSkiRing();
    const eng::Vector3 start = tube->GetSkiRingPosition();
    effects->coins.clear();
    tube->Ski(line[0]);
    int frames = 0;
    // The limit of 450 frames makes a tube that stays in use fail the test instead of hanging it;
    // the expected 6.8 seconds are 306 frames.
    while (tube->IsUsing() && frames < 45 * 10) {
        Run(1);
        ++frames;
    }
    EXPECT_EQ(line[0]->skiEnded, 1);
    EXPECT_NEAR(frames / 45.0, 5 + 1.8, 0.1);
    EXPECT_EQ(tube->GetSkiRingPosition(), start);
    ASSERT_EQ(effects->Count("text"), 1);
    EXPECT_NEAR(effects->coins.back().amount, 36, 1e-5);
}

TEST_F(PlaySnowTest, TheRestRoomShowsItsWaiterWhenUnlockedAndAnUpgradeWithoutANewPhasePlaysNothing) {
    auto* room = eng::GameObject::Find("building_20060")->GetComponent<game::WaiterRestRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->waiterBoy->activeSelf());
    // Bursts may already have been counted during the boot, so the check compares with this number
    // and not with zero.
    const int bursts = effects->unlockBursts;
    room->OnUpgrade();
    RunFrames(10);
    EXPECT_EQ(effects->unlockBursts, bursts);
}

}  // namespace
