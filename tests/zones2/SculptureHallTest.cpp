/*
 * Tests the snow sculpture hall on booted scenes: ticket sales against the number of people
 * inside, what each base shows, which bases guests are sent to, and how a watch frees its spot and
 * pays. SetUp restarts on a save with the zone open, unlocks two sculptures and three bases in
 * storage and then has the hall refresh. A test therefore starts with two filled bases, an open
 * but empty third one and a locked fourth. Captured log lines serve to count refused ticket sales.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteRenderer.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/core/util/LogCapture.h"
#include "tests/zones2/ParkBootFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using game::parkObjIdEnum;
using zones2test::Visitor;

// The hall on a save with it open; the first three bases unlocked and two sculptures in the collection.
class SculptureHallTest : public zones2test::ParkBootTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        RestartWithOpen({parkObjIdEnum::SnowSculptureZone});
        hall = game::SnowSculptureZoneMgr::instance;
        ASSERT_NE(hall, nullptr);
        for (int id : {53101, 53102})
            game::SnowSculptureDataHandler::Instance().GetSnowSculptureStorageModelById(id)->isUnlocked = true;
        // Copied once both sculptures are unlocked, in the list's own order, because the first
        // bases are expected to show them in that order.
        shown = *game::SnowSculptureDataHandler::Instance().GetShowOutSnowSculptureIdList();
        for (int id : {34140, 34141, 34142})
            game::DeviceDataHandler::Instance().GetDeviceStorage(static_cast<parkObjIdEnum>(id))->isUnlock = true;
        // The flags above are written straight into storage, so the hall has to be refreshed after
        // both loops; before that its bases would not show the new state.
        hall->UpdateShowSculptures();
    }
    game::SnowSculptureBaseDevice& Base(int i) { return *hall->snowSculptureBaseDevices[static_cast<size_t>(i)]; }
    game::SnowSculptureControlRoom& Room() { return *hall->controlRoomBuilding; }

    // Counts the captured lines whose whole text is the queue's message for a full hall. A test
    // clears the lines first to count from a known moment.
    int FullLines() const {
        int n = 0;
        for (const auto& line : logs.lines) n += line.text == game::SnowSculptureZoneQueue::kFullLog;
        return n;
    }

    game::SnowSculptureZoneMgr* hall = nullptr;
    std::vector<int> shown;
    testutil::LogCapture logs;
};

TEST_F(SculptureHallTest, AFullHallSellsNoTicketUntilSomebodyLeavesAndAnEntryIsStoredAtTheControlRoom) {
    // Eleven people fill the hall, so the visitor at the head of the line cannot buy yet.
    for (int i = 0; i < 11; ++i) Room().AddOneSnowSculpturePeople();
    Visitor visitor(60001);
    // Runs once the ticket is bought. The visitor enters and is counted at the control room, which
    // brings the number back from 10 to 11 after one person has left.
    visitor.afterTicket = [this](Visitor& v) {
        hall->EnterSnowSculptureZoneInner(&v);
        Room().AddOneSnowSculpturePeople();
    };
    ASSERT_TRUE(hall->TryEnterSnowSculptureZoneQueue(&visitor));
    logs.lines.clear();
    // Three seconds and two spare frames give three refusals, one a second.
    RunFrames(3 * 45 + 2);
    EXPECT_EQ(FullLines(), 3);
    // Still idle means that no purchase was begun, since a purchase puts the visitor into
    // StandAndWait.
    EXPECT_EQ(visitor.state, game::GuestStateEnum::Idle);
    Room().RemoveOneSnowSculpturePeople();
    ASSERT_TRUE(RunUntil([&] { return visitor.state != game::GuestStateEnum::Idle; }, 1.1));
    effects->coins.clear();
    ASSERT_TRUE(RunUntil([&] { return visitor.bought == 1; }, 5.1));
    EXPECT_EQ(Room().GetCurSnowSculpturePeopleNum(), 11);
    EXPECT_DOUBLE_EQ(
        game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(parkObjIdEnum::BuildingSnowSculpture)).GetDoubleValue(),
        120);
    ASSERT_EQ(effects->coins.size(), 1u);
    // The 120 coins wait in the control room's store, so the entry shows particles and no text.
    EXPECT_EQ(effects->coins[0].kind, "particles");
}

TEST_F(SculptureHallTest, TheFirstUnlockedBasesShowTheListAndAnEmptyOneOpensTheHunt) {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Base(0).curSnowSculptureId, shown[0]);
    EXPECT_EQ(Base(1).curSnowSculptureId, shown[1]);
    // Both an open empty base and a locked one have the id -1. What tells them apart is the
    // sculpture object: active on base 2, inactive on base 3.
    EXPECT_EQ(Base(2).curSnowSculptureId, -1);
    EXPECT_EQ(Base(3).curSnowSculptureId, -1);
    EXPECT_TRUE(Base(2).snowSculptureObj->activeSelf());
    EXPECT_FALSE(Base(3).snowSculptureObj->activeSelf());
    RunFrames(2);
    EXPECT_EQ(Base(2).snowSculptureObj->GetComponent<eng::SpriteRenderer>()->sprite->name, "add");

    int taps = 0;
    for (int i : {0, 2}) Base(i).onClick.AddListener(eng::Delegate<>::Static("tap", [&] { ++taps; }));
    // Windows may already be open after the boot, so the checks look for a change from this
    // number.
    const int windows = game::WindowMgr::instance->GetCurShowingWindowNum();
    // A base that shows a sculpture ignores the click: the tap listener stays silent and no window
    // opens.
    Base(0).OnClick();
    RunFrames(5);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), windows);
    Base(2).OnClick();
    EXPECT_EQ(taps, 1);
    // The tap is reported at once, but the window may take some frames to appear, hence the wait.
    ASSERT_TRUE(RunUntil([&] { return game::WindowMgr::instance->GetCurShowingWindowNum() == windows + 1; }, 2));
    EXPECT_NE(game::WindowMgr::instance->showingWindowList.back()->name().find("GoTreasureHuntWindow"), std::string::npos);
}

TEST_F(SculptureHallTest, AGuestIsSentToBetweenOneAndAsManyDistinctBasesAsItAsked) {
    std::set<size_t> sizes;
    // The number of bases returned is random. Asking for three can give at most two, since only
    // bases 0 and 1 hold sculptures, and forty rounds give both sizes ample chance to turn up.
    for (int round = 0; round < 40; ++round) {
        auto three = hall->GetRandomFreeSnowSculptureBases(3);
        ASSERT_TRUE(three);
        sizes.insert(three->size());
        // A set drops repeated pointers, so equal sizes mean that no base was handed out twice.
        EXPECT_EQ(std::set<game::SnowSculptureBaseDevice*>(three->begin(), three->end()).size(), three->size());
        for (auto* base : *three) EXPECT_TRUE(base == &Base(0) || base == &Base(1));
        auto one = hall->GetRandomFreeSnowSculptureBases(1);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->size(), 1u);
    }
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2}));
    // Spots taken: a base without a free spot is no candidate.
    while (Base(0).TryGetRandomFreeWatchPoint()) {}
    EXPECT_EQ(hall->GetNumOfFreeSnowSculptureBase(), 1);
    for (int id : shown) game::SnowSculptureDataHandler::Instance().GetSnowSculptureStorageModelById(id)->isUnlocked = false;
    hall->UpdateShowSculptures();
    // With the sculptures locked again no base is a candidate, and the answer is a null result,
    // not an empty list.
    EXPECT_EQ(hall->GetRandomFreeSnowSculptureBases(2), nullptr);
}

// Watches ended in another order than they began each free their own spot and are paid once; a spot taken again
// after its watch ended serves its new watch the same way.
TEST_F(SculptureHallTest, EachWatchFreesItsOwnSpotAndIsPaidOnceWhateverOrderTheyEndIn) {
    game::SnowSculptureBaseDevice& base = Base(0);
    ASSERT_GE(base.snowSculptureWatchPoints.size(), 2u);
    int paid = 0;
    base.interactCompleteEvent.AddListener(eng::Delegate<>::Static("watch", [&paid] { ++paid; }));
    auto isFree = [&](game::PathFindingNode* spot) { return base._isWatchPointsFree.at(spot); };
    Visitor first(60001), second(60002);
    // Asking for a spot also takes it, so the second call must give another one, and both stay
    // taken until their watches complete.
    game::PathFindingNode* firstSpot = base.TryGetRandomFreeWatchPoint();
    game::PathFindingNode* secondSpot = base.TryGetRandomFreeWatchPoint();
    ASSERT_TRUE(firstSpot && secondSpot && firstSpot != secondSpot);
    game::GuestHandleWithPosResult firstWatch = base.TryWatch(&first, firstSpot);
    game::GuestHandleWithPosResult secondWatch = base.TryWatch(&second, secondSpot);
    EXPECT_EQ(firstWatch.sitPos, firstSpot->transform().position());
    EXPECT_FLOAT_EQ(firstWatch.duration, game::SnowSculptureBaseDevice::kWatchSeconds);

    // The later watch ends first. It must free the spot it was given and leave the first guest's
    // spot taken.
    secondWatch.complete();
    EXPECT_TRUE(isFree(secondSpot));
    EXPECT_FALSE(isFree(firstSpot));
    EXPECT_EQ(paid, 1);
    firstWatch.complete();
    EXPECT_TRUE(isFree(firstSpot));
    EXPECT_EQ(paid, 2);

    // The spot again, for the second guest, and a watch from no spot at all.
    game::PathFindingNode* again = nullptr;
    // The draw is random, so it repeats until the wanted spot comes up. It cannot run forever:
    // each draw takes a spot, and a null from a full base ends the test.
    while (again != firstSpot) {
        again = base.TryGetRandomFreeWatchPoint();
        ASSERT_NE(again, nullptr);
    }
    game::GuestHandleWithPosResult reused = base.TryWatch(&second, firstSpot);
    // Without a spot the guest is placed at the base itself. Completing this watch frees nothing,
    // so the first spot stays taken, yet it is paid: two earlier payments and these two make 4.
    game::GuestHandleWithPosResult spotless = base.TryWatch(&first, nullptr);
    EXPECT_EQ(spotless.sitPos, base.transform().position());
    spotless.complete();
    EXPECT_FALSE(isFree(firstSpot));
    reused.complete();
    EXPECT_TRUE(isFree(firstSpot));
    EXPECT_EQ(paid, 4);
}

TEST_F(SculptureHallTest, ASculptureStandsAtItsBaseLevelsHeightAndAnUnlockedBaseDropsInExceptTheFirst) {
    EXPECT_FLOAT_EQ(Base(0).snowSculptureObj->transform().localPosition().y, 0.16f);
    for (auto [level, height] : {std::pair{2, 0.341f}, {3, 0.35f}, {4, 0.615f}, {5, 0.0f}})
        EXPECT_FLOAT_EQ(game::SnowSculptureBaseDevice::SculptureHeight(level), height);
    Base(1).OnUpgrade();
    // Checked with no frame in between, so this is the state at the start of the drop, with base
    // and sculpture both hidden. The first base stays visible throughout.
    EXPECT_FALSE(Base(1).gameObject().activeSelf());
    EXPECT_FALSE(Base(1).snowSculptureObj->activeSelf());
    Base(0).OnUpgrade();
    EXPECT_TRUE(Base(0).gameObject().activeSelf());
}

}  // namespace
