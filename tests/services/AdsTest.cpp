/*
 * Drives the reward-ad services with an ad outcome and timings chosen by each test, and checks
 * what a watch request leaves behind. A periodic top-up loads ads into a cache; a request uses one
 * up and ends in a success or a failure callback, with view counters and recorded events beside
 * it. Time passes only through the frames a test runs, so the waits are simulated seconds.
 * StartAds must come before any load, and a test that needs an ad waits on Loaded() first.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/LogCapture.h"
#include "engine/core/Delegate.h"
#include "game/core/events/EventMgr.h"
#include "game/services/AdMgr.h"
#include "game/services/RewardAdCacheMgr.h"
#include "game/services/RewardAdItem.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/UserDataHandler.h"
#include "services/ServicesTestSupport.h"

namespace {

using eng::AdOutcome;
using game::AdBtnPosEnum;
using game::AdMgr;
using game::RewardAdCacheMgr;

// What the callbacks of the requests saw.
struct Heard {
    int success = 0;
    int fail = 0;
};

class AdsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ListenToSuccesses();
    }

    // Kept apart from SetUp because a test that calls Restart has to subscribe again; its check
    // for exactly one event also relies on the earlier listener being gone.
    void ListenToSuccesses() {
        game::EventMgr::Instance().watchAdSuccessEvent.AddListener(eng::Delegate<AdBtnPosEnum>::Static(
            "successes", [this](AdBtnPosEnum pos) { successEvents.push_back(pos); }));
    }

    // Outcome and timings are set before Init, so that the first load already runs under them.
    void StartAds(AdOutcome outcome, eng::AdTimings timings = {}) {
        eng::RewardedAds::Instance().SetOutcome(outcome);
        eng::RewardedAds::Instance().SetTimings(timings);
        AdMgr::Instance().Init();
    }

    // The callbacks hold heard by reference, so it must live as long as any frame that could still
    // run them.
    static void Watch(AdBtnPosEnum pos, Heard& heard) {
        AdMgr::Instance().WatchRewardAd(pos, [&heard] { ++heard.success; }, [&heard] { ++heard.fail; });
    }

    static RewardAdCacheMgr& Cache() { return RewardAdCacheMgr::Instance(); }
    static size_t Loaded() { return Cache().rewardAdList.size(); }
    static int SeeAdTime() { return game::UserDataHandler::Instance().GetUserSeeTime(); }
    static float Today() {
        return game::EveryDayStorageDataHandler::Instance()
            .GetData(game::EveryDayStorageKey::everyDaySeeAdMaxTime, 0)
            .value;
    }

    std::vector<AdBtnPosEnum> successEvents;
};

// Each case runs one load, one request and one more top-up. Only "ok" raises the counters to 1;
// the other four must end in one failure and leave them at 0.
TEST_F(AdsTest, EachOutcomeRunsOneCallbackCountsOnlyRewardsAndTheNextTopUpRefills) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool succeeds;
        size_t refilled;  // loaded after the next top-up
    };
    const Case cases[] = {
        {"ok", AdOutcome::Ok, true, 1},
        {"load_fail", AdOutcome::LoadFails, false, 0},
        {"show_fail", AdOutcome::ShowFails, false, 1},
        {"no_reward", AdOutcome::ClosedBeforeReward, false, 1},
        {"expire", AdOutcome::Expires, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case lets the counters and recorded events be compared with
        // absolute values such as 1, not with differences.
        Restart();
        Record();
        ListenToSuccesses();
        // Short videos; an ad that expires does so 1 s after loading.
        StartAds(c.outcome, {1.0, 0.2, 1.0, 0.3, 1.0});
        // RunUntil gives false when its 8 seconds run out, which is the expected result for the
        // failed load.
        const bool loads = RunUntil([] { return Loaded() == 1; }, 8);
        EXPECT_EQ(loads, c.outcome != AdOutcome::LoadFails);
        // A condition that is never true turns RunUntil into a plain wait.
        RunUntil([] { return false; }, 1.5f);  // past the expiry

        Heard heard;
        Watch(AdBtnPosEnum::HotSellDouble, heard);
        RunUntil([] { return false; }, 2);
        EXPECT_EQ(heard.success, c.succeeds ? 1 : 0);
        EXPECT_EQ(heard.fail, c.succeeds ? 0 : 1);
        EXPECT_EQ(SeeAdTime(), c.succeeds ? 1 : 0);
        EXPECT_EQ(Today(), c.succeeds ? 1.0f : 0.0f);
        const std::string outcomeEvent = c.succeeds ? "WatchAdSucc_HotSellDouble" : "WatchAdFail_HotSellDouble";
        // The whole list is compared, so an extra event, a repeat or an outcome ahead of its
        // request fails the case.
        EXPECT_EQ(Events(), (std::vector<std::string>{"WatchAd_HotSellDouble", outcomeEvent}));
        EXPECT_EQ(successEvents.size(), c.succeeds ? 1u : 0u);
        // The fixture's list outlives the loop pass, unlike heard, and would carry this case's
        // event into the next.
        successEvents.clear();
        EXPECT_EQ(Loaded(), 0u) << "a shown, failed or expired ad leaves the cache";

        // Top-ups come five seconds apart, so 5.5 seconds takes in at least one. The same wait
        // gives late callbacks time to show up in the sum below.
        RunUntil([] { return false; }, 5.5f);
        EXPECT_EQ(Loaded(), c.refilled);
        EXPECT_EQ(heard.success + heard.fail, 1) << "late reports of the SDK reach nobody";
    }
}

TEST_F(AdsTest, TheTopUpRequestsEveryFiveSecondsUntilThreeAreLoaded) {
    testutil::LogCapture log;
    StartAds(AdOutcome::Ok);
    std::vector<float> requests;
    size_t loading = 0;
    constexpr float step = eng::Engine::kHeadlessStep;
    for (float t = step; t < 26; t += step) {
        eng::Engine::RunFrame(step);
        // A request shows as growth of the loading list from one frame to the next. The size is
        // stored again each frame, so after a finished load shrinks the list the next request
        // counts as growth too.
        if (Cache().loadingRewardAdList.size() > loading) requests.push_back(t);
        loading = Cache().loadingRewardAdList.size();
    }
    ASSERT_EQ(requests.size(), 3u);
    // Index 0 is expected at 5 s, 1 at 10 s and 2 at 15 s, within 0.2 s.
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_NEAR(requests[i], 5.0f * static_cast<float>(i + 1), 0.2f) << i;
    EXPECT_EQ(Loaded(), 3u);
    // Five ticks fit into the 26 seconds; three made requests, and the other two found three ads
    // loaded and logged this exact text instead.
    int full = 0;
    for (const auto& line : log.lines) full += line.text == "当前缓存的广告>3，数量:3";
    EXPECT_EQ(full, 2);  // the ticks at 20 and 25 s
}

TEST_F(AdsTest, OutcomeEventsOfAPlacementAreSentAtMostOnceInFiveSeconds) {
    StartAds(AdOutcome::Ok, {1.0, 0.1, 0.4, 0.1, 2.0});
    // Three ads are loaded up front because each of the three watches uses one.
    ASSERT_TRUE(RunUntil([] { return Loaded() == 3; }, 20));
    Heard heard;
    const auto watchAndWait = [&] {
        // Waiting for the count to pass its earlier value ties the wait to this request and not to
        // a previous success.
        const int before = heard.success;
        Watch(AdBtnPosEnum::AddCoinWindow, heard);
        ASSERT_TRUE(RunUntil([&] { return heard.success > before; }, 2));
    };
    watchAndWait();
    // After 4 seconds the second success still falls within five seconds of the first, so its
    // event is held back. The 7 seconds before the third watch put it clear of both, which gives 3
    // successes but 2 outcome events.
    RunUntil([] { return false; }, 4);
    watchAndWait();
    RunUntil([] { return false; }, 7);
    watchAndWait();

    EXPECT_EQ(heard.success, 3);
    EXPECT_EQ(SeeAdTime(), 3);
    EXPECT_EQ(Today(), 3.0f);
    EXPECT_EQ(CountEvent("WatchAd_AddCoinWindow"), 3);
    EXPECT_EQ(CountEvent("WatchAdSucc_AddCoinWindow"), 2);
    EXPECT_EQ(successEvents, (std::vector<AdBtnPosEnum>{AdBtnPosEnum::AddCoinWindow, AdBtnPosEnum::AddCoinWindow}));
}

TEST_F(AdsTest, ARequestWhileAnAdShowsFailsAtOnceAndTheFirstStillSucceedsOnce) {
    StartAds(AdOutcome::Ok);
    ASSERT_TRUE(RunUntil([] { return Loaded() == 2; }, 12));
    Heard first;
    Heard second;
    Watch(AdBtnPosEnum::Mascot, first);
    // One frame lets the first ad get under way before the second request arrives.
    eng::Engine::RunFrame(kFrame);
    Watch(AdBtnPosEnum::AddStar, second);
    EXPECT_EQ(second.fail, 1) << "before the call returns";
    ASSERT_TRUE(RunUntil([&] { return first.success > 0; }, 5));
    // Two were loaded and the first request took one, so one must remain.
    EXPECT_EQ(Loaded(), 1u) << "the refused request left the other ad cached";
    // The extra second would expose a callback that runs twice.
    RunUntil([] { return false; }, 1);
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(first.fail, 0);
    EXPECT_EQ(second.success, 0);
    EXPECT_EQ(second.fail, 1);
}

TEST_F(AdsTest, AWatchedAdCountsEvenWhenTheCallersSuccessThrows) {
    StartAds(AdOutcome::Ok);
    ASSERT_TRUE(RunUntil([] { return Loaded() == 1; }, 8));
    // Capturing starts once the ad is loaded, so the single exception counted below comes from the
    // watch. The view is counted and its event sent although the callback threw.
    testutil::LogCapture log;
    AdMgr::Instance().WatchRewardAd(
        AdBtnPosEnum::ResidentAd, [] { throw std::runtime_error("grant failed"); }, nullptr);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(SeeAdTime(), 1);
    EXPECT_EQ(Today(), 1.0f);
    EXPECT_EQ(CountEvent("WatchAdSucc_ResidentAd"), 1);
    EXPECT_EQ(log.Count(eng::LogLevel::Exception), 1);
}

// StartAds is left out, so Init has not been called here. No frame runs either, so both the
// failure callback and its event must come before Watch returns.
TEST_F(AdsTest, BeforeTheSdkHasInitialisedEveryRequestFailsAtOnce) {
    Heard heard;
    Watch(AdBtnPosEnum::HotSellStart, heard);
    EXPECT_EQ(heard.fail, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"WatchAd_HotSellStart", "WatchAdFail_HotSellStart"}));
}

}  // namespace
