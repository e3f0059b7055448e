/*
 * Builds a small cable car zone by hand and runs it frame by frame to see how its seats move, take
 * riders and set them down. SetUp makes the manager, its queue, the car and the rope points; a
 * test then adds its seats, changes the rope if it needs to, and only after that calls Init on the
 * zone. Time is counted in frames, 45 to a second. The riders are scripted guests that record
 * which seat took them and whether they arrived.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/events/EventMgr.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "tests/zones/ZoneFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using zones2test::CableRider;

// A rope up (0,0) (0,6) (0,12) and down (0,12) (0,6) (0,0); seats placed by each test.
class CableCarTest : public zonetest::ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        // The callback reads hotSell when it is called, so a test switches the hot sell by writing
        // the field. It captures this, which is why TearDown clears it before the fixture is
        // destroyed.
        game::ParkHotSell::Install([this] { return hotSell; });
        zone = eng::GameObject::Create("SkiHighZone")->AddComponent<game::SkiHighZoneMgr>();
        zone->queuePointContainer = Slots("cable_line", 4, -2, 0, -0.5f);
        auto* carObj = Point("cable_car", 0, 0);
        car = carObj->AddComponent<game::SkiHighZoneCableCar>();
        for (float y : {0.0f, 6.0f, 12.0f}) car->risePathPoint.emplace_back(Point("rise", 0, y));
        for (float y : {12.0f, 6.0f, 0.0f}) car->fallPathPoint.emplace_back(Point("fall", 0, y));
        zone->cableCar = car;
    }
    void TearDown() override {
        game::ParkHotSell::Install(nullptr);
        ZoneTest::TearDown();
    }
    // The index is the point the seat is heading for, in the list of its direction. (3, true, 1)
    // stands at height 3 and climbs towards the rise point at 6; (3, false, 2) is on its way down
    // to the fall point at 0.
    game::SkiHighCableCarSeat& Seat(float y, bool rising, int index) {
        auto* obj = Point("seat", 0, y);
        obj->AddComponent<eng::SpriteRenderer>();
        auto* seat = obj->AddComponent<game::SkiHighCableCarSeat>();
        seat->isSeatRising = rising;
        seat->curPathPointIndex = index;
        car->seatList.emplace_back(seat);
        return *seat;
    }
    // Frames until the seat has turned from rising to falling.
    int FramesToTop(game::SkiHighCableCarSeat& seat, int most = 45 * 30) {
        // A frame runs before each look, so the result is at least 1. A seat that does not turn in
        // time gives -1, which no timing expectation here accepts.
        for (int n = 1; n <= most; ++n) {
            RunFrames(1);
            if (!seat.isSeatRising) return n;
        }
        return -1;
    }
    CableRider& Rider() {
        // Riders live behind unique_ptr because the zone and the seats are handed their raw
        // addresses, which must hold while the vector grows. Ids count from 1.
        riders.push_back(std::make_unique<CableRider>(static_cast<int>(riders.size()) + 1));
        return *riders.back();
    }

    bool hotSell = false;
    game::SkiHighZoneMgr* zone = nullptr;
    game::SkiHighZoneCableCar* car = nullptr;
    std::vector<std::unique_ptr<CableRider>> riders;
};

TEST_F(CableCarTest, ASeatRunsTheRopeAtConstantSpeedAndARestartCountsFromWhereItIs) {
    game::SkiHighCableCarSeat& seat = Seat(3, true, 1);
    zone->Init();
    RunFrames(1);
    hotSell = true;
    // The flag is set before the event goes out, so a listener that asks for the hot sell state
    // already gets the new one.
    game::EventMgr::Instance().hotSellStateChange.Invoke(true);
    // Nine units left at three a second.
    EXPECT_NEAR(FramesToTop(seat) / 45.0, 3.0, 0.05);
    EXPECT_NEAR(seat.transform().position().y, 12, 1e-3);
}

TEST_F(CableCarTest, ASpeedChangeRestartsTheSeatOnceTowardsThePointItWasApproaching) {
    game::SkiHighCableCarSeat& seat = Seat(3, true, 1);
    zone->Init();
    RunFrames(1);
    car->cableCarMoveSpeed = 1.1f;
    // The new speed is written first; ResetSpeed then makes each seat start again with it.
    for (auto& s : car->seatList) s->ResetSpeed();
    // It keeps heading for (0, 6): nothing is skipped.
    RunFrames(45);
    EXPECT_EQ(seat.curPathPointIndex, 1);
    EXPECT_NEAR(seat.transform().position().y, 3 + 1.1f * (1 + 1.0f / 45), 0.05);
    // The 46 frames already run are added back, so the whole climb from 3 to 12 is timed: 9 / 1.1
    // is about 8.18 seconds.
    EXPECT_NEAR((FramesToTop(seat) + 46) / 45.0, 9 / 1.1, 0.05);
}

TEST_F(CableCarTest, TheSecondRiderIsTakenOnlyWhenIdleAndEveryOpenSeatSetsItsRidersDownAtTheTop) {
    game::SkiHighCableCarSeat& seat = Seat(3, false, 2);
    zone->Init();
    seat.InitUnlock(true);
    CableRider& idle = Rider();
    CableRider& walking = Rider();
    walking.state = game::GuestStateEnum::Walk;
    ASSERT_TRUE(zone->TryEnterSkiLowZoneQueue(&idle));
    ASSERT_TRUE(zone->TryEnterSkiLowZoneQueue(&walking));
    // Down to the foot (3 s), where it takes riders, then up to the top.
    RunFrames(3 * 45 + 2);
    EXPECT_EQ(idle.seat, &seat);
    EXPECT_EQ(walking.seat, nullptr);
    EXPECT_EQ(seat.sittingGuest[0], &idle);
    EXPECT_EQ(seat.sittingGuest[1], nullptr);
    // The walking guest is passed over but not dropped; it is now the head of the line.
    EXPECT_EQ(zone->_queueMgr->_lineUpMgr.GetFirstObj(), &walking);
    EXPECT_FLOAT_EQ(idle.local.x, -0.057f);
    EXPECT_FALSE(idle.hidden);
    FramesToTop(seat);
    EXPECT_EQ(idle.arrived, 1);
    EXPECT_EQ(seat.sittingGuest[0], nullptr);

    // A closed seat runs empty and invisible.
    seat.InitUnlock(false);
    // Now idle, this guest would be taken by an open seat, so only the closed seat explains that
    // it stays behind.
    walking.state = game::GuestStateEnum::Idle;
    // One full round at one unit a second, twelve down and twelve up, so the seat passes the foot
    // once.
    RunFrames(24 * 45);
    EXPECT_EQ(walking.seat, nullptr);
    EXPECT_FLOAT_EQ(seat.gameObject().GetComponent<eng::SpriteRenderer>()->color.a, 0);
}

TEST_F(CableCarTest, ARopeWithoutPointsLeavesItsSeatsStandingWithAnErrorLine) {
    // Only the climbing half is emptied and the seat is set climbing. The fall points remain, so
    // one empty list is enough to keep it at height 3.
    car->risePathPoint.clear();
    game::SkiHighCableCarSeat& seat = Seat(3, true, 0);
    zone->Init();
    RunFrames(45);
    EXPECT_FLOAT_EQ(seat.transform().position().y, 3);
    EXPECT_TRUE(logs.Contains("its rope has no points"));
}

}  // namespace
