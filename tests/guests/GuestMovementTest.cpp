/*
 * Drives a guest frame by frame and checks where it goes, which way it faces, which state it is in
 * and when its callbacks run. A typical test places a guest, starts a move or a wait with a
 * completion that sets a flag or a counter, then advances frames until that shows, so durations
 * are read as frame counts. 45 frames make one second, and a plain walk covers one unit per second
 * outside a hot sell. The hot-sell flag lives in a singleton, so the tests that compare both paces
 * set it before they make the guest.
 */
#include <string>
#include <vector>

#include "game/guests/entity/GuestMoveCtrl.h"
#include "game/guests/entity/GuestSnowWalkCtrl.h"
#include "game/guests/states/GuestMoveData.h"
#include "tests/guests/GuestFixture.h"

namespace guesttest {
namespace {

using game::Direction;
using game::GuestStateEnum;

game::PathData PathOf(std::vector<eng::Vector3> points) {
    game::PathData path;
    path.pointList = std::move(points);
    return path;
}

// The eight targets fix the ties as well as the quadrants: an x of zero counts as the right side
// and a y of zero as the lower side. So (0, 1) gives Up like (1, 1), while (-1, 0) gives Down like
// (-1, -1).
TEST(GuestFacing, TheFourDiagonalHeadingsFollowTheTargetsPlaceOnScreen) {
    struct Case {
        eng::Vector3 target;
        Direction expected;
    } cases[] = {
        {{-1, 1, 0}, Direction::Left},   {{1, 1, 0}, Direction::Up},    {{-1, -1, 0}, Direction::Down},
        {{1, -1, 0}, Direction::Right},  {{-1, 0, 0}, Direction::Down}, {{1, 0, 0}, Direction::Right},
        {{0, 1, 0}, Direction::Up},      {{0, -1, 0}, Direction::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::Guest::DirectionTowards({0, 0, 0}, c.target), c.expected) << c.target.x << "," << c.target.y;
}

TEST_F(GuestTest, AStraightWalkOfFiveUnitsTakesFiveSecondsAndAThirdOfThatInAHotSell) {
    for (bool hot : {false, true}) {
        game::HotSellMgr::Instance().isInHotSell = hot;
        game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
        ASSERT_NE(guest, nullptr);
        bool arrived = false;
        guest->Move(eng::Vector3{5, 0, 0}, [&] { arrived = true; });
        EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Walk);
        const int frames = FramesUntil([&] { return arrived; });
        // Five units at one unit per second are 5 * 45 = 225 frames, and a hot sell triples the
        // pace: 225 / 3 = 75.
        EXPECT_NEAR(frames, hot ? 75 : 225, 1) << (hot ? "hot sell" : "normal");
        EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Idle);
        EXPECT_EQ(TrackName(*guest), "stand2");
    }
}

TEST_F(GuestTest, APathWalkLastsItsOwnLengthAndKeepsTheDrawOrderOnTheGuestsHeight) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    bool arrived = false;
    // The leg to the first point (3 units) is not counted: 4 units at speed 1.
    guest->Move(PathOf({{3, 0, 0}, {3, -4, 0}}), [&] { arrived = true; });
    RunFrames(100);
    // The cast drops the fraction, and a lower y gives a larger order: y = -1.5 gives 1500. This
    // is checked in mid-walk because an order updated only on arrival would pass a check made at
    // the end.
    EXPECT_EQ(guest->GetSortingOrder(), static_cast<int>(-1000 * guest->GetPosition().y));
    EXPECT_EQ(guest->activeRenderer()->sortingOrder, guest->GetSortingOrder());
    // The 100 frames already run count too. The total is 4 * 45 = 180 frames, although the guest
    // covers 7 units in that time.
    const int frames = 100 + FramesUntil([&] { return arrived; });
    EXPECT_NEAR(frames, 180, 1);
    EXPECT_NEAR(guest->GetPosition().y, -4, 1e-3);
}

TEST_F(GuestTest, AGuestOnThePathsFirstPointTurnsStraightToTheSecond) {
    // Both guests start at the origin, so one frame tells the cases apart: (-3, 3) is up-left of
    // it, while (0.5, 0) is level with it and to the right.
    for (float offset : {0.05f, 0.5f}) {
        game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
        ASSERT_NE(guest, nullptr);
        guest->Move(PathOf({{offset, 0, 0}, {-3, 3, 0}}));
        RunFrames(1);
        // Within 0.1 of the first point the guest heads for the second (up-left); otherwise first for the point.
        EXPECT_EQ(guest->facingDirection, offset < 0.1f ? Direction::Left : Direction::Right) << offset;
    }
}

