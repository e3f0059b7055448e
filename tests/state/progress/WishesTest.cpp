#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/state/rules/DeviceRules.h"
#include "game/state/rules/ZoneRules.h"
#include "state/progress/ProgressTestSupport.h"

namespace {

using game::BigNumber;
using game::GameGuestGiveTipsUnlockData;
using game::parkObjIdEnum;
using game::PropertyIdEnum;
using progress_test::ProgressTest;

using WishesTest = ProgressTest;

void GainCoins(int amount) {
    game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(BigNumber(amount)));
}

// The fixture's wishes: zone 10001 costs 100 coins and item 52300; the ticket office's next levels cost 100
// (property 27000) and 80 (property 27001, which needs 50 experience from its third level); device 34020 has 3
// levels at 50 coins each; device 34021 waits for zone 10001.
TEST_F(WishesTest, TheRulesWishForWhatThePlayerCanPayAndTheWishComesTrueOnceTheObjectMoves) {
    Start();
    EXPECT_TRUE(game::ZoneRules::GetCurAllCanUpgradeData().empty());
    EXPECT_TRUE(game::DeviceRules::GetCurAllCanUpgradeDevice().empty());
    EXPECT_TRUE(game::BuildingUpgradeRules::GetCurAllCanUpgradeBuilding().empty());

    GainCoins(100);
    // Only the first cost item of a zone is looked at: the zone is wished for though item 52300 is missing.
    auto zones = game::ZoneRules::GetCurAllCanUpgradeData();
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].tipsParkObjId, parkObjIdEnum::SkiLowZone);
    EXPECT_EQ(zones[0].price, BigNumber(100));
    EXPECT_FALSE(zones[0].HasUnlockedOrUpgraded());

    auto buildings = game::BuildingUpgradeRules::GetCurAllCanUpgradeBuilding();
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0].buildingPropertyId, PropertyIdEnum(27001));  // the cheaper of 100 and 80
    EXPECT_EQ(buildings[0].price, BigNumber(80));
    EXPECT_EQ(buildings[0].curLevel, 1);

    auto devices = game::DeviceRules::GetCurAllCanUpgradeDevice();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].tipsParkObjId, parkObjIdEnum::FoodTable1);
    EXPECT_EQ(devices[0].curLevel, 1);
    EXPECT_TRUE(devices[0].ShouldShowTips());
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(parkObjIdEnum::FoodTable1, false).result);
    EXPECT_TRUE(devices[0].HasUnlockedOrUpgraded());
    // At level 2 of 3 the last step is never wished for.
    EXPECT_TRUE(game::DeviceRules::GetCurAllCanUpgradeDevice().empty());
}

TEST_F(WishesTest, AWishForALockedDeviceComesTrueWhenTheDeviceIsUnlocked) {
    Start();
    GameGuestGiveTipsUnlockData wish(parkObjIdEnum::FoodTable2, BigNumber(30), 0);
    EXPECT_FALSE(wish.HasUnlockedOrUpgraded());
    GainCoins(30);
    Park().zones.at(1).isUnlock = true;
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(parkObjIdEnum::FoodTable2, false).result);
    EXPECT_TRUE(wish.isUnlocked());
    EXPECT_EQ(wish.GetGuestTipConfig(), nullptr);  // the fixture has no tip words
}

}  // namespace
