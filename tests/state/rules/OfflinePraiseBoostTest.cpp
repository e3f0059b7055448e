/*
 * Checks the income that depends on time and praise: profit for the time away, guests at the
 * opening, praise bands, the mailbox store and the ad boost. Time is the fixture's now_, moved by
 * hand or by RestartAt, which saves, clears the registry and loads again; the tests therefore
 * fetch handlers after a restart. Other states are written straight into Park() and read back
 * through the handlers.
 */
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

using P = parkObjIdEnum;

TEST_F(EconTest, OfflineProfitForTheTimeAway) {
    // Three hours are 180 minutes but pay for 120, as two hours do. Five minutes show no window,
    // yet their value is still worked out.
    struct Case {
        int64_t away;
        bool window, adButton;
        double minutes;
    } cases[] = {
        {20 * 60, true, false, 20},
        {3 * 3600, true, true, 120},
        {2 * 3600, true, true, 120},  // exactly the cap is not above it
        {5 * 60, false, false, 5},
    };
    for (const auto& c : cases) {
        // Clears the registry but not the storage folder, which lasts for the whole test.
        eng::Registry::ResetAll();
        Configure();
        Start();
        // The save is made at the old time and the clock moves afterwards, so the gap found at
        // load is exactly c.away.
        RestartAt(now_ + c.away);
        auto& offline = game::OfflineProfitDataHandler::Instance();
        EXPECT_EQ(offline.GetOfflineTimeSec(), c.away);
        EXPECT_EQ(offline.IsShowWindow(), c.window) << c.away;
        EXPECT_EQ(offline.IsShowAdButton(), c.adButton) << c.away;
        float income = game::ParkIncomeCalculator::GetEveryMinuteProfit().GetFloatValue();
        EXPECT_FLOAT_EQ(offline.GetMoneyValue(), static_cast<float>(c.minutes) * income) << c.away;
        // Puts the clock back, so that the times away do not add up from case to case.
        now_ -= c.away;
    }
}

// Mended: each call of the window paid the cached value again.
TEST_F(EconTest, OfflineProfitIsPaidOnce) {
    Start();
    RestartAt(now_ + 3 * 3600);
    auto& offline = game::OfflineProfitDataHandler::Instance();
    float money = offline.GetMoneyValue();
    // The call with true pays twice the value; the second call must add nothing, or the total
    // would be three times money.
    offline.OfflineAddMoney(true);
    offline.OfflineAddMoney(false);
    EXPECT_NEAR(Coins(), money * 2.0, 1e-2);
}

TEST_F(EconTest, GuestsAtTheOpeningFollowTheTimeAway) {
    Start();
    // The fixture park holds 30 guests.
    for (auto [away, guests] : {std::pair{600, 9}, std::pair{1800, 15}, std::pair{7200, 27}}) {
        // Written directly, which spares a restart. Of 30 guests, 10 minutes away give 9 (30 %),
        // 30 minutes 15 (50 %) and two hours 27 (90 %).
        game::OfflineProfitDataHandler::Instance()._offlineTimeSec = away;
        EXPECT_EQ(game::OfflineProfitDataHandler::Instance().GetInitGuestNumber(), guests) << away;
    }
}

TEST_F(EconTest, PraiseStaysWithinItsLimitsAndAnnouncesEveryChange) {
    Start();
    auto& praise = game::PraiseDataHandler::Instance();
    std::vector<std::pair<float, float>> changes;
    game::EventMgr::Instance().praiseChange.AddListener(
        eng::Delegate<float, float>::Static("record", [&](float o, float n) { changes.emplace_back(o, n); }));
    // Close to the upper limit, so the first bubble stops at 100. The second changes nothing but
    // is still announced as 100 to 100, and taking away 150 stops at 0.
    Park().praiseValue = 98;
    praise.AddPraiseByGuestBubble();
    praise.AddPraiseByGuestBubble();
    praise.ReducePraiseByBadBehaviour(150);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{98, 100}, {100, 100}, {100, 0}}));

    Park().praiseValue = 37.5f;
    // Returns the amount added, 100 - 37.5 = 62.5, not the new praise.
    EXPECT_FLOAT_EQ(praise.WatchAdToAddPraiseValueComplete(), 62.5f);
    EXPECT_FLOAT_EQ(praise.GetPraiseValue(), 100);
}

TEST_F(EconTest, PraiseBands) {
    Start();
    auto& praise = game::PraiseDataHandler::Instance();
    struct Case {
        float praise;
        int stars;
        float profitTimes;
    } cases[] = {{59.9f, 1, 0.8f}, {60, 2, 0.9f}, {90, 3, 1.2f}, {0, 1, 0.8f}};
    // A band begins at its lower edge: 59.9 still has one star, 60 has two.
    for (const auto& c : cases) {
        Park().praiseValue = c.praise;
        EXPECT_EQ(praise.GetStar(), c.stars) << c.praise;
        EXPECT_FLOAT_EQ(praise.GetCurPraiseValueParkProfitTimes(), c.profitTimes) << c.praise;
    }
    // The highest band's percentage, whatever the praise is now: the last case left it at 0.
    EXPECT_FLOAT_EQ(praise.GetMaxPraiseValueParkProfitPercent(), 120);
}

