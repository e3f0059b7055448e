/*
 * Plays the shipped start zone in the booted game: ticket gates, ski rental, changing rooms and
 * the count of guests in the park. The scripted Visitor buys a ticket, enters, rents, waits out
 * the changing time and leaves, moved along by the zone managers' callbacks and timers. Other
 * tests look at the scene as it starts, the tutorial's payments and layers, gate and waiter
 * animations, and the opening of a second counter. Each test boots the game and waits for the
 * scene before it touches a manager's instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectIds.h"
#include "engine/render/TextMesh.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/framework/ParkEffects.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/park/zones/dressing/DressingLeaveZoneMgr.h"
#include "game/park/zones/lease/ILeaseGuest.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"
#include "tests/zones/ZoneFixture.h"

namespace {

using StartZoneSceneTest = startup_test::BootTest;

// Empty when the object, its renderer or its sprite is missing, so a check fails on the name
// instead of crashing.
std::string SpriteName(const char* id) {
    eng::GameObject* go = eng::ObjectIds::FindInScene(id);
    auto* r = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite->name : "";
}

// A visitor through the start zone, scripted: the ticket as the stand-in does it, then the rental, the two
// changing rooms on the timer service, and out of the park.
class Visitor : public zonetest::StandInGuest, public game::ILeaseGuest {
public:
    explicit Visitor(int kind) : StandInGuest(kind) {}
    bool left = false;

    void LineUpMoveToPos(const game::PathData& path, std::function<void()> complete) override {
        StandInGuest::LineUpMoveToPos(path, std::move(complete));
    }
    game::Guest* GetGuest() override { return this; }
    // The order matters: the guest is counted into the park before it looks for a counter, so that
    // the Leave of a guest who finds none takes back a count that was made.
    void BuyTicketComplete(game::PathFindingNode* node) override {
        StandInGuest::BuyTicketComplete(node);
        game::EventMgr::Instance().guestEnterPark.Invoke(this);
        if (!game::LeaseZoneMgr::instance->TryStartWaitingForLine(this)) Leave();
    }
    bool TryDoLeasing(float duration, std::function<void()> complete) override {
        // Only an idle guest can be served. The state then changes to waiting, which turns away
        // another attempt while the timer runs.
        if (state != game::GuestStateEnum::Idle) return false;
        state = game::GuestStateEnum::StandAndWait;
        timers_.push_back(game::TimeMgr::instance->DelayDoByTimer(duration, [this, complete] {
            // The rental is settled first, so the counter is done with this guest before the
            // changing time begins.
            complete();
            Dress();
        }, nullptr));
        return true;
    }

private:
    // One timer stands for both changing rooms, lasting the sum of their durations; no line forms
    // there and no room can be full.
    void Dress() {
        const float in = game::DressingEnterZoneMgr::instance->GetDressingDuration();
        const float out = game::DressingLeaveZoneMgr::instance->GetDressingDuration();
        timers_.push_back(game::TimeMgr::instance->DelayDoByTimer(in + out, [this] { Leave(); }, nullptr));
    }
    void Leave() {
        // Set along with the leaving event; the long test below waits for this flag on every
        // visitor.
        left = true;
        game::EventMgr::Instance().guestLeavePark.Invoke(this);
    }
    // Holds each countdown for as long as the visitor lives.
    std::vector<std::shared_ptr<game::CountDownTimer>> timers_;
};

TEST_F(StartZoneSceneTest, TheShippedStartZoneOpensOneGateOneCounterAndCountsNobody) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(20);
    auto* ticket = game::TicketZoneMgr::instance;
    ASSERT_NE(ticket, nullptr);
    // Four gates exist in the scene from the start, but only the first is unlocked; the others
    // show the locked sprite.
    ASSERT_EQ(ticket->_queueList.size(), 4u);
    EXPECT_TRUE(ticket->_queueList[0]->isUnlock);
    EXPECT_FALSE(ticket->_queueList[1]->isUnlock);
    EXPECT_NEAR(ticket->_queueList[2]->_lineUpMgr.GetFirstPointPos().y, -18.6f, 1e-4);
    EXPECT_NEAR(ticket->_queueList[2]->_lineUpMgr.GetFirstPointPos().x, -3.75f, 1e-4);
    EXPECT_EQ(ticket->zoneType, game::GuestBehaviorEnum::TicketOffice);
    EXPECT_EQ(ticket->guestWaitingBuffer->preSetStandPos.size(), 121u);
    EXPECT_EQ(SpriteName("gate_0"), "building_20000_1_closed");
    for (const char* gate : {"gate_1", "gate_2", "gate_3"}) EXPECT_EQ(SpriteName(gate), "lockGateMachine") << gate;

    auto* lease = game::LeaseZoneMgr::instance;
    ASSERT_NE(lease, nullptr);
    ASSERT_EQ(lease->_queueList.size(), 3u);
    EXPECT_NEAR(lease->_queueList[1]->_lineUpMgr.GetFirstPointPos().y, -11.f, 1e-4);
    // Waiters follow their counters: one is open, so one waiter is visible.
    EXPECT_TRUE(eng::ObjectIds::FindInScene("lease_waiter_0")->activeSelf());
    EXPECT_FALSE(eng::ObjectIds::FindInScene("lease_waiter_1")->activeSelf());
    EXPECT_FALSE(eng::ObjectIds::FindInScene("lease_waiter_2")->activeSelf());
    EXPECT_EQ(game::DressingEnterZoneMgr::instance->zoneType, game::GuestBehaviorEnum::DressingEnter);
    auto* display = eng::ObjectIds::FindInScene("guest_num_display");
    ASSERT_NE(display, nullptr);
    // Nobody inside, out of ten; the limit must agree with GetParkMaxGuestNum below.
    EXPECT_EQ(display->GetComponent<eng::TextMesh>()->text, "0/10");
    EXPECT_EQ(game::MainZoneMgr::instance->GetParkMaxGuestNum(), 10);
}

TEST_F(StartZoneSceneTest, SixteenVisitorsPayTicketsAndRentalsAndTheFirstSlopeCanBeBought) {
    auto effects = std::make_shared<zonetest::RecordingEffects>();
    game::ParkEffects::Set(effects);
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    // Only the scripted visitors: the park's own guests stay away.
    game::GuestGenMgr::instance->_canGenGuest = false;
    RunFrames(5);
    // Read after boot, so that the sums below measure only what is earned from here on.
    const double before = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    std::vector<std::unique_ptr<Visitor>> visitors;
    auto* ticket = game::TicketZoneMgr::instance;
    ASSERT_NE(ticket, nullptr);
    int arrived = 0, maxInside = 0;
    // The condition does the work as well: at each poll it may send in one visitor, notes the
    // highest number inside, and then checks whether all have left.
    const bool done = RunUntil(
        [&] {
            // A new visitor whenever the spawner would make one: while some line has room.
            if (arrived < 16 && ticket->HasFreeQueue()) {
                visitors.push_back(std::make_unique<Visitor>(60001));
                ++arrived;
                // HasFreeQueue has just said that a line has room, so joining one must succeed.
                EXPECT_EQ(ticket->GuestTryStartLineUp(visitors.back().get()), game::TicketZoneLineUpResult::Success);
            }
            maxInside = std::max(maxInside, game::MainZoneMgr::instance->GetNumInPark());
            for (auto& v : visitors)
                if (!v->left) return false;
            // Without this the run would end as soon as the first visitors had left, with others
            // still to come.
            return arrived == 16;
        },
        400);
    ASSERT_TRUE(done);
    // Sixteen visitors at 9.6 each, ticket and rental together, make 153.6.
    EXPECT_NEAR(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue() - before, 153.6, 0.001);
    EXPECT_EQ(game::MainZoneMgr::instance->GetNumInPark(), 0);
    EXPECT_LE(maxInside, 10);
    // Two payments for each of the sixteen visitors give 32 texts, and as many particles.
    ASSERT_EQ(effects->Count("text"), 32);
    // Entry 1 belongs to the first payment and is its text, as only texts carry a multiple other
    // than 0. It shows 7.2 of the 9.6 that a visitor pays.
    EXPECT_NEAR(effects->coins[1].amount, 7.2, 1e-6);
    EXPECT_FLOAT_EQ(effects->coins[1].multiple, 1.0f);
    EXPECT_EQ(effects->Count("particles"), 32);
    // The slope costs 30: the gain of 153.6 falls to 123.6.
    auto result = game::ZoneDataHandler::Instance().TryUnlockZone(static_cast<game::parkObjIdEnum>(10001));
    EXPECT_TRUE(result.result) << result.msg;
    EXPECT_NEAR(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(), before + 123.6, 0.001);
    game::ParkEffects::Set(nullptr);
}

TEST_F(StartZoneSceneTest, TheFirstTutorialsGuestIsPaidAtGateZeroAndCounterZeroAboveTheMask) {
    auto effects = std::make_shared<zonetest::RecordingEffects>();
    game::ParkEffects::Set(effects);
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(5);
    auto* ticket = game::TicketZoneMgr::instance;
    auto* lease = game::LeaseZoneMgr::instance;
    EXPECT_EQ(ticket->GetTutorialLineUpPoint(), ticket->_queueList[0]->_lineUpMgr.GetFirstPointPos());
    // The same place as the first slot of counter 0.
    EXPECT_EQ(lease->GetEnterPointForTutorial(), (eng::Vector3{-7.5f, -11, 0}));
    zonetest::StandInGuest guest(60001);
    // Put at the gate by hand, because the tutorial calls below do not walk the guest there.
    guest.position = ticket->GetTutorialLineUpPoint();
    const double before = game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue();
    EXPECT_FLOAT_EQ(ticket->GetFirstQueueForTutorial()->GetInteractDurationForTutorial(), 2);
    ticket->GetFirstQueueForTutorial()->InteractForTutorial(&guest);
    lease->GetFirstQueueForTutorial()->MockInteractForTutorial(&guest);
    // Both calls pay at once, with no frames in between: 9.6, the same as a visitor brings in the
    // long test.
    EXPECT_NEAR(game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue() - before, 9.6, 1e-4);
    ASSERT_EQ(effects->Count("tutorial"), 2);
    // The first tutorial coins are the gate's, shown 1.1 above the guest.
    EXPECT_NEAR(effects->coins[0].at.y, guest.position.y + 1.1f, 1e-5);

    auto* gate0 = eng::ObjectIds::FindInScene("gate_0")->GetComponent<eng::SpriteRenderer>();
    auto* gate1 = eng::ObjectIds::FindInScene("gate_1")->GetComponent<eng::SpriteRenderer>();
    // Only gate 0 is raised, while the rental raises its counter and even the waiter of the closed
    // third counter. Each manager has its own resume call, and both are needed to bring the layers
    // back.
    ticket->SetGateMachineSortingLayerForTutorial();
    lease->SetSortingOrderLayerForTutorial();
    EXPECT_EQ(gate0->sortingLayerName, "UIEffect");
    EXPECT_EQ(gate1->sortingLayerName, "Game");
    EXPECT_EQ(lease->counter->sortingLayerName, "UIEffect");
    EXPECT_EQ(lease->waiterSkeAnimList[2]->sortingLayerName, "UIEffect");
    ticket->ResumeGateMachineSortingLayerForTutorial();
    lease->ResumeSortingOrderLayerForTutorial();
    EXPECT_EQ(gate0->sortingLayerName, "Game");
    EXPECT_EQ(lease->counter->sortingLayerName, "Game");
    game::ParkEffects::Set(nullptr);
}

TEST_F(StartZoneSceneTest, AServedGateOpensForASecondAndTheWaiterWelcomesPutsAndStands) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(5);
    game::TicketZoneMgr::instance->_queueList[0]->OpenGateMachine();
    EXPECT_EQ(SpriteName("gate_0"), "building_20000_1_open");
    // The gate stays open for one second, 45 frames: at 44 it is still open, and three frames
    // later it has closed.
    RunFrames(44);
    EXPECT_EQ(SpriteName("gate_0"), "building_20000_1_open");
    RunFrames(3);
    EXPECT_EQ(SpriteName("gate_0"), "building_20000_1_closed");

    auto* waiter = game::LeaseZoneMgr::instance->waiterSkeAnimList[0].Get();
    Visitor renter(60001);
    ASSERT_NE(game::LeaseZoneMgr::instance->TryStartWaitingForLine(&renter), nullptr);
    std::vector<std::string> seen;
    // Sampled after every frame for five seconds. A name is added only when it differs from the
    // last one, so a long animation counts once and the return to "stand" shows up as a fourth
    // entry.
    for (int f = 0; f < 45 * 5; ++f) {
        RunFrames(1);
        auto entry = waiter->animationState()->GetCurrent(0);
        // The track can be empty, hence the check before the name is read.
        if (entry && (seen.empty() || seen.back() != entry->animationName())) seen.push_back(entry->animationName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"stand", "welcome", "put", "stand"}));
}

TEST_F(StartZoneSceneTest, TheParkFullWordsReadInBothLanguagesAndASecondCounterOpensWithItsWaiter) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(5);
    for (auto language : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        // Nine numbered texts must exist in each language. An empty text, or the key given back in
        // its place, counts as missing.
        for (int i = 1; i <= 9; ++i) {
            const std::string key = std::string(game::TicketZoneMgr::kParkFullWordKey) + std::to_string(i);
            const std::string text = game::LocalizationMgr::GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text, key);
        }
    }
    auto& items = game::ItemDataHandler::Instance();
    // Pays for the upgrade below.
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(10000));
    items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1000));
    auto* lease = game::LeaseZoneMgr::instance;
    ASSERT_FALSE(lease->_queueList[1]->isUnlocked);
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(game::parkObjIdEnum::BuildingLease,
                                                       game::PropertyIdEnum::LeaseLineNum).result);
    // No frame runs after the upgrade: the counter and its waiter must be open as soon as the call
    // returns.
    EXPECT_TRUE(lease->_queueList[1]->isUnlocked);
    EXPECT_TRUE(eng::ObjectIds::FindInScene("lease_waiter_1")->activeSelf());
    Visitor a(60001), b(60001);
    // Both counters are empty, so the first visitor takes the lower one; that makes counter 1 the
    // shorter line for the second.
    EXPECT_EQ(lease->TryStartWaitingForLine(&a)->queueId, 0);
    EXPECT_EQ(lease->TryStartWaitingForLine(&b)->queueId, 1);
}

}  // namespace
