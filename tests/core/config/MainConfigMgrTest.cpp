/*
 * Loads all the managers through MainConfigMgr::Init and checks the result as a whole: which
 * tables are asked for and in what order, what the tables filled from code contain, and what
 * lookups return when text is absent or does not decode. ConfigTables has to exist before Init, as
 * it supplies the texts and records the requested names. The managers are singletons that outlive
 * a test, so a load must replace old rows, not add to them.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigTables.h"
#include "core/util/LogCapture.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/config/GuestBadBehaviourConfigMgr.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/config/TreasureChestConfigMgr.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/config/WaiterConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"

using namespace game;

TEST(MainConfigMgr, DecodesEveryTableInTheStartUpOrderAndFillsTheCodeTables) {
    // With no texts given, the tables are still asked for by name, which is enough to observe the
    // order.
    testutil::ConfigTables tables;
    MainConfigMgr::Init();

    // The comparison is exact, so adding, removing or moving a table in the start-up load means
    // changing this list too. Tables filled from code do not appear, because they request no text.
    std::vector<std::string> expected{
        "guest_config", "guest_tips_config", "guest_level_config", "device_config", "device_upgrade_desc_config",
        "building_upgrade_config", "building_config", "building_upgrade_desc_config", "building_phase_config",
        "zone_config", "praise_value", "accept_praise_value_guest_word", "main_task_config", "item_config",
        "bidding_task_config", "material_config", "material_pit_config", "material_zone_config", "function_card_config",
        "snow_sculpture_config", "snow_sculpture_level_config", "treasure_chest_config", "treasure_hunt_level_config",
        "treasure_hunt_function_piece_config", "treasure_hunt_clearance_reward_config",
        "treasure_hunt_reward_piece_config", "airplane_bubble_config", "publicity_bubble_config",
        "evaluation_system_config"};
    EXPECT_EQ(tables.asked, expected);

    const auto& boosts = ResidentAdConfigMgr::Instance().GetConfigs();
    ASSERT_EQ(boosts.size(), 5u);
    // Rows ascend by level from 1, so index 4 is level 5 and index 1 is level 2.
    EXPECT_EQ(boosts[4].level, 5);
    EXPECT_FLOAT_EQ(boosts[4].profit, 4.0f);
    EXPECT_FLOAT_EQ(boosts[1].durationMin, 9.0f);
    EXPECT_EQ(WaiterConfigMgr::Instance().GetAllWaiterIdList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(WaiterConfigMgr::Instance().GetWaiterConfigById(1)->img, "WaiterGirl");
    auto* quarrel = GuestBadBehaviourConfigMgr::Instance().GetGuestBadBehaviourConfig(GuestBehaviorEnum::Quarrel);
    ASSERT_NE(quarrel, nullptr);
    EXPECT_FLOAT_EQ(quarrel->intervalDuration, 5);
    EXPECT_FLOAT_EQ(quarrel->subtractPraiseValue, 3);
    // A behaviour without a row gives null, so callers have to test the result.
    EXPECT_EQ(GuestBadBehaviourConfigMgr::Instance().GetGuestBadBehaviourConfig(GuestBehaviorEnum::SkiLow), nullptr);
}

// A second load (the park scene started again) replaces what the first one filled.
TEST(MainConfigMgr, LoadingAgainReplacesTheCodeTables) {
    testutil::ConfigTables tables;
    MainConfigMgr::Init();
    // A load that appended would leave ten boosts and the waiter ids 0, 1, 0, 1.
    MainConfigMgr::Init();
    EXPECT_EQ(ResidentAdConfigMgr::Instance().GetConfigs().size(), 5u);
    EXPECT_EQ(WaiterConfigMgr::Instance().GetAllWaiterIdList(), (std::vector<int>{0, 1}));
}

TEST(MainConfigMgr, MissingTablesLeaveTheManagersEmptyWithTheirMissValues) {
    testutil::ConfigTables tables;
    // The capture covers the load and all the lookups below, so the expected messages are told
    // apart by the id or name they contain.
    testutil::LogCapture log;
    MainConfigMgr::Init();

    EXPECT_EQ(BuildingConfigMgr::Instance().GetBuildingConfig(parkObjIdEnum::BuildingTicket), nullptr);
    EXPECT_TRUE(log.Contains("获取建筑配置失败, id: 20000"));
    // A property without rows has a maximum level of 0, while asking for one of its rows gives
    // null.
    EXPECT_EQ(BuildingConfigMgr::Instance().GetPropertyMaxLevel(PropertyIdEnum::LineNum), 0);
    EXPECT_EQ(BuildingConfigMgr::Instance().GetBuildingUpgradeConfig(PropertyIdEnum::LineNum, 1), nullptr);
    EXPECT_TRUE(log.Contains("GetBuildingUpgradeConfig error, id: 27001, level: 1"));
    EXPECT_EQ(DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(parkObjIdEnum::Mascot, 1), nullptr);
    EXPECT_EQ(DeviceConfigMgr::Instance().GetDeviceMaxLevel(parkObjIdEnum::Mascot), 0);
    EXPECT_TRUE(log.Contains("device id not exist, deviceId: 34000"));
    EXPECT_EQ(DeviceConfigMgr::Instance().GetFirstLevelConfigById(parkObjIdEnum::Mascot), nullptr);
    EXPECT_TRUE(log.Contains("GetDeviceGroupByDeviceId error, deviceId34000"));
    EXPECT_EQ(ZoneConfigMgr::Instance().GetZoneConfigById(parkObjIdEnum::InitZone), nullptr);
    EXPECT_EQ(GuestConfigMgr::Instance().GetGuestConfigById(60000), nullptr);
    EXPECT_TRUE(log.Contains("GetGuestConfigById error, id: 60000 not found"));
    EXPECT_EQ(PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(50), nullptr);
    // Without bands there is no row to fall back to: the lookup gives null and the highest
    // addition is 0.
    EXPECT_EQ(PraiseValueConfigMgr::Instance().GetMaxProfitAddition(), 0);
    EXPECT_EQ(MainTaskConfigMgr::Instance().GetConfigById(1), nullptr);
    EXPECT_TRUE(log.Contains("main task not found, id: 1"));
    EXPECT_EQ(BiddingConfigMgr::Instance().GetTheFirst12HourBidding(), nullptr);
    EXPECT_TRUE(log.Contains("未找到ID为16的店"));
    EXPECT_TRUE(BiddingConfigMgr::Instance().GetAllBiddingConfigs().empty());
    EXPECT_EQ(ItemConfigMgr::Instance().GetItemConfigById(50000), nullptr);
    // Prices have no null state: a missing material or pit reads as a cost of zero, which looks
    // the same as a row that costs nothing.
    EXPECT_EQ(MaterialConfigMgr::Instance().GetUnlockMaterialNeedExp(51000), BigNumber::ZERO);
    EXPECT_EQ(MaterialConfigMgr::Instance().GetUnlockMaterialPitNeedCoin(101), BigNumber::ZERO);
    EXPECT_FALSE(MaterialConfigMgr::Instance().IsMaterialZoneContainThisId(MaterialZoneIdEnum::GlacierForest));
    // List lookups report a miss as an empty optional, so callers must check it before reading the
    // list.
    EXPECT_FALSE(TreasureChestConfigMgr::Instance().GetAllTreasureChestId().has_value());
    EXPECT_TRUE(log.Contains("宝箱配置获取失败"));
    EXPECT_EQ(TreasureHuntConfigMgr::Instance().GetTreasureHuntLevelConfigById(1), nullptr);
    EXPECT_TRUE(log.Contains("关卡配置为空"));
    EXPECT_FALSE(TreasureHuntConfigMgr::Instance()
                     .GetTreasureHuntRewardPieceConfigsByLevelAndType(1, TreasureHuntRewardPieceTypeEnum::Coin)
                     .has_value());
    // The miss value is -1 here, unlike the prices above, so it can be told apart from a need of
    // 0.
    EXPECT_EQ(EvaluationSystemConfigMgr::Instance().GetLevel2EvaluationNeedExpForTutorial(), -1);
}

TEST(MainConfigMgr, TextThatDoesNotDecodeLeavesItsTableEmpty) {
    // Two different failures: the zone text is well-formed JSON with a string where a number
    // belongs, and the item text breaks off in the middle of an object.
    testutil::ConfigTables tables({{"zone_config", R"([{"id": "not a number"}])"}, {"item_config", "[{"}});
    testutil::LogCapture log;
    MainConfigMgr::Init();
    EXPECT_TRUE(ZoneConfigMgr::Instance().GetAllConfigs().empty());
    // Asking for id 0 would expose a half-decoded row kept with a zero id.
    EXPECT_EQ(ItemConfigMgr::Instance().GetItemConfigById(0), nullptr);
    // One error is expected for each of the two bad tables. The lower bound leaves room for
    // further errors from the same load.
    EXPECT_GE(log.Count(eng::LogLevel::Error), 2);
}
