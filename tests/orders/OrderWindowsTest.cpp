/*
 * Drives the order windows as a player would: it opens the board, taps buttons, lets frames pass
 * and checks what is shown, paid and recorded. SetUp opens the gathering zone first, has the board
 * unlocked through an experience event, and supplies the first order so that it can be claimed.
 * From there the tests go through selection, deletion, claim and the way to a missing material's
 * site. A window pointer is fetched anew after a close, and the wall clock moves where a test adds
 * to it, not with the frames.
 */
#include <gtest/gtest.h>

#include "game/features/orders/OrderSystemMgr.h"
#include "game/features/orders/orders/GuestUpgradeWindow.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/features/orders/orders/Postman.h"
#include "tests/orders/BootedOrdersTest.h"

namespace orders_test {
namespace {

using game::GuestUpgradeWindow;
using game::MaterialZoneIdEnum;
using game::OrderStateEnum;
using game::OrderSystemWindow;

constexpr auto kForest = MaterialZoneIdEnum::GlacierForest;

// The shipped tables with three materials of zone 1 open: a board of four material orders, the first one
// supplied so that it is claimable.
class OrderWindowsTest : public BootedOrdersTest {
protected:
    void SetUp() override {
        BootedOrdersTest::SetUp();
        OpenZoneOne(200);
        SetCoins(100000);
        // The gathering manager unlocks every material the experience allows with the zone.
        ASSERT_EQ(Materials().GetUnlockedMaterialNum(), 3);
        ASSERT_EQ(Orders().GetCurMaxOrderNum(), 4);
        // The order manager unlocks the board at the next experience change.
        game::EventMgr::Instance().expChange.Invoke();
        ASSERT_TRUE(Orders().IsUnlockOrderSystem());
        ASSERT_EQ(Orders().GetCurOrders().size(), 4u);
        // Kept as an id and not a pointer, because claims and replacements change the list of
        // orders.
        first = Orders().GetCurOrders().front().id;
        for (const auto& need : Orders().GetOrderById(first)->needMaterials) Items().GainItem(need);
        // Works out the claimable state at once, without waiting for a tick of the manager.
        Orders().UpdateOrdersStateByIsMaterialEnough();
    }
    OrderSystemWindow* OpenBoard() {
        return Open<OrderSystemWindow>("OrderSystemWindow", [](OrderSystemWindow& w) { w.Init(); });
    }
    // Null stands for no object and also for several, so a non-null result proves there is exactly
    // one.
    template <class T>
    static T* Only() {
        auto all = eng::GameObject::FindObjectsOfType<T>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    // activeInHierarchy takes the parents into account, so a button under a hidden panel counts as
    // not shown; so does a null pointer.
    static bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }
    double Coins() { return Items().GetOwnCoin().GetDoubleValue(); }

    int first = 0;
};

TEST_F(OrderWindowsTest, TheBoardOpensOnTheClaimableOrderAndKeepsItsTilesWhereTheyWere) {
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        OrderSystemWindow* window = OpenBoard();
        ASSERT_NE(window, nullptr);
        auto tiles = window->itemMgr->GetOrderItems();
        ASSERT_EQ(tiles.size(), 4u);
        EXPECT_EQ(window->itemMgr->n_ItemID, first);
        EXPECT_TRUE(Shown(window->particularsMgr->gainBtn.Get()));
        EXPECT_FALSE(Shown(window->particularsMgr->goBtn.Get()));
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                auto a = tiles[i]->transform().localPosition(), b = tiles[j]->transform().localPosition();
                // Two tiles are clear of each other when they lie 150 apart on at least one axis:
                // an offset of (150, 0) passes, (100, 100) does not. The 1e-3 allows for float
                // rounding.
                EXPECT_TRUE(std::abs(a.x - b.x) >= 150 - 1e-3 || std::abs(a.y - b.y) >= 150 - 1e-3) << i << "," << j;
            }
        std::vector<game::OrderCenterPoint> saved;
        // Copied before the close, to compare with the reopened board. The positions belong to the
        // orders, so they must come back exactly and not be drawn again.
        for (const auto& order : Orders().GetCurOrders()) saved.push_back(order.centerPoint);
        Screenshot(std::string("orders_") + (lang == game::LanguageEnum::cn ? "cn" : "en"));
        Tap(*window->exitBtn);
        RunFrames(30);
        window = OpenBoard();
        for (size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(Orders().GetCurOrders()[i].centerPoint.x, saved[i].x);
            EXPECT_EQ(Orders().GetCurOrders()[i].centerPoint.y, saved[i].y);
        }
        window->OnExitWindow(true);
        RunFrames(30);
    }
}

