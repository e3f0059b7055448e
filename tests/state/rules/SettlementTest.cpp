/*
 * Checks what a guest's visit pays and where the money goes. Tickets, the cable car, the lease and
 * the food table pay into the coins at once, with the park factor applied; the belt's takings wait
 * in a store, and the park factor is applied when they are collected. The last tests cover the
 * estimate of income per minute, which is built from the park's property values.
 */
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "game/state/rules/ResidentAdDataHandler.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

using P = parkObjIdEnum;
using S = game::GamePlaySettlement;

constexpr int CollegeBoy = 60000;  // attribute multiplier 1.5, favours the slopes and the cable car
// In the sums below the children have an extra share E of 3 and a G of 1; the college boy has no
// E.
constexpr int LittleBoy = 60100;
constexpr int LittleGirl = 60101;
constexpr double R = 1.2;  // praise 90: the 120 % band

// paid = P x (E + R x G).
TEST_F(EconTest, PaymentsUseTheGuestAndParkFactors) {
    Start();
    // For the first case 150 x (3 + 1.2 x 1) = 630: the extra share is not scaled by praise. The
    // cable car gives 20 x 1.2 x 1.5 = 36.
    struct Case {
        const char* name;
        std::function<game::BigNumber()> settle;
        double expected;
    } cases[] = {
        {"school boy buys a ticket of 150", [] { return S::BuyTicketCompleteAndSettle(LittleBoy); }, 150 * (3 + R)},
        {"college boy at his cable car, 20", [] { return S::UseCableCarCompleteAndSettle(CollegeBoy); }, 20 * R * 1.5},
        {"college boy buys a ticket", [] { return S::BuyTicketCompleteAndSettle(CollegeBoy); }, 150 * R},
        {"lease price 7", [] { return S::LeaseCompleteAndSettle(CollegeBoy); }, 7 * R},
        {"food table 8, not a store", [] { return S::DeviceUseComplete(P::FoodTable1, CollegeBoy); }, 8 * R},
    };
    for (const auto& c : cases) {
        // The coins are not reset between cases, so the gain is measured from here.
        double before = Coins();
        EXPECT_NEAR(c.settle().GetDoubleValue(), c.expected, 1e-4) << c.name;
        EXPECT_NEAR(Coins() - before, c.expected, 1e-4) << c.name;
    }
}

// stored = P x (E + G); a collection pays the store x R at that moment.
TEST_F(EconTest, StoresKeepTheTakingsUntilCollected) {
    Start();
    EXPECT_NEAR(S::SkiAndSettle(P::BuildingSkiLowBelt, CollegeBoy).GetDoubleValue(), 6 * 1.5, 1e-4);
    EXPECT_NEAR(S::SkiAndSettle(P::BuildingSkiLowBelt, LittleGirl).GetDoubleValue(), 6 * (3 + 1), 1e-4);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(S::HasMoneyToCollect(P::BuildingSkiLowBelt));
    // 9 from the college boy and 24 from the girl make 33, in a store of 100.
    EXPECT_NEAR(S::GetStoreCoinFillRate(P::BuildingSkiLowBelt), 33.0 / 100, 1e-6);

    // Started after the takings were stored, the boost still doubles them: 33 x 1.2 x 2 = 79.2.
    ASSERT_TRUE(game::ResidentAdDataHandler::Instance().ProcessWatchAdSucc().result);  // x2 boost
    EXPECT_NEAR(S::CollectStoreCoin(P::BuildingSkiLowBelt).GetDoubleValue(), 33 * R * 2, 1e-4);
    EXPECT_NEAR(Coins(), 33 * R * 2, 1e-4);
    EXPECT_FALSE(S::HasMoneyToCollect(P::BuildingSkiLowBelt));
    EXPECT_EQ(S::SkiAndSettle(P::BuildingTicket, CollegeBoy), game::BigNumber::ZERO);
}

TEST_F(EconTest, StoreTakesTheLastAdditionPastItsCapThenNothing) {
    Start();
    // 95 is below the cap of 100, so the next 20 go in whole and make 115; the third call finds
    // the store full. The fill rate can therefore exceed 1.
    S::StoreCoin(20030, game::BigNumber(95));
    S::StoreCoin(20030, game::BigNumber(20));
    S::StoreCoin(20030, game::BigNumber(20));
    EXPECT_EQ(S::GetStoreCoinNumById(20030), game::BigNumber(115));
    EXPECT_TRUE(S::IsStoreCoinFull(P::BuildingSkiLowBelt));
    EXPECT_NEAR(S::GetStoreCoinFillRate(P::BuildingSkiLowBelt), 1.15, 1e-6);
    EXPECT_EQ(S::GetStoreCoinFillRate(P::BuildingTicket), 0);
}

TEST_F(EconTest, AdCoinsAndTheRememberedTicketPrice) {
    now_ = state_test::Utc(2024, 2, 1, 12);
    Start();
    S::WatchGetCoinAdComplete();
    EXPECT_EQ(Coins(), 32000);

    S::RecordTicketPrice();
    SetExp(500);
    SetCoins(100);
    ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(P::SkiLowZone).result);
    game::BigNumber last, cur;
    S::GetLastTicketPriceAndCurTicketPrice(last, cur);
    // The remembered price stays at 150 while the current one follows the new zone: (100 + 200) x
    // 1.5.
    EXPECT_EQ(last, game::BigNumber(150));
    EXPECT_EQ(cur, game::BigNumber(450));
}

// (ticket 150 + lease 7 + belt 6 + cable car 20 + food 8 / 1 x 0.7) x 10 guests a minute x 0.7.
TEST_F(EconTest, IncomePerMinuteOfTheFixturePark) {
    Start();
    // A float constant widened to double, so the expected value has the same rounding as a float
    // 0.7.
    const double f = 0.7f;
    EXPECT_NEAR(game::ParkIncomeCalculator::GetEveryMinuteProfit().GetDoubleValue(),
                (150 + 7 + 6 + 20 + 8 * f) * 10 * f, 1e-3);
}

TEST_F(EconTest, IncomeWithoutAnUnlockedFoodTableHasNoFoodTerm) {
    // Start() taken apart: the table has to be locked after the record is loaded and before the
    // properties are built from it.
    game::MainDataHandler::Instance().Init();
    game::DeviceDataHandler::Instance().GetDeviceStorage(P::FoodTable1)->isUnlock = false;
    game::GamePropertyMgr::Instance().Init();
    const double f = 0.7f;
    EXPECT_NEAR(game::ParkIncomeCalculator::GetEveryMinuteProfit().GetDoubleValue(), (150 + 7 + 6 + 20) * 10 * f, 1e-3);
}

TEST_F(EconTest, SculptureShowFactors) {
    EXPECT_FLOAT_EQ(game::ParkIncomeCalculator::SculptureShowFactor(1), 1.0f);
    EXPECT_FLOAT_EQ(game::ParkIncomeCalculator::SculptureShowFactor(3), 1.9f);
    EXPECT_FLOAT_EQ(game::ParkIncomeCalculator::SculptureShowFactor(5), 2.75f);
}

}  // namespace econ_test