TEST_F(GuestTest, TheWalkAnimationRestartsOnlyWhereThePathTurnsTheGuest) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    // The entry's address shows a restart: setting an animation on a track makes a new entry even
    // for the same name, so an unchanged pointer means the animation ran on.
    auto current = [&] { return guest->GetActiveSke()->animationState()->GetCurrent(0).get(); };
    guest->Move(PathOf({{1, -1, 0}, {2, -2, 0}, {3, -3, 0}, {2, 0, 0}}));
    RunFrames(1);
    const eng::TrackEntry* first = current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->animationName(), "walk1");
    RunFrames(45 * 3);  // past the first two waypoints, both still heading down-right
    EXPECT_EQ(guest->facingDirection, Direction::Right);
    EXPECT_EQ(current(), first);
    // The guest is still under way five seconds in: from the first point on, the path measures
    // about 1.41 + 1.41 + 3.16 = 5.99 units, or six seconds.
    RunFrames(45 * 2);  // the last point is up-left of the third
    EXPECT_EQ(guest->facingDirection, Direction::Left);
    EXPECT_NE(current(), first);
}

TEST_F(GuestTest, ASecondWalkReplacesTheFirstAndOnlyItsCompletionRuns) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    int first = 0, second = 0;
    guest->Move(eng::Vector3{5, 0, 0}, [&] { ++first; });
    RunFrames(45);
    game::GuestMoveData p2;
    p2.isMovePos = true;
    p2.pos = {-2, 2, 0};
    p2.complete = [&] { ++second; };
    // False does not mean that the walk was refused. The guest is in Walk already, and the new
    // data takes effect at once, as the facing shows before another frame runs: from x = 1 the
    // target (-2, 2) is up-left.
    EXPECT_FALSE(guest->SwitchState(GuestStateEnum::Walk, &p2));
    EXPECT_EQ(guest->facingDirection, Direction::Left);
    // 400 frames outlast both the 180 the first walk had left and the roughly 162 of the second
    // (about 3.6 units), so a first completion still pending would show.
    RunFrames(400);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(guest->GetPosition().x, -2, 1e-3);
}

// A path with nothing left to walk (no points, or only the point the guest stands on) ends where the guest is,
// completing once; a completion that starts the next walk gets it.
TEST_F(GuestTest, APathWithNothingToWalkCompletesOnceInPlaceAndItsCompletionMayWalkOn) {
    const struct Case {
        const char* name;
        std::vector<eng::Vector3> points;
    } cases[] = {{"no points", {}}, {"only where it stands", {{1, 1, 0}}}};
    for (const Case& c : cases) {
        game::Guest* guest = MakeGuest("CollegeBoy", {1, 1, 0});
        ASSERT_NE(guest, nullptr);
        int completed = 0;
        bool walkedOn = false;
        guest->Move(PathOf(c.points), [&] {
            ++completed;
            // This starts a walk from inside the end of the old one. An end that went to Idle
            // after calling the completion would cancel it, which the Walk check below catches.
            guest->Move(eng::Vector3{1, 3, 0}, [&] { walkedOn = true; });
        });
        RunFrames(5);
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Walk) << c.name;
        EXPECT_LT(FramesUntil([&] { return walkedOn; }), 150) << c.name;
        // Counted again after the second walk, whose arrival must not run the first completion
        // once more.
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_NEAR(guest->GetPosition().y, 3, 1e-3) << c.name;
    }
}

TEST(GuestSnowWalk, LegsAreCutIntoStepsOfAtMostTwoUnits) {
    EXPECT_EQ(game::GuestSnowWalkCtrl::StepsFor(4.5f), 3);
    // An exact multiple of two gets one step more than the division gives: 4.0 makes 3 steps, not
    // 2.
    EXPECT_EQ(game::GuestSnowWalkCtrl::StepsFor(4.0f), 3);
    EXPECT_EQ(game::GuestSnowWalkCtrl::StepsFor(1.9f), 1);
    EXPECT_EQ(game::GuestSnowWalkCtrl::StepsFor(0.005f), 0);
}

