/*
 * Checks how owned items are gained, spent, queried and used, and which of these steps reach the
 * item file. Set-up starts the game and makes a full save first, so the tests have a file to
 * compare with. Gains and spends change the amounts in memory and raise the event of the item
 * concerned, which the fixture's listeners record. Only a spend given as a list also writes the
 * file.
 */
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/core/localisation/ToastText.h"
#include "game/state/records/StoragePathConfig.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;

class InventoryTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        Start();
        MainDataHandler::SaveLocalData();
        // The listeners are added after the start and the save, so the counts hold just what the
        // test itself causes.
        auto& bus = EventMgr::Instance();
        bus.coinChange.AddListener(eng::Delegate<>::Static("coin", [this] { ++coinEvents; }));
        bus.expChange.AddListener(eng::Delegate<>::Static("exp", [this] { ++expEvents; }));
        bus.getFunctionCard.AddListener(eng::Delegate<int>::Static("card", [this](int id) { cards.push_back(id); }));
    }
    ItemDataHandler& Items() { return ItemDataHandler::Instance(); }
    std::string ItemFile() { return ReadBytes(StoragePathConfig::ITEM_DATA_SAVE_PATH); }

    int coinEvents = 0;
    int expEvents = 0;
    std::vector<int> cards;
};

TEST_F(InventoryTest, GainsAddWhateverTheirSizeAndRaiseTheItemsEvent) {
    int entries = static_cast<int>(Items().storage.ownItems.size());
    Items().GainItem(BigNumItemData::COIN, 5);
    Items().GainItem(BigNumItemData::COIN, BigNumber(100000000.0));
    Items().GainItem(BigNumItemData::COIN, BigNumber(250000000.0));
    EXPECT_TRUE(Items().GetOwnCoin() == BigNumber(350000005.0));
    EXPECT_EQ(coinEvents, 3);

    // A query of an item never owned adds a zero entry with the next uuid.
    EXPECT_TRUE(Items().GetItemNum(51000) == 0);
    EXPECT_EQ(Items().storage.ownItems.back().itemId, 51000);
    // Uuids run from 1 without gaps here, so the next one is the number of entries plus one.
    EXPECT_EQ(Items().storage.ownItems.back().uuid, entries + 1);

    Items().GainItem(52300, 2);
    Items().GainItem(52311, 2);
    EXPECT_TRUE(Items().SpendItem(BigNumItemData(52300, 1)));
    // Card 52300 is told twice, once for the gain and once for the spend; the gain of 52311 raises
    // no card event.
    EXPECT_EQ(cards, (std::vector<int>{52300, 52300}));
    Items().GainItem(BigNumItemData::EXP, 1);
    EXPECT_EQ(expEvents, 1);
}

TEST_F(InventoryTest, SpendsCheckTheSumPerItemAndOnlyTheListSpendSaves) {
    Items().GainItem(BigNumItemData::COIN, 100);
    std::string before = ItemFile();

    // One item named twice: 120 is not owned, so nothing is taken.
    DataHandlerCallResult twice =
        Items().SpendItem(std::vector{BigNumItemData::GetCoin(60), BigNumItemData::GetCoin(60)});
    EXPECT_FALSE(twice.result);
    EXPECT_TRUE(twice.IsResNotEnough());
    EXPECT_EQ(twice.msg, "text of ShowToast_ResourceNotEnough");
    EXPECT_TRUE(Items().GetOwnCoin() == 100);
    EXPECT_FALSE(Items().CheckIsItemsEnough({BigNumItemData::GetCoin(60), BigNumItemData::GetCoin(60)}));
    EXPECT_TRUE(Items().CheckIsItemsEnough({}));

    EXPECT_FALSE(Items().SpendItem(BigNumItemData::GetCoin(101)));
    EXPECT_TRUE(Items().SpendItem(BigNumItemData::GetCoin(30)));
    EXPECT_EQ(ItemFile(), before);  // a single spend leaves the write to the next full save

    DataHandlerCallResult spent =
        Items().SpendItem(std::vector{BigNumItemData::GetCoin(40), BigNumItemData::GetCoin(20)});
    EXPECT_TRUE(spent.result);
    EXPECT_EQ(spent.msg, "text of showToast_Success");
    EXPECT_TRUE(Items().GetOwnCoin() == 10);
    // One gain, one single spend and two entries in the list spend make 1 + 1 + 2 = 4; the refused
    // spends raise nothing.
    EXPECT_EQ(coinEvents, 4);
    EXPECT_NE(ItemFile().find("\"itemId\":50000,\"num\":{\"value\":10.0}"), std::string::npos);
}

TEST_F(InventoryTest, ExperienceAndCoinQueriesCompareWithTheOwnedAmount) {
    // The starting experience is read rather than assumed. The comparison includes equality: owned
    // + 54 is enough, one more is not.
    int owned = Items().GetExpNum().GetIntValue();
    Items().GainItem(BigNumItemData::EXP, 54);
    EXPECT_TRUE(Items().IsExpEnough(owned + 54));
    EXPECT_FALSE(Items().CheckIsExpEnough(owned + 55));
    EXPECT_FALSE(Items().IsCoinEnough(1));
    EXPECT_TRUE(Items().IsCoinEnough(0));
}

TEST_F(InventoryTest, UsingAnItemWithoutItsHandlerOrTableRowIsRefused) {
    Items().GainItem(52300, 3);
    UseItemResult unknown = Items().UseItem(BigNumItemData(59999, 1));
    EXPECT_FALSE(unknown.result);
    EXPECT_EQ(unknown.msg, "使用物品失败: 物品不存在");
    EXPECT_FALSE(Items().UseItem(BigNumItemData(52300, 1)).result);
    // A refused use takes nothing, so all three cards are still there.
    EXPECT_TRUE(Items().GetItemNum(52300) == 3);
}

}  // namespace
