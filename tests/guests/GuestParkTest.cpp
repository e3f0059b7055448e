#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"

namespace {

using K = game::GuestBehaviorEnum;
using GuestParkTest = startup_test::BootTest;

double Coins() { return game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(); }

// The shipped park on a save just past the first-start tutorials, with a fixed seed: real guests are spawned, pay at the gate and the rental,
// walk out and go back to their pools.
TEST_F(GuestParkTest, GuestsArriveOnTheSpawnGridPayTheirWayInAndReturnToTheirPools) {
    SaveNewcomerTutorialsPassed();
    auto effects = std::make_shared<zonetest::RecordingEffects>();
    game::ParkEffects::Set(effects);
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr && game::GuestGenMgr::instance; }, 10));
    game::GuestGenMgr& gen = *game::GuestGenMgr::instance;
    std::vector<int> spawnFrames;
    std::set<game::Guest*> objects;
    int removed = 0;
    auto& bus = game::EventMgr::Instance();
    bus.guestGen.AddListener(eng::Delegate<game::Guest*>::Static("spawn", [&](game::Guest* g) {
        spawnFrames.push_back(eng::Time::frameCount);
        objects.insert(g);
    }));
    bus.guestRemove.AddListener(eng::Delegate<game::Guest*>::Static("gone", [&](game::Guest*) { ++removed; }));
    // A save past the tutorials is no first login: the park opens with a burst of guests. Count from its end.
    const size_t burst = static_cast<size_t>(game::OfflineProfitDataHandler::Instance().GetInitGuestNumber());
    ASSERT_TRUE(RunUntil([&] { return spawnFrames.size() >= burst; }, 30));
    spawnFrames.clear();
    objects.clear();
    const double before = Coins();
    RunFrames(338 * 32);
    // Skiers stay a while: run on until a guest object has come back for a later guest.
    for (int i = 0; i < 338 * 32 && objects.size() >= spawnFrames.size(); ++i) RunFrames(1);

    ASSERT_GE(spawnFrames.size(), 8u);
    for (size_t i = 1; i < spawnFrames.size(); ++i) {
        const int gap = spawnFrames[i] - spawnFrames[i - 1];
        EXPECT_EQ(gap % 338, 0) << "spawn " << i << " after " << gap << " frames";
    }
    // Every payment is a ticket (7.2 at praise 90) or a rental (2.4), and the purse grew by exactly their sum.
    double paid = 0;
    int tickets = 0, rentals = 0;
    for (const auto& coin : effects->coins) {
        if (coin.kind != "text") continue;
        paid += coin.amount;
        tickets += std::abs(coin.amount - 7.2) < 1e-6;
        rentals += std::abs(coin.amount - 2.4) < 1e-6;
    }
    EXPECT_EQ(tickets + rentals, effects->Count("text"));
    EXPECT_GT(tickets, 0);
    EXPECT_GT(rentals, 0);
    EXPECT_NEAR(Coins() - before, paid, 1e-6);
    // Guests walked out and their objects came back for later guests; none was destroyed.
    EXPECT_GT(removed, 0);
    EXPECT_EQ(gen.removedCount, removed);
    EXPECT_LT(objects.size(), spawnFrames.size());
    for (game::Guest* g : objects) EXPECT_TRUE(eng::Ref<game::Guest>(g).Get() != nullptr);
    game::ParkEffects::Set(nullptr);
}

TEST_F(GuestParkTest, AGuestWithAShortItineraryWalksOutAndOneTurnedAwayPaysNothing) {
    auto effects = std::make_shared<zonetest::RecordingEffects>();
    game::ParkEffects::Set(effects);
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr && game::GuestGenMgr::instance; }, 10));
    game::GuestGenMgr& gen = *game::GuestGenMgr::instance;
    gen._canGenGuest = false;
    ASSERT_TRUE(RunUntil([&] { return !gen._prefabList.empty(); }, 5));
    ASSERT_FALSE(gen.bornNodeList.empty());
    game::GuestData data(60001);
    data.guestEventList = {K::TicketOffice, K::LeasingOffice, K::DressingEnter, K::DressingLeave, K::LeavePark,
                           K::FinalLeaveAndComplete};
    game::Guest* walker = gen.GenOneGuest(data, gen.bornNodeList[0]->transform().position());
    ASSERT_NE(walker, nullptr);
    std::vector<K> visited;
    bool gone = false;
    walker->guestRemoveEvent.AddListener(eng::Delegate<game::Guest*>::Static("w", [&](game::Guest*) { gone = true; }));
    ASSERT_TRUE(RunUntil(
        [&] {
            auto& runner = walker->guestBehaviourMainCtrl;
            if (runner && (visited.empty() || visited.back() != runner->curBehaviour))
                visited.push_back(runner->curBehaviour);
            return gone;
        },
        400));
    EXPECT_EQ(visited, data.guestEventList);
    EXPECT_EQ(effects->Count("text"), 2);
    EXPECT_TRUE(std::find(gen.activeGuestList.begin(), gen.activeGuestList.end(), walker) == gen.activeGuestList.end());
    EXPECT_FALSE(walker->gameObject().activeSelf());

    // One sent home at the gate: its last entry removes it where it stands, without a payment.
    const size_t paidBefore = effects->coins.size();
    game::GuestData turned(60001);
    turned.guestEventList = {K::FinalLeaveAndComplete};
    game::Guest* away = gen.GenOneGuest(turned, gen.bornNodeList[1]->transform().position());
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away, walker) << "the pooled object is used again";
    ASSERT_TRUE(RunUntil([&] { return !away->gameObject().activeSelf(); }, 200));
    EXPECT_EQ(effects->coins.size(), paidBefore);
    game::ParkEffects::Set(nullptr);
}

}  // namespace