TEST_F(GuestTest, ASnowWalkMovesByPushesAndASnowWalkThatEndsAtOnceLeavesTheGuestIdle) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    guest->isOnSnow = true;
    int done = 0;
    guest->Move(eng::Vector3{0, 0, 0}, [&] { ++done; });
    // No frame has run yet, so the completion came from inside Move itself.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Idle);
    guest->Move(eng::Vector3{3, 0, 0}, [&] { ++done; });
    EXPECT_EQ(guest->GetCurState(), GuestStateEnum::SnowWalk);
    FramesUntil([&] { return done == 2; }, 1000);
    // The wait above also returns when its 1000 frames run out, so the count has to be checked
    // separately.
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(guest->GetPosition().x, 3, 0.05f);
    EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Idle);
}

TEST_F(GuestTest, AProgressBarWaitBegunInAHotSellLastsANinth) {
    for (bool hot : {false, true}) {
        game::HotSellMgr::Instance().isInHotSell = hot;
        game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
        ASSERT_NE(guest, nullptr);
        guest->FaceByDirection(Direction::Down);
        std::vector<bool> bar;
        guest->showProgressBarEvent.AddListener(
            eng::Delegate<bool>::Static("bar", [&](bool on) { bar.push_back(on); }));
        bool done = false;
        guest->StandWaitAndShowProgressBar(2, [&] { done = true; }, "dress1");
        EXPECT_TRUE(guest->canvasGameObj->activeSelf());
        EXPECT_EQ(TrackName(*guest), "dress1");
        const int frames = FramesUntil([&] { return done; });
        // A wait of 2 is 2 * 45 = 90 frames, and 90 / 9 = 10 in a hot sell, a stronger cut than
        // the third a walk gets.
        EXPECT_NEAR(frames, hot ? 10 : 90, 1);
        EXPECT_EQ(bar, (std::vector<bool>{true, false}));
        EXPECT_FALSE(guest->canvasGameObj->activeSelf());
        EXPECT_EQ(guest->GetCurState(), GuestStateEnum::Idle);
    }
}

TEST_F(GuestTest, AWaitInterruptedByAWalkNeverCompletesAndHidesTheBar) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    guest->FaceByDirection(Direction::Down);
    bool done = false;
    guest->StandWaitAndShowProgressBar(1, [&] { done = true; }, "stand2");
    RunFrames(10);
    guest->Move(eng::Vector3{1, 0, 0});
    // The wait had 35 of its 45 frames left, so 120 frames run well past the moment it would have
    // completed.
    RunFrames(120);
    EXPECT_FALSE(done);
    EXPECT_FALSE(guest->canvasGameObj->activeSelf());
}

TEST_F(GuestTest, RemovalRaisesLeaveThenRemoveThenTheGuestsOwnEventOnceAndEndsTheLife) {
    game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
    ASSERT_NE(guest, nullptr);
    std::vector<std::string> order;
    auto& bus = game::EventMgr::Instance();
    bus.guestLeavePark.AddListener(
        eng::Delegate<game::Guest*>::Static("l", [&](game::Guest*) { order.push_back("leave"); }));
    bus.guestRemove.AddListener(eng::Delegate<game::Guest*>::Static("r", [&](game::Guest* g) {
        order.push_back("remove");
        // The life ends here while the removal is still under way, and the guest's own event must
        // still follow "remove" in the recorded order.
        g->OnUnActive();
    }));
    guest->guestRemoveEvent.AddListener(
        eng::Delegate<game::Guest*>::Static("o", [&](game::Guest*) { order.push_back("own"); }));
    bool walked = false;
    guest->Move(eng::Vector3{2, 0, 0}, [&] { walked = true; });
    guest->RemoveGuestImmediately();
    guest->RemoveGuestImmediately();
    // The second call raises leave and remove again, but the guest's own event stays at one.
    EXPECT_EQ(order, (std::vector<std::string>{"leave", "remove", "own", "leave", "remove"}));
    const eng::Vector3 at = guest->GetPosition();
    // The walk of 2 units would have arrived after 90 frames; 200 show that it neither completes
    // nor moves the guest any further.
    RunFrames(200);
    EXPECT_FALSE(walked);
    EXPECT_NEAR(eng::Vector3::Distance(guest->GetPosition(), at), 0, 1e-4);
}

}  // namespace
}  // namespace guesttest