TEST_F(OrderWindowsTest, DeletingEveryOrderShowsTheWaitingLookWithItsCountdown) {
    OrderSystemWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Shown(window->particularsMgr->orderDeleteBtn.Get())) << i;
        // The same button deletes a different order in each round, because the selection passes on
        // to one that is left.
        Tap(*window->particularsMgr->orderDeleteBtn);
    }
    RunFrames(5);
    EXPECT_TRUE(window->itemMgr->GetOrderItems().empty());
    EXPECT_TRUE(Shown(window->particularsMgr->waitAddOrderObj.Get()));
    EXPECT_EQ(window->particularsMgr->waitOrterTimeTxt->text, "20:00");
    EXPECT_EQ(window->particularsMgr->addOrderBtnBottleTxt->text,
              game::StrUtil::ReplacePlaceHolder(Text("UI_OrderWindow_GetOrdersDirectly"), "4"));
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        // The text is put together from a localized template, so it is built again after the
        // language change.
        window->particularsMgr->AddOrderBtnBottleTxt();
        Screenshot(std::string("orders_waiting_") + (lang == game::LanguageEnum::cn ? "cn" : "en"));
    }
    // Reopened a second before the replacements: the countdown reads 00:01, then 00:00, and with the wall clock
    // going on the manager's replacements come onto the board.
    window->OnExitWindow(true);
    RunFrames(30);
    // The frames run so far have not moved this clock, so 1200 - 1199 leaves exactly 1 s when the
    // board opens.
    now += 1199;
    window = OpenBoard();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->particularsMgr->waitOrterTimeTxt->text, "00:01");
    // Clock and frames advance together: the clock makes the replacements due, the frames let the
    // manager act on them. The limit of four rounds makes a board that stays empty fail instead of
    // hang.
    for (int second = 0; second < 4 && window->itemMgr->GetOrderItems().empty(); ++second) {
        now += 1;
        RunFrames(46);
    }
    EXPECT_EQ(window->itemMgr->GetOrderItems().size(), 4u);
    EXPECT_FALSE(Shown(window->particularsMgr->waitAddOrderObj.Get()));
}

