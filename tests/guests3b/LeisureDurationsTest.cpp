#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/features/events/HotSellMgr.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"
#include "game/park/zones/shopping/ShoppingZoneMgr.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/park/zones/vending/VendingMachine.h"
#include "game/park/zones/vending/VendingMachineMgr.h"
#include "engine/core/Random.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep2.h"
#include "game/park/zones/playsnow/RockingHorseDevice.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "tests/guests3b/LeisureVisitFixture.h"

namespace {

using K = game::GuestBehaviorEnum;
using Id = game::parkObjIdEnum;

eng::Vector3 NodePos(const game::PathFindingNode* node) { return node ? node->transform().position() : eng::Vector3{}; }

// Every activity zone open with the devices it opens with, the first vending and arcade machines and two sculpture
// bases with a sculpture each.
class LeisureDurationsTest : public guests3b_test::LeisureVisitTest {
protected:
    void SetUp() override {
        ParkBootTest::SetUp();
        auto& sculptures = game::SnowSculptureDataHandler::Instance();
        for (int id : {53101, 53102})
            if (auto* entry = sculptures.GetSnowSculptureStorageModelById(id)) entry->isUnlocked = true;
        OpenAndBoot({Id::FoodZone, Id::PlayZone, Id::ShoppingZone, Id::SnowSculptureZone, Id::PlaySnowZone},
                    {Id::VendingMachine1, Id::PlayZoneGameMachine1, Id::SnowSculptureBase1, Id::SnowSculptureBase2});
    }
};

struct Row {
    const char* name;
    K kind;
    std::function<eng::Vector3()> spawnAt;
    // The first facility's bar at normal pace, and how many times shorter it is in a hot sell.
    double firstBar;
    double hotSellDivisor;
};

TEST_F(LeisureDurationsTest, EachActivityWaitsItsFacilitysTimeAndAHotSellShortensIt) {
    const std::vector<Row> rows = {
        {"vending", K::VendingMachine,
         [] { return game::VendingMachineMgr::instance->machines.front()->transform().position(); }, 1, 9},
        {"food shop", K::Food,
         [] { return NodePos(game::FoodZoneMgr::instance->foodShops.front()->handlePosNode.Get()); }, 1, 9},
        {"shop shelf", K::Shopping, [] { return NodePos(game::ShoppingZoneMgr::instance->GetEnterPoint()); }, 3, 9},
        {"arcade", K::Play, [] { return game::PlayZoneMgr::instance->GetStartPoint(); }, 12, 9},
        {"sculpture ticket", K::SnowSculpture, [] { return game::SnowSculptureZoneMgr::instance->GetQueueEnterPoint(); },
         5, 9},
        {"rocking horse", K::EasyPlay,
         [] { return game::PlaySnowZoneMgr::instance->GetEasyPlayZoneEnterQueuePoint(); }, 10, 3},
    };
    // Each guest logs into its own entry: a guest on its way out may still show a bar.
    std::deque<guests3b_test::VisitLog> logs;
    for (const Row& row : rows) {
        for (bool hotSell : {false, true}) {
            game::HotSellMgr::Instance().isInHotSell = hotSell;
            guests3b_test::VisitLog& log = logs.emplace_back();
            game::Guest* guest = SpawnLogged(row.kind, row.spawnAt(), log);
            ASSERT_NE(guest, nullptr) << row.name;
            ASSERT_TRUE(RunUntil([&] { return Done(*guest, log); }, 240)) << row.name;
            ASSERT_FALSE(log.bars.empty()) << row.name;
            const double expected = hotSell ? row.firstBar / row.hotSellDivisor : row.firstBar;
            EXPECT_NEAR(log.bars.front(), expected, 0.03) << row.name << (hotSell ? " in a hot sell" : "");
        }
    }
}

// A sculpture watch stands 15 s without a bar, a third of it in a hot sell.
TEST_F(LeisureDurationsTest, ASculptureWatchLastsFifteenSecondsAndAThirdInAHotSell) {
    std::deque<guests3b_test::VisitLog> logs;
    for (bool hotSell : {false, true}) {
        game::HotSellMgr::Instance().isInHotSell = hotSell;
        guests3b_test::VisitLog& log = logs.emplace_back();
        game::Guest* guest =
            SpawnLogged(K::SnowSculpture, game::SnowSculptureZoneMgr::instance->GetQueueEnterPoint(), log);
        ASSERT_NE(guest, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Done(*guest, log); }, 240));
        ASSERT_FALSE(log.watches.empty());
        for (double watch : log.watches) EXPECT_NEAR(watch, hotSell ? 5 : 15, 0.05) << hotSell;
        EXPECT_EQ(log.bars.size(), 1u) << "only the ticket shows a bar";
    }
}

}  // namespace

