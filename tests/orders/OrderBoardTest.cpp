/*
 * Follows an order board from unlock through deletion, replacement, claim and save, with the wall
 * clock moved by hand. SetUp opens the board and starts the manager, whose ticks mark supplied
 * orders claimable and replace deleted ones. Tests change the clock or the inventory, let frames
 * run for a tick, and read the result from the order handler or the saved files. Reboot keeps the
 * saved state but needs StartManager called again.
 */
#include <gtest/gtest.h>

#include "game/core/util/DateUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "tests/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

using game::MaterialZoneIdEnum;
using game::Order;
using game::OrderStateEnum;
using game::OrderTypeEnum;

// An open board of two Simple orders over one 60 s material in a zone of two pits, with the manager ticking.
class OrderBoardTest : public OrdersTest {
protected:
    void SetUp() override {
        OrdersTest::SetUp();
        UseTables({{51000, 1, 0, 60}}, {{101, 1, 0, 0}, {102, 1, 0, 0}});
        // Levels far apart, so a claim's experience shows as it is.
        tables_["guest_level_config"] =
            R"([{"guestId":60000,"guestLevel":1,"upToNextLevelNeedExp":1000,"profit":0.25,"attributeValue":0.5},)"
            R"({"guestId":60000,"guestLevel":2,"upToNextLevelNeedExp":2000,"profit":0.75,"attributeValue":1.5}])";
        Boot();
        OpenBoard();
    }
    void OpenBoard() {
        OpenZoneOne(150);
        UnlockPits(MaterialZoneIdEnum::GlacierForest, 1);
        // A failed ASSERT leaves just this helper, so no manager is started; being a fatal failure
        // inside SetUp, it also makes gtest skip the test body.
        ASSERT_TRUE(Orders().TryUnlockOrderSystem().result);
        StartManager();
    }
    void StartManager() {
        auto* go = eng::GameObject::Create("OrderSystem");
        go->AddComponent<game::OrderSystemMgr>()->Init();
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& order : Orders().GetCurOrders()) ids.push_back(order.id);
        return ids;
    }
    // The id must still be on the board, since the lookup result is dereferenced. A deleted order
    // qualifies until its replacement arrives.
    int StateOf(int id) { return static_cast<int>(Orders().GetOrderById(id)->orderState); }
    // The clock jumps first and frames follow, because the manager compares times on its
    // one-second tick; 1.1 s lets one tick fall after the jump.
    void Advance(int seconds) {
        now_ += seconds;
        RunSeconds(1.1f);
    }
    // Gives the materials of the order and lets the manager mark it claimable.
    void Supply(int orderId) {
        for (const auto& need : Orders().GetOrderById(orderId)->needMaterials) Items().GainItem(need);
        RunSeconds(1.1f);
    }
};

TEST_F(OrderBoardTest, DeletedOrderIsReplacedTwentyMinutesLaterOnTheFirstSecond) {
    ASSERT_TRUE(Orders().TryDeleteOrder(1).result);
    EXPECT_EQ(StateOf(1), static_cast<int>(OrderStateEnum::Delete));
    EXPECT_EQ(game::DateUtil::SecToFormatMinStr(static_cast<int>(Orders().GetTheLeastRestTimeWaitForGenerateNewOrder())),
              "20:00");
    // Deletion starts a wait of 1200 s. At 1199 s the deleted order still holds its place; one
    // second more makes it due, and it leaves as id 3 is appended.
    Advance(1199);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    Advance(1);
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3})) << "the replacement joins the end";
    EXPECT_NE(ParkFile().find("\"id\":3"), std::string::npos) << "saved";
}

TEST_F(OrderBoardTest, AfterThreeHoursClosedEveryDeletedOrderIsReplacedInTheFirstSecond) {
    ASSERT_TRUE(Orders().TryDeleteOrder(1).result);
    // The two waits end 60 s apart, but both are long over at the restart, so a single tick has to
    // replace both.
    now_ += 60;
    ASSERT_TRUE(Orders().TryDeleteOrder(2).result);
    now_ += 3 * 3600;
    Reboot();
    StartManager();
    RunSeconds(1.1f);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 4}));
}

TEST_F(OrderBoardTest, TheEleventhDeletionOfADayIsRefused) {
    for (int i = 0; i < 10; ++i) {
        // The front order is a live one in each round, because the 1200 s wait replaces the
        // deleted one at the end of the board. The ten waits add up to 12000 s and must fit within
        // one day for the daily count to stand.
        ASSERT_TRUE(Orders().TryDeleteOrder(Ids().front()).result) << i;
        Advance(1200);
    }
    auto refused = Orders().TryDeleteOrder(Ids().front());
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.msg, "今日删除订单次数已达上限");
}

TEST_F(OrderBoardTest, LeastRestTimeNeverFallsBelowZero) {
    // -1 means that no deleted order is waiting, as opposed to 0 for a replacement that is due.
    EXPECT_EQ(Orders().GetTheLeastRestTimeWaitForGenerateNewOrder(), -1);
    ASSERT_TRUE(Orders().TryDeleteOrder(1).result);
    now_ += 5000;  // no tick ran since
    // A wait of 1200 s less 5000 s gone leaves -3800 for the single order, while the board-wide
    // value stops at 0.
    EXPECT_LT(Orders().GetRestTimeWaitForGenerateNewOrderById(1), 0);
    EXPECT_EQ(Orders().GetTheLeastRestTimeWaitForGenerateNewOrder(), 0);
}