TEST_F(OrderWindowsTest, AClaimPaysOnceWhateverTheTapsAndTheClosingBoardSendsOneCourier) {
    const double reward = Orders().GetOrderById(first)->rewardCoinValue.num.GetDoubleValue();
    OrderSystemWindow* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    Tap(*board->particularsMgr->gainBtn);
    RunFrames(40);
    EXPECT_EQ(Only<OrderSystemWindow>(), nullptr) << "the board closes for the claim";
    GuestUpgradeWindow* claim = Only<GuestUpgradeWindow>();
    ASSERT_NE(claim, nullptr);
    RunFrames(70);  // the experience preview
    // This is a preview of what the claim will bring; the coins are not paid until the tap on the
    // claim window's own button.
    EXPECT_EQ(claim->expTxt->text, "Level Up");
    EXPECT_EQ(claim->levelTxt->text, "LV.2");
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        claim->attributeNameTxt->SetText(Text("guest_attr_label_60000") + ":");
        Screenshot(std::string("claim_levelup_") + (lang == game::LanguageEnum::cn ? "cn" : "en"));
    }
    RunFrames(30);
    EXPECT_EQ(claim->addExpPlanTxt->text, "+20%") << "counted to the new level's bonus";
    const double before = Coins();
    Tap(*claim->gainBtn);
    // The second tap must have no effect: no second payment and no error message.
    Tap(*claim->gainBtn);
    EXPECT_NEAR(Coins() - before, reward, 0.01);
    EXPECT_TRUE(Toasts().empty()) << "no failure toast from a second tap";
    EXPECT_EQ(Orders().GetOrderFinishedTimes(), 1);
    // The reopening is awaited by condition, not by a frame count; if it does not come in time,
    // the ASSERT below reports it.
    RunUntil([] { return eng::GameObject::FindObjectsOfType<OrderSystemWindow>().size() == 1; }, 2);
    board = Only<OrderSystemWindow>();
    ASSERT_NE(board, nullptr) << "the board opens again";
    RunFrames(30);
    EXPECT_EQ(board->itemMgr->GetOrderItems().size(), 4u) << "the replacement is on it";
    // The claim leaves a courier pending while the board is open. Closing the board uses it up:
    // the camera is sent off, the pending mark is cleared, and one postman is there a few frames
    // later with the door open.
    ASSERT_TRUE(Orders().HaveCourier());
    Tap(*board->exitBtn);
    RunFrames(10);
    EXPECT_TRUE(services->Has("FocusByPos 0"));
    EXPECT_FALSE(Orders().HaveCourier());
    RunFrames(5);
    EXPECT_EQ(eng::GameObject::FindObjectsOfType<game::Postman>().size(), 1u);
    EXPECT_TRUE(game::OrderSystemZone::instance->openDoorObj->activeSelf());
}

TEST_F(OrderWindowsTest, AKeptSelectionThatIsGoneFallsBackToTheDefaultOne) {
    OrderSystemWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    // No order here has the id 12345, so the kept selection cannot be restored and the choice made
    // on opening applies.
    window->ExistOrNotExistOrder(12345);
    EXPECT_EQ(window->itemMgr->n_ItemID, first) << "the claimable order";
    EXPECT_TRUE(Shown(window->particularsMgr->orderManObj.Get()));
}

TEST_F(OrderWindowsTest, AMissingMaterialLeadsToTheSiteOfTheSmallestShortfall) {
    // The board's orders are drawn at random and the first one's materials may cover another as well: one unit of
    // the second order's first material is taken away, so that order lacks it.
    const game::Order second = Orders().GetCurOrders()[1];
    ASSERT_FALSE(second.needMaterials.empty());
    const auto& need = second.needMaterials.front();
    // The count is set, not reduced, so the shortfall is exactly one unit whatever was owned
    // before. No material can be short by less than that, which makes this one the closest.
    Items().GetOwnItemByItemId(need.itemId).num = need.num - game::BigNumber(1);
    Orders().UpdateOrdersStateByIsMaterialEnough();
    ASSERT_EQ(Orders().GetClosestMaterialIdOfOrderNeed(second.id), need.itemId);
    OrderSystemWindow* window = OpenBoard();
    ASSERT_NE(window, nullptr);
    game::OrderSystemItem* other = nullptr;
    // Looked up by id, so the test does not depend on the order of the tiles.
    for (auto* tile : window->itemMgr->GetOrderItems())
        if (tile->data.id == second.id) other = tile;
    ASSERT_NE(other, nullptr);
    Tap(*other->tickBtn);
    EXPECT_EQ(window->itemMgr->n_ItemID, other->data.id);
    ASSERT_TRUE(Shown(window->particularsMgr->goBtn.Get()));
    Tap(*window->particularsMgr->goBtn);
    // Gives the board time to close and the gathering window time to open before both are checked.
    RunFrames(40);
    EXPECT_TRUE(services->Has("Analytics OrderMaterialNotEnoughGoToGatherMaterial"));
    EXPECT_TRUE(services->Has("FocusForMaterialGatherEntrance 0"));
    EXPECT_EQ(Only<OrderSystemWindow>(), nullptr);
    EXPECT_NE(Only<game::GatherMaterialWindow>(), nullptr);
}

}  // namespace
}  // namespace orders_test
