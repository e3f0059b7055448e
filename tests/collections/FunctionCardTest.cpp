/*
 * Drives the function cards through the item store: cards are granted with GainItem, spent with
 * UseItem, and the outcome is read from the coins, the owned amount, the recorded guest bursts and
 * the card use condition. That condition goes from NeverHave to HaveButNotUsed at the first gain
 * and to Used at the first successful use, and a later gain must not take it back. Start comes
 * before the services are used, and the reads after Restart show what had been saved.
 */
#include <string>
#include <vector>

#include "tests/collections/CollectionsTestSupport.h"

namespace collections_test {
namespace {

using game::BigNumber;
using game::BigNumItemData;
using game::FunctionCardUseConditionEnum;

TEST_F(CollectionsTest, ACoinCardPaysItsMinutesForTheOneCardTakenAndIsSavedAtOnce) {
    Start();
    Items().GainItem(52001, BigNumber(3));
    const double coins = Coins();
    const double income = Income();
    // Asking for all three still takes and pays for one.
    game::UseItemResult used = Items().UseItem(BigNumItemData(52001, BigNumber(3)));
    ASSERT_TRUE(used.result) << used.msg;
    // One card pays 30 * income. Paying for the three asked for would give 90 * income and leave
    // none owned.
    EXPECT_NEAR(Coins() - coins, 30 * income, 1e-3);
    EXPECT_EQ(Owned(52001), 2);
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::Used);
    Restart();
    EXPECT_EQ(Owned(52001), 2) << "the card was taken before the save";
    EXPECT_NEAR(Coins() - coins, 30 * income, 1e-3);
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::Used);
}

TEST_F(CollectionsTest, AGuestCardAsksTheSpawnerForItsGuests) {
    Start();
    Items().GainItem(52003, BigNumber(1));
    ASSERT_TRUE(Items().UseItem(BigNumItemData(52003, BigNumber(1))).result);
    EXPECT_EQ(burst_->bursts, std::vector<int>{20});
    EXPECT_EQ(Owned(52003), 0);
}

// The hunt card (8) and a card re-typed to a kind without an effect are refused; nothing is spent, the state kept.
TEST_F(CollectionsTest, CardsWithoutAnEffectAreRefusedAndKept) {
    nlohmann::json cards = Read(tables_ / "function_card_config.json");
    for (auto& row : cards)
        if (row["itemId"] == 52002) row["typeId"] = 4;
    // Order matters: the table is rewritten first, then UseTables, then Start, so 52002 already
    // has type 4 when it is gained.
    Write(tables_ / "function_card_config.json", cards);
    UseTables();
    Start();
    for (int id : {52800, 52002}) {
        Items().GainItem(id, BigNumber(2));
        game::UseItemResult used = Items().UseItem(BigNumItemData(id, BigNumber(1)));
        EXPECT_FALSE(used.result) << id;
        EXPECT_EQ(Owned(id), 2) << id;
        EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::HaveButNotUsed) << id;
    }
    EXPECT_TRUE(burst_->bursts.empty());
}

TEST_F(CollectionsTest, RefusedCardUsesNameTheirCause) {
    Start();
    struct Case {
        int id;
        const char* msg;
    } cases[] = {{53101, "ID输入有误"}, {52001, "该物品已用完"}};
    // These calls go straight to the card service, so the messages are its own: 53101 is a
    // sculpture, not a card, and 52001 is a card of which none is owned.
    for (const auto& c : cases)
        EXPECT_EQ(Cards().TryUseFunctionCard(BigNumItemData(c.id, BigNumber(1))).msg, c.msg) << c.id;
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::NeverHave);
}

TEST_F(CollectionsTest, TheFirstCardGainedIsRememberedAndSaved) {
    Start();
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::NeverHave);
    Items().GainItem(52002, BigNumber(1));
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::HaveButNotUsed);
    Restart();
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::HaveButNotUsed);
    Items().GainItem(52001, BigNumber(1));
    ASSERT_TRUE(Items().UseItem(BigNumItemData(52001, BigNumber(1))).result);
    // In a fresh state this same gain would give HaveButNotUsed; after a use it must leave Used
    // alone.
    Items().GainItem(52002, BigNumber(1));
    EXPECT_EQ(Cards().GetFunctionCardUseCondition(), FunctionCardUseConditionEnum::Used) << "never back";
}

TEST_F(CollectionsTest, TheCardListHoldsTheOwnedCardsInTableOrder) {
    Start();
    // Gained in the reverse of the expected order, so a list in order of gaining would fail.
    Items().GainItem(52800, BigNumber(4));
    Items().GainItem(52001, BigNumber(1));
    std::vector<int> owned;
    for (const auto& dto : Cards().GetAllFunctionCardDTOs(true)) owned.push_back(dto.bigNumItemData.itemId);
    EXPECT_EQ(owned, (std::vector<int>{52001, 52800}));
    // With false the list also holds the cards that are not owned.
    EXPECT_EQ(Cards().GetAllFunctionCardDTOs(false).size(), 4u);
    ASSERT_TRUE(Cards().GetFunctionCardDTOById(52800));
    EXPECT_EQ(Cards().GetFunctionCardDTOById(52800)->bigNumItemData.num, BigNumber(4));
}

}  // namespace
}  // namespace collections_test
