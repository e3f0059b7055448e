/*
 * Feeds small JSON tables to the config managers and checks their lookups, the values they derive
 * and their answers for missing rows. Each test constructs ConfigTables before it calls Init,
 * because Init gets its text through the reader installed there. The managers are singletons
 * shared by the tests, so each test loads its own rows before it asks for anything. Misses come
 * back as null, an empty optional, an empty list or zero, depending on the method.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigTables.h"
#include "core/util/LogCapture.h"
#include "game/core/config/FunctionCardConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/config/TreasureChestConfigMgr.h"
#include "game/core/config/TreasureHuntConfigMgr.h"

using namespace game;

TEST(MaterialConfigMgr, PairsMaterialsWithItemsAndAsksThePredicateForUnlocks) {
    // The rows are uneven on purpose: material 51002 has no item, 51001 has no unlock cost, and
    // zone 1 is used by materials and pits but has no row in the zone table.
    testutil::ConfigTables tables({
        {"item_config", R"([{"id": 51000, "name": "wood"}, {"id": 51001, "name": "cotton"}])"},
        {"material_config", R"([
          {"itemId": 51000, "zoneId": 1, "productSec": 60, "unlockNeedExp": {"itemId": 50001, "num": {"value": 140}}},
          {"itemId": 51001, "zoneId": 1, "productSec": 61},
          {"itemId": 51002, "zoneId": 2, "productSec": 30}])"},
        {"material_pit_config", R"([{"id": 101, "zoneId": 1, "unlockNeedCoin": {"itemId": 50000, "num": {"value": 500}}},
                                    {"id": 201, "zoneId": 2}])"},
        {"material_zone_config", R"([{"id": 2, "name": "fishing"}])"}});
    ItemConfigMgr::Instance().Init();
    MaterialConfigMgr::Instance().Init();
    auto& mgr = MaterialConfigMgr::Instance();

    // Without a predicate no material counts as unlocked, so even a fitting time finds nothing.
    EXPECT_TRUE(mgr.GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(60).empty());
    // 51002 takes 30 seconds and would pass both limits below, so its absence there is the
    // predicate's doing.
    mgr.SetMaterialUnlockedPredicate([](int itemId) { return itemId != 51002; });
    // The limit is inclusive: 60 admits the material that takes 60 seconds, and 61 adds the next
    // one.
    EXPECT_EQ(mgr.GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(60), (std::vector<int>{51000}));
    EXPECT_EQ(mgr.GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(61), (std::vector<int>{51000, 51001}));

    // A material without an item row is still found, with a null itemConfig that callers have to
    // check; an unknown id gives an empty optional instead.
    auto orphan = mgr.GetMaterialConfigsById(51002);
    ASSERT_TRUE(orphan.has_value());
    EXPECT_EQ(orphan->materialConfig->productSec, 30);
    EXPECT_EQ(orphan->itemConfig, nullptr);
    EXPECT_EQ(mgr.GetMaterialConfigsById(51001)->itemConfig->name, "cotton");
    EXPECT_FALSE(mgr.GetMaterialConfigsById(51009).has_value());
    // GlacierForest is zone 1, which holds 51000 and 51001.
    EXPECT_EQ(mgr.GetMaterialConfigsByZone(MaterialZoneIdEnum::GlacierForest).size(), 2u);
    EXPECT_EQ(mgr.GetAllMaterialConfigs().size(), 3u);
    EXPECT_EQ(mgr.GetUnlockMaterialNeedExp(51000), BigNumber(140));
    EXPECT_EQ(mgr.GetUnlockMaterialPitNeedCoin(101), BigNumber(500));
    EXPECT_EQ(mgr.GetMaterialPitConfigsByZone(MaterialZoneIdEnum::PolarIceFishing).front()->id, 201);
    EXPECT_TRUE(mgr.IsMaterialZoneContainThisId(MaterialZoneIdEnum::PolarIceFishing));
    // Membership is decided by the zone table alone, although two materials name this zone.
    EXPECT_FALSE(mgr.IsMaterialZoneContainThisId(MaterialZoneIdEnum::GlacierForest));
    // A zone without a row costs zero rather than failing.
    EXPECT_EQ(mgr.GetUnlockMaterialZoneNeedExp(MaterialZoneIdEnum::GlacierForest), BigNumber::ZERO);
}

TEST(TreasureChestConfigMgr, DistinctChestIdsAndLoggedMisses) {
    // One chest id at three levels, so the id alone does not identify a row.
    testutil::ConfigTables tables({{"treasure_chest_config", R"([{"id": 1, "level": 1, "condition": 1},
        {"id": 1, "level": 2, "condition": 3}, {"id": 1, "level": 3, "condition": 5}])"}});
    TreasureChestConfigMgr::Instance().Init();
    auto& mgr = TreasureChestConfigMgr::Instance();
    // The three rows collapse into a single id.
    EXPECT_EQ(*mgr.GetAllTreasureChestId(), (std::vector<TreasureChestIdEnum>{TreasureChestIdEnum::SnowSculptureTreasure}));
    EXPECT_EQ(mgr.GetTreasureChestConfigByIdAndLevel(TreasureChestIdEnum::SnowSculptureTreasure, 2)->condition, 3);
    testutil::LogCapture log;
    // The levels end at 3; asking for the next one returns null and logs that the chest config
    // could not be fetched.
    EXPECT_EQ(mgr.GetTreasureChestConfigByIdAndLevel(TreasureChestIdEnum::SnowSculptureTreasure, 4), nullptr);
    EXPECT_TRUE(log.Contains("宝箱配置获取失败"));
}

TEST(SnowSculptureAndCardTables, LookupsByIdAndLevel) {
    testutil::ConfigTables tables({
        {"snow_sculpture_config", R"([{"id": 53101, "star": 2}])"},
        {"snow_sculpture_level_config", R"([{"id": 53101, "level": 1, "profit": 10}, {"id": 53101, "level": 2, "profit": 20}])"},
        {"function_card_config", R"([{"itemId": 52001, "typeId": 3, "effectiveTime": 30}, {"itemId": 52003, "typeId": 7}])"}});
    SnowSculptureConfigMgr::Instance().Init();
    FunctionCardConfigMgr::Instance().Init();
    EXPECT_EQ(SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(53101)->star, 2);
    // Both rows share the id, so the level has to pick the profit: 10 at level 1, 20 at level 2.
    EXPECT_FLOAT_EQ(SnowSculptureConfigMgr::Instance().GetSnowSculptureLevelConfigByIdAndLevel(53101, 2)->profit, 20);
    EXPECT_EQ(SnowSculptureConfigMgr::Instance().GetSnowSculptureLevelConfigByIdAndLevel(53101, 3), nullptr);
    EXPECT_EQ(FunctionCardConfigMgr::Instance().GetItemConfigById(52001)->effectiveTime, 30);
    EXPECT_EQ(FunctionCardConfigMgr::Instance().GetAllFunctionCardItemIdList(), (std::vector<int>{52001, 52003}));
}

TEST(TreasureHuntConfigMgr, DerivesFunctionPieceRulesFromTheirTexts) {
    // Each text reads as piece id, upper limit and weight. Level 1 is well formed, level 2
    // collects odd entries, and level 3 has no list at all.
    testutil::ConfigTables tables({{"treasure_hunt_level_config", R"([
        {"id": 1, "functionPieceRange": ["1,2,50", "2,1,30", "4,3,20"]},
        {"id": 2, "functionPieceRange": ["5,1,10", " 1,1,10", "3,4", "2,x,5", "3,1,1,9"]},
        {"id": 3}])"}});
    // Capturing starts before Init so that messages written while the table loads are seen too.
    testutil::LogCapture log;
    TreasureHuntConfigMgr::Instance().Init();
    auto& mgr = TreasureHuntConfigMgr::Instance();

    const auto& rules = *mgr.GetTreasureHuntLevelConfigById(1)->functionPieceGenerateRules;
    ASSERT_EQ(rules.size(), 3u);
    // "1,2,50" becomes piece 1, AddOneStep, with limit 2 and weight 50.
    EXPECT_EQ(rules[0].id, TreasureHuntFunctionPieceIdEnum::AddOneStep);
    EXPECT_EQ(rules[0].upperLimit, 2);
    EXPECT_EQ(rules[0].GetWeight(), 50);
    EXPECT_EQ(rules[1].id, TreasureHuntFunctionPieceIdEnum::RemoveOneBomb);
    EXPECT_EQ(rules[2].id, TreasureHuntFunctionPieceIdEnum::Blank);
    EXPECT_EQ(rules[2].upperLimit, 3);

    // Unknown piece ids become None; too few parts and unreadable numbers are skipped.
    const auto& odd = *mgr.GetTreasureHuntLevelConfigById(2)->functionPieceGenerateRules;
    // Of five texts, "3,4" and "2,x,5" are dropped, which leaves three rules.
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0].id, TreasureHuntFunctionPieceIdEnum::None);
    // This is " 1,1,10": the leading space is not trimmed, so the id does not match piece 1.
    EXPECT_EQ(odd[1].id, TreasureHuntFunctionPieceIdEnum::None);
    EXPECT_EQ(odd[2].id, TreasureHuntFunctionPieceIdEnum::Chaos);
    // From "3,1,1,9": the third part is the weight and the extra fourth part is ignored.
    EXPECT_EQ(odd[2].weight, 1);

    // A level without the field has no rules object at all, not an empty list, and the log names
    // its id.
    EXPECT_FALSE(mgr.GetTreasureHuntLevelConfigById(3)->functionPieceGenerateRules.has_value());
    EXPECT_TRUE(log.Contains("功能棋子范围配置为空,关卡id=3"));
}

TEST(TreasureHuntConfigMgr, RewardListsByLevelAndTypeAreNewLists) {
    testutil::ConfigTables tables({
        {"treasure_hunt_reward_piece_config", R"([
          {"id": 1, "levelId": 2, "rewardType": 3, "num": 30}, {"id": 2, "levelId": 2, "rewardType": 1},
          {"id": 3, "levelId": 1, "rewardType": 3}, {"id": 4, "levelId": 2, "rewardType": 3, "num": 60}])"},
        {"treasure_hunt_clearance_reward_config", "[]"}});
    // Only two tables are supplied; Init has to cope with the others being absent.
    TreasureHuntConfigMgr::Instance().Init();
    auto& mgr = TreasureHuntConfigMgr::Instance();

    // Level and type must both match: row 2 has another type and row 3 another level, which leaves
    // rows 1 and 4.
    auto coins = *mgr.GetTreasureHuntRewardPieceConfigsByLevelAndType(2, TreasureHuntRewardPieceTypeEnum::Coin);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0]->id, 1);
    EXPECT_EQ(coins[1]->id, 4);
    coins.clear();
    EXPECT_EQ(mgr.GetTreasureHuntRewardPieceConfigsByLevelAndType(2, TreasureHuntRewardPieceTypeEnum::Coin)->size(), 2u);
    EXPECT_EQ(mgr.GetAllTreasureHuntRewardPieceConfigs()->size(), 4u);
    // An empty table answers an empty list, an absent one nothing.
    EXPECT_TRUE(mgr.GetTreasureHuntClearanceRewardConfigsByLevelAndType(1, TreasureHuntClearanceRewardTypeEnum::Coin)->empty());
    // The function piece table was not supplied, so both the whole list and a lookup by id give
    // null.
    EXPECT_EQ(mgr.GetAllTreasureHuntFunctionPieceConfigs(), nullptr);
    EXPECT_EQ(mgr.GetTreasureHuntFunctionPieceConfigById(TreasureHuntFunctionPieceIdEnum::Chaos), nullptr);
}
