#include <string>
#include <utility>
#include <vector>

#include "game/state/rules/ParkIncomeCalculator.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

// The fixture park earns (150 + 7 + 6 + 20 + 8 x 0.7) x 10 x 0.7 a minute; 52001 pays 30 minutes a card, 52002 has
// no card row, 52003 is a guest card, 52313 a display card of no known length, 51000 a material.
TEST_F(EconTest, CoinCardsAreWorthMinutesOfTheParkIncome) {
    const double f = 0.7f;
    const double income = (150 + 7 + 6 + 20 + 8 * f) * 10 * f;
    struct Case {
        const char* name;
        int itemId;
        int num;
        double expected;
    } cases[] = {
        {"two 30-minute cards", 52001, 2, income * 30 * 2},
        {"a coin card without a card row", 52002, 3, 0},
        {"90 seconds", 52312, 90, income / 60 * 90},
        {"5 minutes", 52311, 5, income * 5},
        {"no cards", 52311, 0, 0},
        {"a guest card", 52003, 1, 0},
        {"an unknown display card", 52313, 1, 0},
        {"a material", 51000, 1, 0},
        {"an item missing from the table", 59999, 1, 0},
    };
    Start();
    for (const auto& c : cases)
        EXPECT_NEAR(Items().CalculateCoinCardToCoinNum(c.itemId, c.num).GetDoubleValue(), c.expected, 1e-6) << c.name;
    EXPECT_NEAR(Items().ChangeMinuteCoinToNum(45).GetDoubleValue(), income * 45, 1e-6);
    EXPECT_EQ(Items().ChangeMinuteCoinToNum(0), game::BigNumber::ZERO);
}

TEST_F(EconTest, CoinCardsOfAParkWithoutIncomeAreWorthNothing) {
    game::MainDataHandler::Instance().Init();  // no property registry yet: no income
    ASSERT_EQ(game::ParkIncomeCalculator::GetEveryMinuteProfit(), game::BigNumber::ZERO);
    for (int itemId : {52001, 52311, 52312})
        EXPECT_EQ(Items().CalculateCoinCardToCoinNum(itemId, 10), game::BigNumber::ZERO) << itemId;
    EXPECT_EQ(Items().ChangeMinuteCoinToNum(60), game::BigNumber::ZERO);
}

// Anything that is not a coin card is logged: a warning for a non-card, an error for a card of another kind.
TEST_F(EconTest, NonCoinCardsAreLogged) {
    Start();
    std::vector<std::pair<eng::LogLevel, std::string>> logs;
    int token = eng::Log::AddListener(
        [&](const std::string& text, const std::string&, eng::LogLevel level) { logs.emplace_back(level, text); });
    Items().CalculateCoinCardToCoinNum(51000, 1);
    Items().CalculateCoinCardToCoinNum(52003, 1);
    eng::Log::RemoveListener(token);
    using L = eng::LogLevel;
    EXPECT_EQ(logs, (std::vector<std::pair<L, std::string>>{{L::Warning, "只能计算金币道具卡"},
                                                            {L::Error, "CalculateCoinCardToCoinNum error, id: 52003"}}));
}

}  // namespace econ_test
