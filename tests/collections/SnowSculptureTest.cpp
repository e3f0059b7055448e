/*
 * Checks how spent sculpture items turn into an unlock, levels, experience and coins, and how the
 * sculptures shown on the pedestals feed the income and the visit prices. Items are mostly spent
 * through the item store, and the outcome is read from the stored entry, the coins, the owned
 * amount and the getSnowSculpture event. Tests that need other level rows rewrite the table and
 * call UseTables before Start. A refused use has to leave the stored entry as it was.
 */
#include <string>
#include <vector>

#include "game/core/events/EventMgr.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/state/rules/DeviceRules.h"
#include "tests/collections/CollectionsTestSupport.h"

namespace collections_test {
namespace {

using game::BigNumber;
using game::BigNumItemData;

// Shipped levels: the experience needed at level L is L; a surplus item of 53101 pays 500, of 53109 2,500.
TEST_F(CollectionsTest, SculptureItemsUnlockLevelUpAndPayTheSurplus) {
    // The first item of a locked sculpture only unlocks it at level 1 with exp 0; the rest count
    // as experience. Five items: one unlocks, 1 reaches level 2, 2 reach level 3, and 1 stays as
    // exp. Fifty items: one unlocks, 1 + 2 + ... + 9 = 45 reach level 10, and the surplus of 4
    // pays 4 x 500 = 2000.
    struct Case {
        const char* name;
        int id;
        bool unlocked;
        int level, exp, items;
        // In the last row exp 9 is already above the 2 needed at level 2. The level goes up
        // without using an item, the excess of 7 is dropped, and the one item becomes exp 1 at
        // level 3.
        int wantLevel, wantExp;
        double wantCoins;
    } cases[] = {
        {"one item of a locked one", 53102, false, 1, 0, 1, 1, 0, 0},
        {"five of a locked one", 53103, false, 1, 0, 5, 3, 1, 0},
        {"level 5 exp 3 and four more", 53104, true, 5, 3, 4, 6, 2, 0},
        {"fifty of a locked one", 53101, false, 1, 0, 50, 10, 0, 2000},
        {"three at the top level", 53109, true, 10, 0, 3, 10, 0, 7500},
        {"an exp above the need never takes items back", 53105, true, 2, 9, 1, 3, 1, 0},
    };
    Start();
    for (const auto& c : cases) {
        // The starting state is set directly on the stored entry. The rows use different ids, so
        // no round builds on the result of an earlier one.
        auto* entry = Sculptures().GetSnowSculptureStorageModelById(c.id);
        entry->isUnlocked = c.unlocked;
        entry->level = c.level;
        entry->exp = c.exp;
        const double before = Coins();
        std::vector<int> events;
        game::EventMgr::Instance().getSnowSculpture.AddListener(
            eng::Delegate<int>::Static("record", [&](int id) { events.push_back(id); }));
        Items().GainItem(c.id, BigNumber(c.items));
        BigNumItemData asked(c.id, BigNumber(c.items));
        game::UseItemResult used = Items().UseItem(asked);
        // The listener writes to this round's vector, so it has to go before the round ends, and
        // before the ASSERT below can leave the test. The delegate passed here shares only the
        // name "record" with the one added; the name is what has to match.
        game::EventMgr::Instance().getSnowSculpture.RemoveListener(eng::Delegate<int>::Static("record", [](int) {}));
        ASSERT_TRUE(used.result) << c.name << ": " << used.msg;
        EXPECT_EQ(asked.num, BigNumber(c.items)) << c.name << ": the caller's item is untouched";
        EXPECT_TRUE(Entry(c.id).isUnlocked) << c.name;
        // The new mark comes from the unlock alone; a sculpture that was already unlocked gains
        // levels without it.
        EXPECT_EQ(Entry(c.id).isNew, !c.unlocked) << c.name;
        EXPECT_EQ(Entry(c.id).level, c.wantLevel) << c.name;
        EXPECT_EQ(Entry(c.id).exp, c.wantExp) << c.name;
        EXPECT_DOUBLE_EQ(Coins() - before, c.wantCoins) << c.name;
        EXPECT_EQ(events, std::vector<int>{c.id}) << c.name;
        EXPECT_EQ(Owned(c.id), 0) << c.name << ": the whole amount is spent";
        if (c.wantCoins > 0) {
            ASSERT_TRUE(used.getItemAfterResolve && used.getItemAfterResolve->size() == 1) << c.name;
            EXPECT_EQ(used.getItemAfterResolve->front().itemId, BigNumItemData::COIN);
            EXPECT_DOUBLE_EQ(used.getItemAfterResolve->front().num.GetDoubleValue(), c.wantCoins) << c.name;
        } else {
            // Without a surplus the list may be absent or empty; both count as nothing paid.
            EXPECT_FALSE(used.getItemAfterResolve && !used.getItemAfterResolve->empty()) << c.name;
        }
    }
}

TEST_F(CollectionsTest, RefusedSculptureUsesChangeNothing) {
    Start();
    std::optional<std::vector<BigNumItemData>> got;
    // The amount is checked before the unlock, so zero items must not open a locked sculpture.
    auto none = Sculptures().TryUseSnowSculpture(BigNumItemData(53101, BigNumber(0)), got);
    EXPECT_FALSE(none.result);
    EXPECT_EQ(none.msg, "所给物品数量不足");
    EXPECT_FALSE(Entry(53101).isUnlocked);
    auto unknown = Sculptures().TryUseSnowSculpture(BigNumItemData(59999, BigNumber(1)), got);
    EXPECT_EQ(unknown.msg, "获取雪雕本地存储失败");
}

// A table whose level 3 row of 53104 is missing: the use fails, the sculpture stays locked at level 1, nothing is
// spent and no event is raised.
TEST_F(CollectionsTest, AMissingLevelRowKeepsTheSculptureAndTheItems) {
    nlohmann::json levels = Read(tables_ / "snow_sculpture_level_config.json");
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& row : levels)
        if (!(row["id"] == 53104 && row["level"] == 3)) kept.push_back(row);
    Write(tables_ / "snow_sculpture_level_config.json", kept);
    UseTables();
    Start();
    int events = 0;
    game::EventMgr::Instance().getSnowSculpture.AddListener(
        eng::Delegate<int>::Static("count", [&](int) { ++events; }));
    // Of six items one would unlock, 1 would reach level 2 and 2 would reach level 3, where the
    // row is missing with 2 items still left. The failure thus comes midway, and nothing worked
    // out up to then may reach the entry or the item count.
    game::UseItemResult used = UseSculpture(53104, 6);
    EXPECT_FALSE(used.result);
    EXPECT_EQ(used.msg, "获取雪雕等级配置失败");
    EXPECT_FALSE(Entry(53104).isUnlocked);
    EXPECT_FALSE(Entry(53104).isNew);
    EXPECT_EQ(Entry(53104).level, 1);
    EXPECT_EQ(Entry(53104).exp, 0);
    EXPECT_EQ(Owned(53104), 6);
    EXPECT_EQ(events, 0);
}

// Needs 3 at level 1 and 2 at level 2: the first of five items unlocks, three reach level 2, the fifth is exp 1.
TEST_F(CollectionsTest, FiveItemsOfASculptureNeedingThreeThenTwo) {
    nlohmann::json levels = Read(tables_ / "snow_sculpture_level_config.json");
    for (auto& row : levels)
        if (row["id"] == 53102 && row["level"] == 1) row["upToNextLevelNeedExp"] = 3;
    Write(tables_ / "snow_sculpture_level_config.json", levels);
    UseTables();
    Start();
    ASSERT_TRUE(UseSculpture(53102, 5).result);
    EXPECT_EQ(Entry(53102).level, 2);
    EXPECT_EQ(Entry(53102).exp, 1);
}

TEST_F(CollectionsTest, TheFiveMostProfitableAreShownByRarityAndThePedestalsCountThem) {
    Start();
    EXPECT_EQ(Sculptures().GetShowOutSnowSculptureIdList(), std::vector<int>{});
    EXPECT_EQ(Sculptures().GetCurShowSnowSculptureNum(), 0);
    EXPECT_EQ(Sculptures().GetCurShowSnowSculptureProfit(), 0);
    for (int id = 53101; id <= 53107; ++id) Unlock(id);
    UnlockPedestals(3);
    // Seven are unlocked but the list stops at five, leaving out 53101 and 53102.
    EXPECT_EQ(Sculptures().GetShowOutSnowSculptureIdList(), (std::vector<int>{53107, 53105, 53106, 53103, 53104}));
    // Number and profit follow the unlocked pedestals, not the length of the list: three pedestals
    // show the first three entries.
    EXPECT_EQ(Sculptures().GetCurShowSnowSculptureNum(), 3);
    EXPECT_FLOAT_EQ(Sculptures().GetCurShowSnowSculptureProfit(), 100);
    // Pedestals take the list in order, so 34142 has the third entry, 53106. The fourth entry
    // would belong to 34143, which is still locked.
    EXPECT_EQ(Sculptures().GetSnowSculptureIdOnBase(34142), 53106);
    EXPECT_EQ(Sculptures().GetSnowSculptureIdOnBase(34143), std::nullopt) << "a locked pedestal shows none";
    // Every sculpture counts in the total profit, the three locked ones at their level 1.
    float total = 0;
    // The total depends neither on the pedestals nor on the limit of five, so all ten ids are
    // summed from the table.
    for (int id = 53101; id <= 53110; ++id)
        total += game::SnowSculptureConfigMgr::Instance().GetSnowSculptureLevelConfigByIdAndLevel(id, 1)->profit;
    EXPECT_FLOAT_EQ(Sculptures().GetSnowSculptureTotalProfit(), total);
}

// Two pedestals selling at 5: the sculpture term of the income is 5 without sculptures and (10 + 80) / 2 x 1.5 with
// 53109, 53105 and 53101; a visit of the first pedestal costs 5 + 50, of the second 5 + 30.
TEST_F(CollectionsTest, TheIncomeAndTheVisitPricesFollowTheShownSculptures) {
    Start();
    const double none = Income();
    UnlockPedestals(2);
    const double bare = Income();
    ASSERT_GT(bare, none);
    for (int id : {53109, 53105, 53101}) Unlock(id);
    // Subtracting the income without pedestals leaves only the sculpture term. It is 10 / 2 = 5
    // when bare and 90 / 2 x 1.5 = 67.5 with sculptures, a ratio of 13.5.
    EXPECT_NEAR((Income() - none) / (bare - none), 67.5 / 5, 1e-6);
    // 53109 stands on the first pedestal with a profit of 50 and 53105 on the second with 30.
    // 53101 finds no free pedestal and adds nothing to the 80.
    EXPECT_DOUBLE_EQ(game::DeviceRules::GetDeviceSettleCoin(game::parkObjIdEnum::SnowSculptureBase1).GetDoubleValue(), 55);
    EXPECT_DOUBLE_EQ(game::DeviceRules::GetDeviceSettleCoin(game::parkObjIdEnum::SnowSculptureBase2).GetDoubleValue(), 35);
}

TEST_F(CollectionsTest, EveryConfiguredSculptureHasALockedEntryAndTheNewMarkClearsWithASave) {
    Start();
    ASSERT_EQ(Park().snowSculptures.size(), 10u);
    for (const auto& entry : Park().snowSculptures) {
        EXPECT_FALSE(entry.isUnlocked);
        EXPECT_EQ(entry.level, 1);
    }
    Unlock(53108);
    // Taken before the mark is cleared, so that it can be compared with the stored entry
    // afterwards.
    game::SnowSculptureDto before = Sculptures().GetSnowSculptureDtoById(53108);
    Sculptures().RemoveSnowSculptureNewLabel(53108);
    EXPECT_TRUE(before.isNew) << "a DTO is a snapshot";
    EXPECT_FALSE(Entry(53108).isNew);
    // No other change follows the clearing of the mark, so the restarted state shows whether that
    // call saved by itself. The start also adds entries for configured sculptures, which must not
    // double those read back.
    Restart();
    EXPECT_TRUE(Entry(53108).isUnlocked);
    EXPECT_FALSE(Entry(53108).isNew) << "saved at once";
    EXPECT_EQ(Park().snowSculptures.size(), 10u) << "no entry added twice";
}

}  // namespace
}  // namespace collections_test