// The mailbox holds 10; at praise 90 each tick adds 1 x the band's 2.0.
TEST_F(EconTest, MailboxStoresUpToItsCapAndPaysOut) {
    Start();
    auto& praise = game::PraiseDataHandler::Instance();
    std::vector<float> rates;
    // The return value is the filled share of the store: 2 of 10 gives 0.2, the fifth tick fills
    // it and the sixth adds nothing.
    for (int tick = 0; tick < 6; ++tick) rates.push_back(praise.AddOnceMailBoxPraiseValueStorage());
    EXPECT_EQ(rates, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}));
    // Lowered so that the 10 paid out stays clear of the upper limit: 50 + 10 = 60.
    Park().praiseValue = 50;
    float received = 0;
    game::EventMgr::Instance().receivePraise.AddListener(
        eng::Delegate<float>::Static("record", [&](float amount) { received = amount; }));
    EXPECT_FLOAT_EQ(praise.ReceiveMailBoxPraiseValueStorage(), 10);
    EXPECT_FLOAT_EQ(received, 10);
    EXPECT_FLOAT_EQ(praise.GetPraiseValue(), 60);
    EXPECT_FLOAT_EQ(praise.GetMailBoxPraiseValueStorage(), 0);

    // After this call and one more tick the store pays 100, ten times its usual cap, so the tick
    // must not cut it back to 10.
    praise.SetMailBoxPraiseValueStorageForTutorial();
    praise.AddOnceMailBoxPraiseValueStorage();
    EXPECT_FLOAT_EQ(praise.ReceiveMailBoxPraiseValueStorage(), 100);
}

TEST_F(EconTest, ResidentBoostLadder) {
    Start();
    auto& boost = game::ResidentAdDataHandler::Instance();
    const int64_t t0 = now_;
    ASSERT_TRUE(boost.ProcessWatchAdSucc().result);  // the free first boost
    EXPECT_EQ(boost.GetCurProfitLevel(), 1);
    EXPECT_FLOAT_EQ(boost.GetProfitTimes(), 2.0f);
    EXPECT_EQ(boost.GetTotalSec(), 120);

    // One second past the 120 of the free boost; the level and the factor fall back with no
    // further call to end it.
    now_ = t0 + 121;
    EXPECT_LE(boost.GetRemainSec(), 0);
    EXPECT_EQ(boost.GetCurProfitLevel(), 0);
    EXPECT_FLOAT_EQ(boost.GetProfitTimes(), 1.0f);

    const int64_t t1 = now_;
    // The totals grow by 10, 9, 8, 7 and 5 minutes. A further ad moves the end, while the start
    // stays at the first step, t1 + 30.
    struct Step {
        int level;
        float times;
        int64_t totalMin;
    } ladder[] = {{1, 2.0f, 10}, {2, 2.5f, 19}, {3, 3.0f, 27}, {4, 3.5f, 34}, {5, 4.0f, 39}};
    for (const auto& step : ladder) {
        now_ += 30;
        ASSERT_TRUE(boost.ProcessWatchAdSucc().result) << step.level;
        EXPECT_EQ(boost.GetCurProfitLevel(), step.level);
        EXPECT_FLOAT_EQ(boost.GetProfitTimes(), step.times);
        EXPECT_EQ(Park().adProfitStartTime, t1 + 30);
        EXPECT_EQ(boost.GetTotalSec(), step.totalMin * 60) << step.level;
    }
    int64_t end = Park().adProfitEndTime;
    auto refused = boost.ProcessWatchAdSucc();
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.msg, Toast("showToast_MaxLevel"));
    EXPECT_EQ(Park().adProfitEndTime, end);
    // The free boost and the five steps make 6; the refused ad is not counted.
    EXPECT_EQ(Park().totalResidentNum, 6);
}

// Mended: an ad on a boost whose end had passed (no check had run yet) added its minutes to that past end.
TEST_F(EconTest, AnAdOnAnExpiredBoostStartsAFreshOne) {
    Start();
    auto& boost = game::ResidentAdDataHandler::Instance();
    boost.ProcessWatchAdSucc();
    boost.ProcessWatchAdSucc();  // level 2, ends 2 + 9 minutes from now
    // Nothing asks for the boost between here and the ad, so the ad itself has to notice that the
    // end has passed.
    now_ += 3600;
    ASSERT_TRUE(boost.ProcessWatchAdSucc().result);
    EXPECT_EQ(boost.GetCurProfitLevel(), 1);
    EXPECT_EQ(Park().adProfitStartTime, now_);
    EXPECT_EQ(boost.GetRemainSec(), 10 * 60);
}

TEST_F(EconTest, BoostsEndAtLoadAndCountClicks) {
    Start();
    game::ResidentAdDataHandler::Instance().ProcessWatchAdSucc();
    RestartAt(now_ + 600);
    EXPECT_EQ(game::ResidentAdDataHandler::Instance().GetCurProfitLevel(), 0);
    auto& boost = game::ResidentAdDataHandler::Instance();
    // The ad watched before the restart has not raised this count; the two calls below do, by one
    // each.
    EXPECT_EQ(boost.GetResidentAdWatchButtonClickedTimeToday(), 0);
    boost.AddResidentAdWatchButtonClickedTimeToday();
    boost.AddResidentAdWatchButtonClickedTimeToday();
    EXPECT_EQ(boost.GetResidentAdWatchButtonClickedTimeToday(), 2);
}

}  // namespace econ_test