namespace {

// With two bases showing a sculpture, the number a visitor looks for (drawn from the weights 100, 90) and the
// bases the hall hands out for it (between 1 and that many) make one sculpture in 145 of 190 visits.
TEST_F(LeisureDurationsTest, TwoFreeBasesMeanOneSculptureInAboutThreeVisitsOfFour) {
    game::SnowSculptureZoneMgr* hall = game::SnowSculptureZoneMgr::instance;
    ASSERT_EQ(hall->GetNumOfFreeSnowSculptureBase(), 2);
    eng::Random::InitState(7);
    constexpr int kVisits = 4000;
    int one = 0;
    for (int i = 0; i < kVisits; ++i) {
        auto bases = hall->GetRandomFreeSnowSculptureBases(
            game::GuestSnowSculptureStep2::DrawWatchNum(hall->GetNumOfFreeSnowSculptureBase()));
        ASSERT_TRUE(bases && !bases->empty());
        if (bases->size() == 1) ++one;
    }
    EXPECT_NEAR(static_cast<double>(one) / kVisits, 145.0 / 190, 0.02);
}

// A visit pays the ticket at the line's end and each watch as it ends; the head count comes back to where it was.
TEST_F(LeisureDurationsTest, TheHallCountsItsVisitorInAndOutAndPaysTicketAndWatches) {
    game::SnowSculptureZoneMgr* hall = game::SnowSculptureZoneMgr::instance;
    game::SnowSculptureControlRoom* room = hall->controlRoomBuilding.Get();
    ASSERT_NE(room, nullptr);
    int tickets = 0, watchesPaid = 0;
    hall->interactCompleteEvent.AddListener(eng::Delegate<>::Static("ticket", [&tickets] { ++tickets; }));
    for (const auto& base : hall->snowSculptureBaseDevices)
        base->interactCompleteEvent.AddListener(eng::Delegate<>::Static("watch", [&watchesPaid] { ++watchesPaid; }));
    guests3b_test::VisitLog log;
    game::Guest* guest = SpawnLogged(K::SnowSculpture, hall->GetQueueEnterPoint(), log);
    ASSERT_NE(guest, nullptr);
    int highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, room->GetCurSnowSculpturePeopleNum());
            return Done(*guest, log);
        },
        240));
    EXPECT_EQ(tickets, 1);
    EXPECT_EQ(highest, 1);
    EXPECT_EQ(room->GetCurSnowSculpturePeopleNum(), 0);
    ASSERT_FALSE(log.watches.empty());
    EXPECT_EQ(watchesPaid, static_cast<int>(log.watches.size()));
    for (const auto& base : hall->snowSculptureBaseDevices)
        for (const auto& [spot, free] : base->_isWatchPointsFree) EXPECT_TRUE(free) << "every watch spot given back";
}

// An upgrade of the ridden horse ends the ride at once: paid, the bar's end told (so what hid for it shows), the
// horse free again; the ride's own 10 s end later changes nothing. Another device's upgrade changes nothing.
TEST_F(LeisureDurationsTest, UpgradingTheRiddenHorseEndsTheRideAtOnce) {
    game::PlaySnowZoneMgr* zone = game::PlaySnowZoneMgr::instance;
    game::RockingHorseDevice* horse = zone->rockingHorses.front().Get();
    ASSERT_TRUE(horse && horse->IsUnlocked());
    int paid = 0;
    horse->interactCompleteEvent.AddListener(eng::Delegate<>::Static("ride", [&paid] { ++paid; }));
    guests3b_test::VisitLog log;
    std::vector<bool> barNotices;
    game::Guest* guest = SpawnLogged(K::EasyPlay, zone->GetEasyPlayZoneEnterQueuePoint(), log);
    ASSERT_NE(guest, nullptr);
    guest->showProgressBarEvent.AddListener(
        eng::Delegate<bool>::Static("notices", [&barNotices](bool shown) { barNotices.push_back(shown); }));
    ASSERT_TRUE(RunUntil([&] { return log.barStart >= 0; }, 120)) << "the ride starts";
    ASSERT_TRUE(horse->IsFull());
    RunUntil([] { return false; }, 3);
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(Id::SkiRing, true).result);
    RunFrames(2);
    EXPECT_EQ(paid, 0) << "another device's upgrade changes nothing";
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(horse->deviceId(), true).result);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(barNotices, (std::vector<bool>{true, false}));
    EXPECT_FALSE(horse->IsFull());
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(paid, 1) << "the ride's own end does nothing";
    EXPECT_EQ(barNotices.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return Done(*guest, log); }, 60));
    EXPECT_EQ(zone->GetCurEasyPlayZoneGuestNum(), 0);
}

}  // namespace