TEST_F(OrderBoardTest, MaterialClaimPaysOnceOrTwiceAndGivesTheGuestThirtyEitherWay) {
    for (bool doubled : {false, true}) {
        int id = Ids().front();
        Supply(id);
        ASSERT_EQ(StateOf(id), static_cast<int>(OrderStateEnum::Complete));
        // Reward and balance are read first, because the claimed order leaves the board and cannot
        // be looked up afterwards.
        const double reward = Orders().GetOrderById(id)->rewardCoinValue.num.GetDoubleValue();
        const double coins = Owned(game::BigNumItemData::COIN);
        const int expBefore = game::GuestDataHandler::Instance().GetGuestStorageModelById(60000)->guestExp;
        // -2 is neither an id nor the -1 for no replacement, so an output left unwritten would
        // show.
        int newId = -2;
        ASSERT_TRUE(Orders().TryRewardMaterialOrder(id, doubled, newId).result);
        EXPECT_NEAR(Owned(game::BigNumItemData::COIN) - coins, doubled ? 2 * reward : reward, 0.001);
        EXPECT_GT(newId, 0);
        EXPECT_EQ(Ids().back(), newId);
        EXPECT_EQ(Owned(51000), 0) << "the materials are spent";
        EXPECT_EQ(game::GuestDataHandler::Instance().GetGuestStorageModelById(60000)->guestExp, expBefore + 30)
            << doubled;
    }
    EXPECT_EQ(Orders().GetOrderFinishedTimes(), 2);
    EXPECT_TRUE(Orders().HaveCourier());
}

TEST_F(OrderBoardTest, AdOrderPaysThirtyMinutesOfIncome) {
    Order ad;
    ad.id = 77;
    ad.orderType = OrderTypeEnum::Ad;
    ad.guestId = 60000;
    // Put straight on the board, past the generator; id 77 cannot clash with ids 1 and 2.
    // UpdateAdOrdersProfit fills in the reward, so it has to run before the claim.
    GamePlay().curOrders.push_back(ad);
    Orders().UpdateAdOrdersProfit();
    const double coins = Owned(game::BigNumItemData::COIN);
    int newId = -2;
    ASSERT_TRUE(Orders().TryRewardAdOrder(77, newId).result);
    EXPECT_NEAR(Owned(game::BigNumItemData::COIN) - coins, 3000, 0.001);
    EXPECT_EQ(Orders().GetOrderSystemAdOrderWatchedTimesToday(), 1);
}

TEST_F(OrderBoardTest, AClaimWhoseReplacementCannotBeMadeStillSucceedsAndIsSaved) {
    // With no guest kind left to order, no replacement can be generated.
    int id = Ids().front();
    Supply(id);
    // Locked after Supply, so the claim itself is valid and just the replacement fails.
    game::GuestDataHandler::Instance().GetGuestStorageModelById(60000)->isUnlock = false;
    int newId = 5;
    auto claimed = Orders().TryRewardMaterialOrder(id, false, newId);
    EXPECT_TRUE(claimed.result);
    EXPECT_EQ(newId, -1);
    EXPECT_EQ(Ids(), std::vector<int>{2});
    EXPECT_NE(ParkFile().find("\"orderFinishedTimes\":1"), std::string::npos);

    Order ad;
    ad.id = 50;
    ad.orderType = OrderTypeEnum::Ad;
    GamePlay().curOrders.push_back(ad);
    claimed = Orders().TryRewardAdOrder(50, newId);
    EXPECT_TRUE(claimed.result);
    EXPECT_EQ(newId, -1);
    EXPECT_NE(ParkFile().find("\"orderFinishedTimes\":2"), std::string::npos);
}

TEST_F(OrderBoardTest, TheDailyRegenerationFlagReachesTheFileWithItsSave) {
    EXPECT_TRUE(Orders().IsOrderSystemUpdateToday());
    EXPECT_NE(DailyFile().find(game::EveryDayStorageKey::isOrderSystemUpdateToday), std::string::npos);
    // A second start the same day keeps the board.
    std::vector<int> before = Ids();
    // The flag has to come back from the saved daily data; if it were lost, this start would
    // regenerate the orders under new ids.
    Reboot();
    StartManager();
    EXPECT_EQ(Ids(), before);
}

TEST_F(OrderBoardTest, OrdersFollowTheOwnedMaterialsAndTheDotFollowsThem) {
    std::vector<int> dots;
    game::EventMgr::Instance().RedPointShowEvent.AddListener(
        game::RedPointEvent::Listener::Static("show", [&](game::RedPointPos p) { dots.push_back(static_cast<int>(p)); }));
    int id = Ids().front();
    Supply(id);
    EXPECT_EQ(StateOf(id), static_cast<int>(OrderStateEnum::Complete));
    EXPECT_FALSE(dots.empty());
    EXPECT_EQ(dots.back(), 200);
    // Running short of one needed material is enough to undo the claimable state at the next tick.
    Items().SpendItem(Orders().GetOrderById(id)->needMaterials.front());
    RunSeconds(1.1f);
    EXPECT_EQ(StateOf(id), static_cast<int>(OrderStateEnum::UnComplete));
}

}  // namespace
}  // namespace orders_test
