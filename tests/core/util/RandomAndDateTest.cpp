/*
 * Tests the random pickers by statistics and the date helpers by a clock set by hand. The random
 * cases fix the seed first, draw many times and compare the tallies with the share each weight
 * should get, then try empty and all-zero lists. The date cases store a moment, move the clock and
 * ask whether the daily 07:00 reset has come in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/core/util/WeightUtil.h"
#include "tests/core/util/LogCapture.h"

using game::RandomUtil;

namespace {

// The least a record needs for the weighted picker: GetWeight(). The weight doubles as the
// record's identity in the tallies below.
struct Weighted {
    int weight;
    int GetWeight() const { return weight; }
};

TEST(RandomUtil, WeightedIndexFollowsTheWeightsAndSkipsZeros) {
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // one run to the next.
    eng::Random::InitState(7);
    const std::vector<int> weights{0, 10, 30, 0, 60};
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[RandomUtil::GetIndexByInputWeight(weights)];
    // Reading a missing key of the map creates it with 0, so indexes that were never drawn need no
    // special case.
    EXPECT_EQ(counts[0] + counts[3], 0);
    // The weights add up to 100, so a weight of 10 should get 10000 * 10 / 100 = 1000 draws. The
    // standard deviation is 30, which makes the margin of 150 five times that.
    EXPECT_NEAR(counts[1], 1000, 150);
    EXPECT_NEAR(counts[2], 3000, 250);
    EXPECT_NEAR(counts[4], 6000, 250);

    std::map<int, int> even;
    for (int i = 0; i < 10000; ++i) ++even[RandomUtil::GetIndexByInputWeight(std::vector<int>{1, 1})];
    EXPECT_NEAR(even[1], 5000, 250) << "the second of two equal weights is chosen as often as the first";
    // With no weight to go by, the first index is returned rather than an error value.
    EXPECT_EQ(RandomUtil::GetIndexByInputWeight(std::vector<int>{0, 0}), 0);
}

TEST(WeightUtil, WeightedRecordFollowsTheWeightsAndSkipsZeros) {
    eng::Random::InitState(11);
    std::vector<Weighted> byValue{{0}, {25}, {75}};
    std::map<int, int> counts;
    // The picker returns a pointer to an element of the list passed in, so that list has to
    // outlive the use of the result.
    for (int i = 0; i < 10000; ++i) ++counts[game::WeightUtil::ComputedWeightInListOnlyOne(byValue)->weight];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[25], 2500, 200);
    EXPECT_NEAR(counts[75], 7500, 200);

    std::vector<std::shared_ptr<Weighted>> byPointer{std::make_shared<Weighted>(Weighted{0}),
                                                     std::make_shared<Weighted>(Weighted{5})};
    // For a list of shared pointers the result points to the list's shared_ptr, hence the two
    // dereferences.
    for (int i = 0; i < 100; ++i) EXPECT_EQ((*game::WeightUtil::ComputedWeightInListOnlyOne(byPointer))->weight, 5);
    EXPECT_EQ(game::WeightUtil::ComputedWeightInListOnlyOne(std::vector<Weighted>{}), nullptr);

    testutil::LogCapture log;
    std::vector<Weighted> none{{0}, {0}};
    // Comparing addresses shows that the last element itself is returned, not a copy; both records
    // hold the same weight, so a comparison by value could not tell them apart.
    EXPECT_EQ(game::WeightUtil::ComputedWeightInListOnlyOne(none), &none.back());
    EXPECT_TRUE(log.Contains("WeightUtil ComputedWeightInListOnlyOne error, default return last one item"));
}

TEST(RandomUtil, PicksStayInsideTheList) {
    eng::Random::InitState(3);
    const std::vector<int> list{1, 2, 3, 4};
    for (int i = 0; i < 50; ++i) {
        // The upper bound of 9 exceeds the four items, so the size must be cut to the list's
        // length. As the items are all different, a set of the same size proves that no position
        // was taken twice.
        std::vector<int> picked = RandomUtil::RandomMoreInList(list, 2, 9);
        EXPECT_GE(picked.size(), 2u);
        EXPECT_LE(picked.size(), 4u);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size()) << "distinct positions";
    }
    EXPECT_TRUE(RandomUtil::RandomMoreInList(std::vector<int>{}, 1, 3).empty());
    // An empty list has its own answer in each picker: an empty vector, a result that tests false,
    // and index -1.
    EXPECT_FALSE(RandomUtil::RandomInList(std::vector<int>{}));
    EXPECT_EQ(RandomUtil::GetRandomIndexInList(std::vector<int>{}), -1);
    EXPECT_EQ(*RandomUtil::RandomInList(std::vector<int>{9}), 9);
}

TEST(DateUtil, TimeTexts) {
    // 3725 s is 62 * 60 + 5. The minute form does not carry into hours, and the hour-and-minute
    // form below drops the 5 seconds instead of rounding.
    EXPECT_EQ(game::DateUtil::SecToFormatMinStr(3725), "62:05");
    EXPECT_EQ(game::DateUtil::SecToFormatHourStr(3725), "01:02:05");
    EXPECT_EQ(game::DateUtil::SecToFormatHourAndMinStr(3725), "01:02");
    EXPECT_EQ(game::DateUtil::SecToFormatHourStr(36000), "10:00:00");
    EXPECT_EQ(game::DateUtil::SecToFormatMinStr(59), "00:59");
}

// Local time in UTC+8, set by hand.
class DailyResetTest : public ::testing::Test {
protected:
    // The offset is in seconds. It is process-wide state, so TearDown resets the clock.
    void SetUp() override { eng::Clock::SetTimeZoneOffset(8 * 3600); }
    void TearDown() override { eng::Clock::Reset(); }
    // Local wall time of the given date and hour.
    static void SetLocal(int64_t utcMidnightOfLocalDate, int hour) {
        // The clock takes UTC, so the zone's 8 hours are subtracted: 07:00 local on 31 December is
        // 23:00 UTC on 30 December.
        eng::Clock::SetManual(static_cast<double>(utcMidnightOfLocalDate + hour * 3600 - 8 * 3600));
    }
    // Records "now" the way the daily store does, then moves the clock.
    struct Moment {
        int day, hour, year;
    };
    static Moment Record() { return {game::DateUtil::GetDayOfYear(), game::DateUtil::GetHour(), game::DateUtil::GetYear()}; }
    static bool Passed(const Moment& m) { return game::DateUtil::CheckIsTimePassTargetOclock(m.day, m.hour, 7, m.year); }

    static constexpr int64_t kDec31_2024 = 1735603200;  // 2024-12-31 00:00 UTC (a leap year's last day)
    static constexpr int64_t kDay = 86400;
};

TEST_F(DailyResetTest, ResetAtSevenAcrossDaysAndYears) {
    SetLocal(kDec31_2024, 23);
    // Days count from 1, so the last day of a leap year is 366.
    EXPECT_EQ(game::DateUtil::GetDayOfYear(), 366);
    Moment lateNewYearsEve = Record();
    SetLocal(kDec31_2024 + kDay, 1);
    EXPECT_EQ(game::DateUtil::GetYear(), 2025);
    EXPECT_FALSE(Passed(lateNewYearsEve)) << "a new year alone is not 07:00";
    SetLocal(kDec31_2024 + kDay, 7);
    EXPECT_TRUE(Passed(lateNewYearsEve));

    // Recorded before 07:00, the next reset is that same morning's; at 01:00 on 1 January it
    // already lies in the past, although the hour now is below 7.
    SetLocal(kDec31_2024, 5);
    Moment earlyNewYearsEve = Record();
    SetLocal(kDec31_2024 + kDay, 1);
    EXPECT_TRUE(Passed(earlyNewYearsEve)) << "07:00 on 31 December came after it";

    // Ten days after 31 December is 10 January. Recorded at 08:00, after that day's reset, the
    // moment waits for 07:00 on the 11th.
    SetLocal(kDec31_2024 + 10 * kDay, 8);
    Moment morning = Record();
    SetLocal(kDec31_2024 + 11 * kDay, 6);
    EXPECT_FALSE(Passed(morning));
    SetLocal(kDec31_2024 + 11 * kDay, 7);
    EXPECT_TRUE(Passed(morning));

    SetLocal(kDec31_2024 + 10 * kDay, 6);
    Moment beforeSeven = Record();
    // No time has passed since the record, so the hour alone must not count as a reset.
    SetLocal(kDec31_2024 + 10 * kDay, 6);
    EXPECT_FALSE(Passed(beforeSeven));
    SetLocal(kDec31_2024 + 10 * kDay, 7);
    EXPECT_TRUE(Passed(beforeSeven));
    // It is 03:00 on 12 January, before that day's reset, but the one on the 11th lies between.
    SetLocal(kDec31_2024 + 12 * kDay, 3);
    EXPECT_TRUE(Passed(morning)) << "two days later";
}

TEST_F(DailyResetTest, TimestampIsUtcWhateverTheZone) {
    SetLocal(kDec31_2024, 0);
    // Local midnight in UTC+8 is 16:00 UTC of the day before, so the timestamp is 8 hours lower
    // while the local hour reads 0.
    EXPECT_EQ(game::DateUtil::GetTimestamp(), kDec31_2024 - 8 * 3600);
    EXPECT_EQ(game::DateUtil::GetHour(), 0);
}

}  // namespace
