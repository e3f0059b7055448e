/*
 * Drives the ski rental's counters with scripted guests: which counter a guest joins, how its head
 * is served, and what happens when nobody has room. The fixture builds three counters with their
 * waiters by hand and starts the manager on them. Renters jump to the end of their path, so
 * position checks need no walking time, while the rental itself runs on the game's timer and needs
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/core/events/EventMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/lease/ILeaseGuest.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "tests/zones/ZoneFixture.h"

namespace {

// A guest at the rental: idle where its path ended; the rental waits on the timer service.
class Renter : public game::Guest, public game::ILeaseGuest {
public:
    explicit Renter(int id) { guestData.guestId = id; }
    eng::Vector3 position;
    bool walking = false;
    int rented = 0;
    eng::Vector3 GetPosition() const override { return position; }
    game::GuestStateEnum GetState() const override { return game::GuestStateEnum::Idle; }
    void ShowWordOverHead(const std::string&, float) override {}
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override {
        // An empty path leaves the guest where it is. The arrival callback is not called.
        if (!path.pointList.empty()) position = path.pointList.back();
    }
    game::Guest* GetGuest() override { return this; }
    bool TryDoLeasing(float duration, std::function<void()> complete) override {
        // Refused while a rental is under way, so a guest cannot be served twice at once.
        if (walking) return false;
        walking = true;
        timer_ = game::TimeMgr::instance->DelayDoByTimer(duration, [this, complete] {
            // The guest is free and counted before `complete` runs, so the queue's callback finds
            // it ready for whatever comes next.
            walking = false;
            ++rented;
            complete();
        }, nullptr);
        return true;
    }

private:
    std::shared_ptr<game::CountDownTimer> timer_;
};

class SkiRentalTest : public zonetest::ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        mgr = eng::GameObject::Create("Lease")->AddComponent<game::LeaseZoneMgr>();
        for (int i = 0; i < 3; ++i) {
            // Counters stand 2.5 apart, at x = -7.5, -5 and -2.5, each with six slots. Both lists
            // must be filled before Init and in the same order, as a counter and its waiter share
            // an index.
            mgr->queuePathFindingNodeContainerList.emplace_back(Slots("rental_" + std::to_string(i), 6, -7.5f + 2.5f * i, -11, -0.6f));
            auto* waiter = Point("waiter_" + std::to_string(i), -7.5f + 2.5f * i, -9);
            mgr->waiterSkeAnimList.emplace_back(waiter->AddComponent<eng::SkeletonAnimation>());
        }
        mgr->Init();
    }
    void Open(int n) {
        // Sets every counter, so Open(1) after Open(3) closes the last two again.
        for (auto& q : mgr->_queueList) q->SetOpen(q->queueId < n);
    }
    Renter& New() {
        // Ids start at 1. Renters are held by pointer because the queues keep their addresses,
        // which must not change when the vector grows.
        renters.push_back(std::make_unique<Renter>(static_cast<int>(renters.size()) + 1));
        return *renters.back();
    }
    game::LeaseZoneMgr* mgr = nullptr;
    std::vector<std::unique_ptr<Renter>> renters;
};

TEST_F(SkiRentalTest, AGuestJoinsTheShortestOpenCounterAndFindsNoneWhenAllAreFull) {
    EXPECT_FLOAT_EQ(mgr->_queueList[0]->_lineUpMgr.GetFirstPointPos().y, -11);
    EXPECT_TRUE(mgr->waiterSkeAnimList[0]->gameObject().activeSelf());
    EXPECT_FALSE(mgr->waiterSkeAnimList[1]->gameObject().activeSelf());
    struct Case {
        int open;
        std::vector<int> lengths;
        int expected;
    };
    // A tie goes to the lower counter: lengths 1 and 1 give 0. Lengths 2 and 1 give 1, and 2, 2, 1
    // give 2. A single open counter with all six slots taken gives none, written as -1.
    for (const Case& c : {Case{2, {1, 1}, 0}, Case{2, {2, 1}, 1}, Case{3, {2, 2, 1}, 2}, Case{1, {6}, -1}}) {
        Open(c.open);
        // All cases use the same manager, so guests left from the case before are released first,
        // at closed counters too.
        for (auto& q : mgr->_queueList)
            while (q->num() > 0) q->_lineUpMgr.TryReleaseOnePeople();
        // Guests go straight into the chosen counter, past the manager's own choice, to get the
        // exact lengths.
        for (size_t i = 0; i < c.lengths.size(); ++i)
            for (int k = 0; k < c.lengths[i]; ++k) mgr->_queueList[i]->TryReceiveGuest(&New());
        game::LeaseZoneQueue* joined = mgr->TryStartWaitingForLine(&New());
        EXPECT_EQ(joined ? joined->queueId : -1, c.expected);
    }
    // The last case left only counter 0 open; a closed counter hides its waiter.
    EXPECT_FALSE(mgr->waiterSkeAnimList[2]->gameObject().activeSelf());
    Open(3);
    EXPECT_TRUE(mgr->waiterSkeAnimList[2]->gameObject().activeSelf());
}

TEST_F(SkiRentalTest, TheHeadIsServedAtATickWhileTheWaiterWelcomesItAndTheNextMovesUp) {
    auto& first = New();
    auto& second = New();
    mgr->TryStartWaitingForLine(&first);
    mgr->TryStartWaitingForLine(&second);
    // Just over a second at 45 frames a second, enough for a tick to pick up the head.
    RunFrames(46);
    EXPECT_EQ(mgr->_queueList[0]->_handlingGuest, &first);
    // Ten more seconds, enough for one rental to end; the second guest then stands at the first
    // slot, y = -11.
    RunFrames(450);
    EXPECT_EQ(first.rented, 1);
    EXPECT_EQ(mgr->_queueList[0]->num(), 1);
    EXPECT_FLOAT_EQ(second.position.y, -11);
    // Removing a guest from the game must also clear it from its line and from the counter's
    // current guest.
    game::EventMgr::Instance().guestRemove.Invoke(&second);
    EXPECT_EQ(mgr->_queueList[0]->num(), 0);
    EXPECT_EQ(mgr->_queueList[0]->_handlingGuest, nullptr);
}

TEST_F(SkiRentalTest, AGuestWhoFindsNoCounterLeavesWithoutChangingTheCount) {
    // Created before the events below, since it keeps the count from them.
    auto* main = eng::GameObject::Create("Main")->AddComponent<game::MainZoneMgr>();
    Open(1);
    // Six guests fill the only open counter.
    for (int i = 0; i < 6; ++i) mgr->TryStartWaitingForLine(&New());
    auto& late = New();
    std::vector<std::unique_ptr<Renter>> inside;
    for (int i = 0; i < 3; ++i) {
        inside.push_back(std::make_unique<Renter>(100 + i));
        game::EventMgr::Instance().guestEnterPark.Invoke(inside.back().get());
    }
    // The late guest enters as the fourth and leaves again, so the count returns to the three who
    // stay.
    game::EventMgr::Instance().guestEnterPark.Invoke(&late);
    EXPECT_EQ(mgr->TryStartWaitingForLine(&late), nullptr);
    game::EventMgr::Instance().guestLeavePark.Invoke(&late);
    EXPECT_EQ(main->GetNumInPark(), 3);
}

}  // namespace
