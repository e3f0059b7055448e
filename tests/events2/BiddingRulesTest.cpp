/*
 * Checks how bidding contracts are offered, signed, timed and paid. BiddingTaskDataHandler draws
 * three offers and keeps them until one is signed; signing stores the id, start time and reward in
 * the saved record, and collecting pays the coins and clears them again. Rewards are minutes of
 * income, so a test sets the income per minute, and time passes by moving the wall clock now_.
 * Tests with a table of their own put it in place before the boot.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/config/BiddingConfigMgr.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingWindow.h"
#include "game/features/events/BiddingZoneMgr.h"
#include "tests/events2/BubbleEventsTestSupport.h"

namespace events2_test {
namespace {

// A row's reward is its minutes times the income per minute: 60 minutes at 600 make 36000 coins.
struct Row {
    int id;
    const char* name;
    float hours;
    int minutes;
    int weight;
};

std::string BiddingTable(const std::vector<Row>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        text += std::string(i ? "," : "") + "{\"id\":" + std::to_string(r.id) + ",\"type\":1,\"name\":\"" + r.name +
                "\",\"duration\":" + std::to_string(r.hours) + ",\"rewards\":[{\"itemId\":50000,\"num\":{\"value\":" +
                std::to_string(r.minutes) + "}}],\"desc\":\"d\",\"weight\":" + std::to_string(r.weight) +
                ",\"typeWeight\":0,\"img\":\"bidding_1\"}";
    }
    return text + "]";
}

class BiddingRulesTest : public BubbleEventsTest {
protected:
    void BootWith(double perMinute) {
        Boot();
        income = perMinute;
        // The query reads the member on each call, so a test can change income after the boot and
        // see the rewards follow.
        Data().SetIncomeQuery([this] { return game::BigNumber(income); });
    }
    game::BiddingTaskDataHandler& Data() { return game::BiddingTaskDataHandler::Instance(); }
    game::GamePlayStorageModel& Record() { return game::GamePlayDataHandler::Instance().Storage(); }
    // Signs the first offer and lets its time pass.
    int SignFirstAndWait() {
        const int id = Data().GetThreeConfigs().front().biddingConfig->id;
        EXPECT_TRUE(Data().SignUp(id));
        // 13 h is one more than contract 16 runs, so the contract is over when the caller
        // collects.
        now_ += 13 * 3600;
        return id;
    }
    double income = 600;
};

TEST_F(BiddingRulesTest, TheFirstOfferIsContractSixteenWithThreeShopsAndDurations) {
    BootWith(600);
    auto offers = Data().GetThreeConfigs();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].biddingConfig->id, 16);
    // Contract 16 pays 180 minutes of income: 180 times 600 is 108000.
    EXPECT_DOUBLE_EQ(offers[0].reWardResource.num.GetDoubleValue(), 108000);
    // The other two offers are drawn at random, so one draw could keep the rules by luck.
    for (int draw = 0; draw < 200; ++draw) {
        auto rows = Data().GetThreeRandomConfigs();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->id, 16) << "before any collection";
        std::set<std::string> shops;
        std::set<float> hours;
        for (auto* row : rows) {
            shops.insert(row->name);
            hours.insert(row->duration);
        }
        EXPECT_EQ(shops.size(), 3u);
        EXPECT_EQ(hours.size(), 3u) << "no other 12 h offer, no same shop";
    }
}

TEST_F(BiddingRulesTest, TheSameOffersComeBackWithRewardsFollowingTheIncome) {
    BootWith(600);
    auto first = Data().GetThreeConfigs();
    income = 1200;
    auto second = Data().GetThreeConfigs();
    ASSERT_EQ(second.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(second[i].biddingConfig->id, first[i].biddingConfig->id);
        EXPECT_DOUBLE_EQ(second[i].reWardResource.num.GetDoubleValue(), 2 * first[i].reWardResource.num.GetDoubleValue());
    }
}

TEST_F(BiddingRulesTest, SigningFixesTheRewardAndTheClockRunsOnTheWallTime) {
    BootWith(600);
    Data().GetThreeConfigs();
    ASSERT_TRUE(Data().SignUp(1));
    EXPECT_EQ(Record().curBiddingId, 1);
    EXPECT_EQ(Record().curBiddingStartTime, now_);
    EXPECT_TRUE(Data().GetCurThreeBiddingTaskIds().empty());
    EXPECT_EQ(Data().GetRestTime(), 7200);
    now_ += 3600;
    EXPECT_EQ(Data().GetRestTime(), 3600);
    now_ += 7200;
    EXPECT_EQ(Data().GetRestTime(), 0) << "never below zero";
    // At this income contract 1 would pay 3400000; the 20400 expected below shows that signing
    // fixed the amount.
    income = 100000;
    const double before = Coins();
    EXPECT_TRUE(Data().Reward(false));
    EXPECT_DOUBLE_EQ(Coins() - before, 34 * 600) << "the reward fixed at signing (contract 1 pays 34 times P)";
    EXPECT_EQ(Record().curBiddingId, -1);
    EXPECT_EQ(Record().curBiddingStartTime, 0);
    EXPECT_FALSE(Record().curReward.has_value());
    EXPECT_EQ(Record().biddingFinishTimes, 1);
    // -1 means nothing is signed, while 0 means a signed contract is ready to collect.
    EXPECT_EQ(Data().GetRestTime(), -1);
    // Looks in the saved file, since the record in memory would not show that the collection was
    // written.
    EXPECT_NE(ReadBytes("svr/game_play_data.json").find("\"biddingFinishTimes\":1"), std::string::npos);
}

TEST_F(BiddingRulesTest, RefusedSignsAndCollectsChangeNothing) {
    BootWith(600);
    Data().GetThreeConfigs();
    EXPECT_FALSE(Data().SignUp(999)) << "no row";
    EXPECT_EQ(Record().curBiddingId, -1);
    EXPECT_FALSE(Data().Reward(false)) << "nothing signed";
    ASSERT_TRUE(Data().SignUp(16));
    EXPECT_FALSE(Data().SignUp(1)) << "one at a time";
    EXPECT_EQ(Record().curBiddingId, 16);
    const double before = Coins();
    EXPECT_FALSE(Data().Reward(true)) << "its time is not over";
    now_ += 12 * 3600;
    EXPECT_TRUE(Data().Reward(true));
    EXPECT_FALSE(Data().Reward(true)) << "a second collect pays nothing";
    // Counted from before the early attempt, the difference covers all three calls: one doubled
    // payment, 2 times 108000.
    EXPECT_DOUBLE_EQ(Coins() - before, 216000);
    EXPECT_EQ(Record().biddingFinishTimes, 1);
}

TEST_F(BiddingRulesTest, BigPaymentsArePaidInFull) {
    BootWith(400000);
    SignFirstAndWait();
    const double before = Coins();
    EXPECT_TRUE(Data().Reward(true));
    // Contract 16 doubled: 2 times 180 times 400000.
    EXPECT_DOUBLE_EQ(Coins() - before, 144000000);
}

TEST_F(BiddingRulesTest, AfterACollectionTheFirstOfferIsAWeightedPick) {
    BootWith(600);
    SignFirstAndWait();
    ASSERT_TRUE(Data().Reward(false));
    std::set<int> firsts;
    for (int draw = 0; draw < 300; ++draw) firsts.insert(Data().GetThreeRandomConfigs()[0]->id);
    // A first offer still fixed at 16 would leave one id in the set.
    EXPECT_GT(firsts.size(), 5u);
}

TEST_F(BiddingRulesTest, ATableWithTooFewRowsGivesFewerOffers) {
    tables_["bidding_task_config"] = BiddingTable({{16, "a", 12, 60, 10}, {2, "a", 2, 15, 10}});
    BootWith(600);
    auto offers = Data().GetThreeConfigs();
    ASSERT_EQ(offers.size(), 1u) << "the second row shares the shop";
    tables_["bidding_task_config"] = BiddingTable({{3, "a", 12, 60, 10}, {4, "b", 2, 15, 10}});
    // The running process is ended and set up again so that the next boot reads the new table.
    EndProcess();
    Configure();
    BootWith(600);
    auto weighted = Data().GetThreeRandomConfigs();
    EXPECT_EQ(weighted.size(), 2u) << "no row 16: a weighted pick, then what is left";
}

TEST_F(BiddingRulesTest, ASignedContractWhoseRowIsGoneCanBeCollected) {
    BootWith(600);
    Data().GetThreeConfigs();
    ASSERT_TRUE(Data().SignUp(16));
    tables_["bidding_task_config"] = BiddingTable({{1, "a", 2, 15, 10}});
    EndProcess();
    Configure();
    BootWith(600);
    EXPECT_EQ(Data().GetCurBiddingId(), 16);
    // No time has passed, yet with no row there is no duration to wait for, so the contract counts
    // as finished and does not hold up the next one.
    EXPECT_EQ(Data().GetRestTime(), 0);
    EXPECT_TRUE(Data().Reward(false));
    EXPECT_EQ(Data().GetCurBiddingId(), -1);
}

TEST_F(BiddingRulesTest, TheBestRewardPerHourIsRecommendedOnceAContractWasCollected) {
    tables_["bidding_task_config"] =
        BiddingTable({{16, "a", 12, 60, 10}, {2, "b", 2, 15, 10}, {3, "c", 6, 40, 10}, {4, "d", 1.5f, 5, 10}});
    BootWith(600);
    auto offers = Data().GetThreeConfigs();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(game::BiddingWindow::GetRecommendID(offers), 16) << "the first offer before any collection";
    Record().biddingFinishTimes = 1;
    std::vector<game::BiddingDTO> fixed;
    // In coins an hour: 36000 / 12 = 3000, 9000 / 2 = 4500 and 24000 / 6 = 4000. The list is fixed
    // because drawn offers might leave out row 2.
    for (int id : {16, 2, 3}) fixed.emplace_back(game::BiddingConfigMgr::Instance().GetBiddingConfigById(id), 600);
    EXPECT_EQ(game::BiddingWindow::GetRecommendID(fixed), 2) << "7.5 P an hour beats 5 P and 6.67 P";
}

TEST_F(BiddingRulesTest, TheCountdownTexts) {
    struct Case {
        int64_t seconds;
        const char* first;
        const char* later;
    } cases[] = {{43200, "720 : 00", "12:00:00"}, {43199, "719 : 59", "11:59:59"}, {3599, "059 : 59", "00:59:59"}};
    // The first text counts whole minutes, padded to three digits: 3599 s are 59 minutes and 59 s,
    // hence 059. The later one splits off the hours.
    for (const Case& c : cases) {
        EXPECT_EQ(game::BiddingZoneMgr::FirstCountdownText(c.seconds), c.first);
        EXPECT_EQ(game::BiddingZoneMgr::CountdownTextOf(c.seconds), c.later);
    }
}

}  // namespace
}  // namespace events2_test
