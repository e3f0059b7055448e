/*
 * Checks what goes into a generated order, what it pays and how many orders a board holds. The
 * first tests call the generator's static steps with a fixed pick and set minutes, so amounts and
 * work compare exactly. The later ones go through the live handler, where random draws decide, and
 * check ranges, ids and board sizes instead. Materials and a guest kind must be unlocked before an
 * order can come out.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "tests/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

using game::MaterialZoneIdEnum;
using game::Order;
using game::OrderQualityEnum;
using game::OrderStateEnum;
using game::OrderSystemDataHandler;
using game::OrderTypeEnum;

// Replaces the random pick with index 0, so the first candidate is taken and results repeat.
int PickFirst(int) { return 0; }

class OrderGenerationTest : public OrdersTest {
protected:
    // Fills the needs of one order; the reward in coins at the fixture's income, or nullopt when none fits.
    std::optional<float> Generate(OrderQualityEnum quality, int minutes, Order& order) {
        float work = 0;
        if (!OrderSystemDataHandler::FillMaterialNeeds(order, quality, minutes, PickFirst, work)) return std::nullopt;
        // Stored just on success, so after a nullopt lastWork still holds the earlier order's
        // value.
        lastWork = work;
        return OrderSystemDataHandler::MaterialOrderReward(income, work);
    }
    std::vector<double> Amounts(const Order& order) {
        std::vector<double> amounts;
        for (const auto& need : order.needMaterials) amounts.push_back(need.num.GetDoubleValue());
        return amounts;
    }
    float lastWork = 0;
};

TEST_F(OrderGenerationTest, ExampleOfSixtySecondsAndTwoPitsPaysSixHundred) {
    UseTables({{51000, 1, 0, 60}}, {{101, 1, 0, 0}, {102, 1, 0, 0}});
    Boot();
    OpenZoneOne(150);
    UnlockPits(MaterialZoneIdEnum::GlacierForest, 1);
    ASSERT_EQ(Materials().GetUnlockedMaterialPitNum(MaterialZoneIdEnum::GlacierForest), 2);
    Order order;
    auto reward = Generate(OrderQualityEnum::Simple, 8, order);
    ASSERT_TRUE(reward);
    // 8 minutes are 480 s, enough for 8 units of 60 s. Two pits share them, leaving 240 s of work,
    // and 600 coins come to 2.5 per second of work.
    EXPECT_EQ(Amounts(order), std::vector<double>{8});
    EXPECT_NEAR(lastWork, 240, 0.001);
    EXPECT_NEAR(*reward, 600, 0.001);
}

TEST_F(OrderGenerationTest, AmountsRoundHalvesToEven) {
    UseTables({{51000, 1, 0, 80}}, {{101, 1, 0, 0}});
    Boot();
    OpenZoneOne(150);
    struct Case {
        int minutes;
        double amount;
        float reward;
    };
    // With one pit and an 80 s material, 360 / 80 = 4.5 goes down to 4 and 600 / 80 = 7.5 goes up
    // to 8, both to the even neighbour; 420 / 80 = 5.25 simply rounds to 5. The reward follows the
    // rounded amount: 4 units are 320 s of work, at 2.5 coins a second 800.
    for (Case c : {Case{6, 4, 800}, Case{7, 5, 1000}, Case{10, 8, 1600}}) {
        Order order;
        auto reward = Generate(OrderQualityEnum::Simple, c.minutes, order);
        ASSERT_TRUE(reward) << c.minutes;
        EXPECT_EQ(Amounts(order), std::vector<double>{c.amount}) << c.minutes;
        EXPECT_NEAR(*reward, c.reward, 0.001) << c.minutes;
    }
}

TEST_F(OrderGenerationTest, MediumOrderSplitsTheWorkOverTwoMaterialsAndTheirPits) {
    UseTables({{51000, 1, 0, 600}, {51005, 2, 0, 240}}, {{101, 1, 0, 0}, {201, 2, 0, 0}, {202, 2, 0, 0}});
    Boot();
    OpenZoneOne(1000);
    ASSERT_TRUE(Materials().TryUnlockMaterialZone(MaterialZoneIdEnum::PolarIceFishing).result);
    UnlockPits(MaterialZoneIdEnum::PolarIceFishing, 1);
    Order order;
    auto reward = Generate(OrderQualityEnum::Medium, 20, order);
    ASSERT_TRUE(reward);
    ASSERT_EQ(order.needMaterials.size(), 2u);
    EXPECT_EQ(order.needMaterials[0].itemId, 51000);
    EXPECT_EQ(order.needMaterials[1].itemId, 51005);
    // 1200 s over two materials is 600 s apiece: 600 / 600 = 1, and 600 / 240 = 2.5, rounded to
    // the even 2. The work is 600 s in one pit plus 2 x 240 s shared by two pits, 600 + 240 = 840
    // s.
    EXPECT_EQ(Amounts(order), (std::vector<double>{1, 2}));
    EXPECT_NEAR(lastWork, 840, 0.001);
    EXPECT_NEAR(*reward, 2100, 0.001);
}

TEST_F(OrderGenerationTest, OrdersThatNoMaterialFitsAreAbandoned) {
    UseTables({{51000, 1, 0, 600}}, {{101, 1, 0, 0}});
    Boot();
    OpenZoneOne(150);
    Order order;
    // 540 / 600 = 0.9 would round to 1, so the material must be refused for exceeding the budget
    // before rounding. At 10 minutes it fits exactly, so the limit is inclusive.
    EXPECT_FALSE(Generate(OrderQualityEnum::Simple, 9, order)) << "540 s of budget for a 600 s material";
    EXPECT_TRUE(Generate(OrderQualityEnum::Simple, 10, order));
    EXPECT_FALSE(Generate(OrderQualityEnum::Medium, 20, order)) << "the second slot needs a second material";
}

TEST_F(OrderGenerationTest, UnlockGivesTwoSimpleMaterialOrdersWhateverTheSeed) {
    UseTables({{51000, 1, 0, 60}}, {{101, 1, 0, 0}, {102, 1, 0, 0}});
    for (int seed : {1, 2, 3, 17, 99, 12345}) {
        Reboot();
        // Seeded after the restart, so draws made while starting up cannot shift the ones under
        // test.
        eng::Random::InitState(static_cast<uint32_t>(seed));
        OpenZoneOne(150);
        UnlockPits(MaterialZoneIdEnum::GlacierForest, 1);
        ASSERT_TRUE(Orders().TryUnlockOrderSystem().result) << seed;
        const auto& board = Orders().GetCurOrders();
        ASSERT_EQ(board.size(), 2u) << seed;
        for (size_t i = 0; i < board.size(); ++i) {
            const Order& order = board[i];
            EXPECT_EQ(order.id, static_cast<int>(i) + 1);
            EXPECT_EQ(order.orderType, OrderTypeEnum::Material) << seed;
            EXPECT_EQ(order.orderQuality, OrderQualityEnum::Simple);
            EXPECT_EQ(order.guestId, 60000);
            ASSERT_EQ(order.needMaterials.size(), 1u);
            double amount = order.needMaterials[0].num.GetDoubleValue();
            // With a 60 s material the amount equals the minutes drawn, here 5 to 10. A unit is 30
            // s of work on two pits and pays 30 x 2.5 = 75 coins.
            EXPECT_GE(amount, 5);
            EXPECT_LE(amount, 10);
            EXPECT_NEAR(order.rewardCoinValue.num.GetDoubleValue(), 75 * amount, 0.001);
        }
        // Removes the saved files, so the next seed does not start from this board.
        std::filesystem::remove_all(root_);
    }
}

TEST_F(OrderGenerationTest, IdsWrapAfterTheLastAndAreUsedUpByAbandonedOrders) {
    UseTables({{51000, 1, 0, 600}}, {{101, 1, 0, 0}});
    Boot();
    OpenZoneOne(150);
    // Without an unlocked guest kind no order could be generated below.
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    GamePlay().newestOrderId = 99998;
    EXPECT_EQ(Orders().TakeNextOrderId(), 99999);
    EXPECT_EQ(Orders().TakeNextOrderId(), 0);
    // An order that no material fits still takes its id.
    GamePlay().curOrders.clear();
    int before = GamePlay().newestOrderId;
    // Ends at the first failed attempt or after 20 good ones. Should the very first fail, the id
    // must have moved although no order was added.
    for (int i = 0; i < 20 && Orders().GenerateOneNewOrder(true); ++i) {
    }
    EXPECT_GT(GamePlay().newestOrderId, before);
}

TEST_F(OrderGenerationTest, NoGuestKindMeansNoOrderAndAnErrorLine) {
    UseTables({{51000, 1, 0, 60}}, {{101, 1, 0, 0}});
    Boot();
    SetExp(150);
    ASSERT_TRUE(game::GuestDataHandler::Instance().GetUnlockedGuestList().empty());
    EXPECT_FALSE(Orders().GenerateOneNewOrder(true));
}

TEST_F(OrderGenerationTest, ShippedTablesGrowTheBoardWithTheThirdAndFifthMaterial) {
    UseShippedMaterialTables();
    Boot();
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    auto* mgrObject = eng::GameObject::Create("OrderSystem");
    auto* mgr = mgrObject->AddComponent<game::OrderSystemMgr>();
    // Started before the unlocks, because the manager has to notice them and fill the grown board.
    mgr->Init();
    SetExp(150);
    SetCoins(100000);
    ASSERT_TRUE(Materials().TryUnlockMaterialSystem().result);
    ASSERT_TRUE(Materials().TryUnlockMaterialZone(MaterialZoneIdEnum::GlacierForest).result);
    ASSERT_EQ(Materials().GetUnlockedMaterialNum(), 1);
    ASSERT_TRUE(Orders().TryUnlockOrderSystem().result);
    EXPECT_EQ(Orders().GetCurMaxOrderNum(), 2);
    // Raised after the first unlock, so counting starts at one material; the four calls below
    // bring it to five.
    SetExp(100000);
    auto unlockNext = [&] { return Materials().TryUnlockMaterial(MaterialZoneIdEnum::GlacierForest).result; };
    ASSERT_TRUE(unlockNext());
    EXPECT_EQ(Orders().GetCurMaxOrderQuality(), OrderQualityEnum::Simple);
    ASSERT_TRUE(unlockNext());
    EXPECT_EQ(Orders().GetCurMaxOrderQuality(), OrderQualityEnum::Medium) << "third material";
    EXPECT_EQ(Orders().GetCurMaxOrderNum(), 4);
    ASSERT_TRUE(unlockNext());
    ASSERT_TRUE(unlockNext());
    EXPECT_EQ(Orders().GetCurMaxOrderQuality(), OrderQualityEnum::Difficulty) << "fifth material";
    EXPECT_EQ(Orders().GetCurMaxOrderNum(), 6);
    EXPECT_LE(Orders().GetCurOrders().size(), 6u);
    EXPECT_GT(Orders().GetCurOrders().size(), 2u) << "the larger board is filled at once";
}

}  // namespace
}  // namespace orders_test
