/*
 * Checks how the manager decides when a misbehaviour may arise, which kind it is and how many may
 * exist at once. Kinds are generated by a timer or by a direct call, wait in a stack until taken,
 * and are then carried by guests whom the manager learns of through the guest events. Experience,
 * tutorial progress, a hot sell and a treasure hunt each restrict this. The manager and the random
 * generator are shared, so the tests fix seeds and call Init where they need a known start.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/events/EventMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/core/util/LogCapture.h"
#include "tests/guests3/Guests3Fixture.h"

namespace {

using game::GuestBadBehaviourMgr;
using Kind = game::GuestBehaviorEnum;

class BadBehaviourSchedulerTest : public guests3_test::Guests3Test {
protected:
    void TearDown() override {
        // The flag lives in a singleton, so it is cleared here even when a test stops before
        // clearing it itself.
        game::HotSellMgr::Instance().isInHotSell = false;
        Guests3Test::TearDown();
    }
    GuestBadBehaviourMgr& mgr() { return GuestBadBehaviourMgr::Instance(); }
    // A generated guest that carries a misbehaviour.
    game::Guest* GenBadGuest() {
        auto* guest = eng::GameObject::Create("bad guest")->AddComponent<game::Guest>();
        // Set before the event is raised, because the manager counts only guests that carry a
        // misbehaviour when it hears of them.
        guest->guestData.hasBadBehaviour = true;
        game::EventMgr::Instance().guestGen.Invoke(guest);
        return guest;
    }
};

TEST_F(BadBehaviourSchedulerTest, TheWaitFollowsHowFullThePark) {
    struct Row {
        float rate, low, high;
    };
    // The rows sit on the band edges: 0.59 still waits 40 to 60 s, 0.6 already 20 to 40 s, and 0.8
    // already 10 to 20 s. A rate above 1 stays in the last band.
    for (const Row& row : {Row{0, 40, 60}, Row{0.59f, 40, 60}, Row{0.6f, 20, 40}, Row{0.7f, 20, 40},
                           Row{0.8f, 10, 20}, Row{1.25f, 10, 20}}) {
        float lo = 1e9f, hi = -1;
        for (int i = 0; i < 400; ++i) {
            const float wait = GuestBadBehaviourMgr::GetCDTime(row.rate);
            lo = std::min(lo, wait);
            hi = std::max(hi, wait);
        }
        EXPECT_GE(lo, row.low) << row.rate;
        EXPECT_LE(hi, row.high) << row.rate;
        // The draws spread over the whole range, not one value.
        EXPECT_LT(lo, row.low + 1) << row.rate;
        EXPECT_GT(hi, row.high - 1) << row.rate;
    }
}

TEST_F(BadBehaviourSchedulerTest, BeforeTheTutorialOneFallAndOnlyOnceEnoughExperience) {
    SetExp(53);
    ASSERT_EQ(game::ItemDataHandler::Instance().GetExpNum(), game::BigNumber(53));
    mgr().Init();
    // An empty park waits 40 to 60 s between tries: nothing below 54 experience.
    RunSeconds(130);
    EXPECT_EQ(mgr().WaitingCount(), 0u);
    SetExp(54);
    // One second more than the longest wait, so at least one try falls inside it.
    RunSeconds(61);
    ASSERT_EQ(mgr().WaitingCount(), 1u);
    testutil::LogCapture log;
    RunSeconds(61);
    EXPECT_EQ(mgr().WaitingCount(), 1u);
    // The message says that the tutorial needs only one guest with a negative event. Capture began
    // after the first kind was waiting, so it comes from a later, refused try.
    EXPECT_TRUE(log.Contains("新手引导只需一个负面事件游客。"));
    EXPECT_EQ(mgr().GetWaitingBadBehaviour(), Kind::Fall);
    // Taking a kind removes it, and an empty stack answers None.
    EXPECT_EQ(mgr().GetWaitingBadBehaviour(), Kind::None);
    // A guest carrying it blocks the next one until it leaves the park.
    game::Guest* guest = GenBadGuest();
    mgr().TryGenOneBadBehaviour();
    EXPECT_EQ(mgr().WaitingCount(), 0u);
    guest->guestRemoveEvent.Invoke(guest);
    mgr().TryGenOneBadBehaviour();
    EXPECT_EQ(mgr().WaitingCount(), 1u);
}

TEST_F(BadBehaviourSchedulerTest, AfterTheTutorialTheKindsAreUniform) {
    SetExp(54);
    Pass("badBehaviour");
    // A fixed seed makes the counts repeatable. Each kind is expected 1000 times with a standard
    // deviation of about 26, so 90 allows roughly 3.5 deviations.
    eng::Random::InitState(3);
    std::map<Kind, int> counts;
    for (int i = 0; i < 3000; ++i) {
        mgr().TryGenOneBadBehaviour();
        // Taking the kind at once keeps the stack from reaching its cap. A refused try would be
        // counted under None and make a fourth entry, which the size check below catches.
        ++counts[mgr().GetWaitingBadBehaviour()];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (Kind kind : {Kind::ThrowRubbish, Kind::Quarrel, Kind::Fall}) {
        EXPECT_NEAR(counts[kind], 1000, 90) << static_cast<int>(kind);
    }
}

TEST_F(BadBehaviourSchedulerTest, WaitingKindsAreAStackCappedAtTwoAndGuestsCountUntilTheyLeave) {
    SetExp(54);
    Pass("badBehaviour");
    // Find a seed whose first two draws differ, then replay it.
    uint32_t seed = 1;
    Kind first = Kind::None, second = Kind::None;
    for (;; ++seed) {
        eng::Random::InitState(seed);
        mgr().TryGenOneBadBehaviour();
        first = mgr().GetWaitingBadBehaviour();
        mgr().TryGenOneBadBehaviour();
        second = mgr().GetWaitingBadBehaviour();
        // The two kinds must differ, or the order in which they come back could not be told.
        if (first != second) break;
    }
    eng::Random::InitState(seed);
    mgr().TryGenOneBadBehaviour();
    mgr().TryGenOneBadBehaviour();
    // The third try meets the cap of two and must leave the stack as it was: the second kind comes
    // off first, then the first.
    mgr().TryGenOneBadBehaviour();
    EXPECT_EQ(mgr().WaitingCount(), 2u);
    EXPECT_EQ(mgr().GetWaitingBadBehaviour(), second);
    EXPECT_EQ(mgr().GetWaitingBadBehaviour(), first);

    mgr().Init();
    game::Guest* a = GenBadGuest();
    game::Guest* b = GenBadGuest();
    // Nothing is waiting, yet two guests already carrying misbehaviours fill the cap, so this try
    // adds nothing.
    mgr().TryGenOneBadBehaviour();
    EXPECT_EQ(mgr().WaitingCount(), 0u);
    // A dropped fall frees its place at once; a guest without a misbehaviour never takes one.
    mgr().OnBadBehaviourInterrupt(a);
    auto* plain = eng::GameObject::Create("plain")->AddComponent<game::Guest>();
    game::EventMgr::Instance().guestGen.Invoke(plain);
    EXPECT_EQ(mgr().GuestsWithBadBehaviour(), (std::vector<game::Guest*>{b}));
    mgr().TryGenOneBadBehaviour();
    EXPECT_EQ(mgr().WaitingCount(), 1u);
}

TEST_F(BadBehaviourSchedulerTest, NoMisbehaviourDuringAHotSellOrATreasureHunt) {
    mgr().Init();
    EXPECT_TRUE(mgr().CanGuestDoBadBehaviour());
    game::HotSellMgr::Instance().isInHotSell = true;
    testutil::LogCapture log;
    EXPECT_FALSE(mgr().CanGuestDoBadBehaviour());
    EXPECT_TRUE(log.Contains("在热卖中 不发生负面事件"));
    // Cleared before the hunt starts, so that the next refusal can only be due to the hunt. The
    // hot sell is read from a flag, while the hunt is announced by an event with true for start
    // and false for end.
    game::HotSellMgr::Instance().isInHotSell = false;
    game::EventMgr::Instance().treasureHuntStartOrEnd.Invoke(true);
    EXPECT_FALSE(mgr().CanGuestDoBadBehaviour());
    EXPECT_TRUE(log.Contains("在寻宝中 不发生负面事件"));
    game::EventMgr::Instance().treasureHuntStartOrEnd.Invoke(false);
    EXPECT_TRUE(mgr().CanGuestDoBadBehaviour());
}

TEST_F(BadBehaviourSchedulerTest, ADrainLowersThePraise) {
    auto& praise = game::PraiseDataHandler::Instance();
    const float before = praise.GetPraiseValue();
    // Praise stops at zero, so with less than 3 left the full drain could not be seen.
    ASSERT_GE(before, 3.0f);
    mgr().OnBadBehaviourIntervalReducePraiseValue(3);
    EXPECT_FLOAT_EQ(praise.GetPraiseValue(), before - 3);
}

}  // namespace
