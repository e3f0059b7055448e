/*
 * Feeds inline tables to the device, building and zone managers and checks how rows are grouped,
 * ordered and found, and how the row methods read their entries. A test sets up ConfigTables,
 * calls Init to decode the texts, and only then fetches row pointers from the singletons. Some row
 * methods need more than their own row: device upgrade rows also use the description table and the
 * current language. The unlock rule differs by type, so the same "-1" entry can open a device or
 * zone and leave a building locked.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigTables.h"
#include "core/util/LogCapture.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"

using namespace game;

namespace {

// Device 34100 has its levels out of order and level 2 twice, to show sorting and the handling of
// ties. Entries are "id,value" pairs, and "-1" stands for none. In the conditions, kind 1000
// carries a zone id and kind 1001 an experience amount. Device 34001 has the plain case: two real
// conditions and nothing to spend.
const char* kDevices = R"([
  {"id": 3, "deviceId": 34100, "level": 3, "baseProperty": ["36010,30"]},
  {"id": 1, "deviceId": 34100, "level": 1, "unlockCondition": ["1000,10005", "-1"], "baseProperty": ["-1", "36010,10", "36012,1"],
   "upgradeDesc": ["5,2.5", "5,3,0", "9,1", "5"], "imgInScene": ["Shelf_2", "Floor_0"]},
  {"id": 2, "deviceId": 34100, "level": 2, "baseProperty": ["36010,20"]},
  {"id": 9, "deviceId": 34100, "level": 2, "baseProperty": ["36010,99"]},
  {"id": 4, "deviceId": 34001, "level": 1, "unlockCondition": ["1000,10000", "1001,120"], "upgradeSpend": []}
])";

}  // namespace

TEST(DeviceConfigMgr, GroupsRowsByDeviceSortedByLevelAndClampsHighLevels) {
    testutil::ConfigTables tables({{"device_config", kDevices}});
    DeviceConfigMgr::Instance().Init();
    auto& mgr = DeviceConfigMgr::Instance();

    const auto* group = mgr.GetDeviceGroupByDeviceId(parkObjIdEnum::ShopShelves);
    ASSERT_NE(group, nullptr);
    std::vector<int> ids;
    for (auto* row : *group) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 9, 3}));  // equal levels keep table order
    // Clamping works only upwards: level 0 gives null, while level 9 ends at the last row of the
    // sorted group, id 3.
    EXPECT_EQ(mgr.GetConfigByDeviceIdAndLevel(parkObjIdEnum::ShopShelves, 0), nullptr);
    EXPECT_EQ(mgr.GetConfigByDeviceIdAndLevel(parkObjIdEnum::ShopShelves, 1)->id, 1);
    EXPECT_EQ(mgr.GetConfigByDeviceIdAndLevel(parkObjIdEnum::ShopShelves, 9)->id, 3);
    // The result matches the four rows of the group, the doubled level 2 included, so it is not
    // the highest level in the table, which is 3.
    EXPECT_EQ(mgr.GetDeviceMaxLevel(parkObjIdEnum::ShopShelves), 4);
    EXPECT_EQ(mgr.GetFirstLevelConfigById(parkObjIdEnum::ShopShelves)->id, 1);
    // The lookup by unique id also reaches row 9, although it shares its level with row 2.
    EXPECT_EQ(mgr.GetConfigByDeviceUniqueId(9)->level, 2);
    EXPECT_EQ(mgr.GetConfigByDeviceUniqueId(77), nullptr);
}

TEST(DeviceConfig, ReadsPropertiesConditionsAndSceneNames) {
    testutil::ConfigTables tables({{"device_config", kDevices}});
    DeviceConfigMgr::Instance().Init();
    const auto* first = DeviceConfigMgr::Instance().GetConfigByDeviceUniqueId(1);
    const auto* mailbox = DeviceConfigMgr::Instance().GetConfigByDeviceUniqueId(4);

    // The leading "-1" is passed over and the search goes on to "36010,10".
    EXPECT_EQ(first->GetPropertyValueStrById(PropertyIdEnum::SellPrice), "10");
    // Types come in entry order, and "-1" adds none.
    EXPECT_EQ(first->GetAllPropertyType(), (std::vector<PropertyIdEnum>{PropertyIdEnum::SellPrice, PropertyIdEnum::DeviceNum}));
    {
        // The scope limits the capture to this one missing property, which gives an empty optional
        // and a log line.
        testutil::LogCapture log;
        EXPECT_FALSE(first->GetPropertyValueStrById(PropertyIdEnum::MaxStoreCoin).has_value());
        EXPECT_TRUE(log.Contains("property id == null, id: 36003"));
    }
    // For a device one "-1" anywhere among the conditions is enough, even beside "1000,10005".
    EXPECT_TRUE(first->IsDefaultUnlock());
    EXPECT_FALSE(mailbox->IsDefaultUnlock());
    EXPECT_EQ(mailbox->GetConditionValueStr(1000), "10000");
    // The amount comes from the entry "1001,120". A row without an entry of kind 1001, such as the
    // first one, needs zero experience.
    EXPECT_EQ(mailbox->GetUnlockExp(), BigNumber(120));
    EXPECT_EQ(first->GetUnlockExp(), BigNumber::ZERO);
    // The spend list is empty, so there is no coin item to point to; the amount form of the same
    // question turns that into zero.
    EXPECT_EQ(mailbox->GetUnlockCoinItemData(), nullptr);
    EXPECT_EQ(mailbox->GetUnlockCoin(), BigNumber::ZERO);

    EXPECT_EQ(first->GetImgNameInScene(true), (std::vector<std::string>{"Shelf_2", "Floor_0"}));
    // With false the number after the underscore becomes 0, so "Shelf_2" turns into "Shelf_0" and
    // "Floor_0" stays as it is.
    EXPECT_EQ(first->GetImgNameInScene(false), (std::vector<std::string>{"Shelf_0", "Floor_0"}));
}

TEST(DeviceConfig, UpgradeRowsFillTheLocalisedValueWithAndWithoutColour) {
    testutil::ConfigTables tables({{"device_config", kDevices},
                                   {"device_upgrade_desc_config",
                                    R"([{"id": 5, "desc": "row_price", "valueDesc": "price_value", "propertyId": 36010}])"}});
    DeviceConfigMgr::Instance().Init();
    // The English text has {0} twice, so filling only the first occurrence would show up in the
    // results.
    LocalizationMgr::Instance().RealInit(R"({"price_value": {"cn": "{0}金币", "en": "{0} coins, +{0}"}})");
    LocalizationMgr::Instance().SetLanguage(LanguageEnum::en);

    // "9,1" names no description row and "5" lacks its value: both are skipped.
    auto rows = DeviceConfigMgr::Instance().GetConfigByDeviceUniqueId(1)->GetUpgradeDesc();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].id, PropertyIdEnum::SellPrice);
    EXPECT_EQ((*rows)[0].desc, "row_price");
    EXPECT_EQ((*rows)[0].valueDesc, "2.5 coins, +2.5");
    // "5,2.5" has no third part, and the colour then defaults to 1. In "5,3,0" the third part sets
    // it to 0.
    EXPECT_EQ((*rows)[0].textColor, 1);
    EXPECT_EQ((*rows)[1].valueDesc, "3 coins, +3");
    EXPECT_EQ((*rows)[1].textColor, 0);

    testutil::LogCapture log;
    // Row 2 has no upgrade entries at all. That gives an empty optional and a log line, not an
    // empty list.
    EXPECT_FALSE(DeviceConfigMgr::Instance().GetConfigByDeviceUniqueId(2)->GetUpgradeDesc().has_value());
    EXPECT_TRUE(log.Contains("升级数据为空！"));
}

TEST(BuildingConfigMgr, LooksUpBuildingsUpgradesAndPhases) {
    testutil::ConfigTables tables({
        {"building_config", R"([
          {"buildingId": 20000, "unlockCondition": ["-1"], "baseProperty": [{"id": 27001, "value1": "2"}],
           "canUpgradeProperty": [27001]},
          {"buildingId": 20030, "unlockCondition": ["-1", "1000,10001"]},
          {"buildingId": 20000, "name": "second"}])"},
        {"building_upgrade_config", R"([
          {"id": 1, "type": 27001, "level": 1, "spend": [], "value1": "1"},
          {"id": 2, "type": 27001, "level": 2, "spend": [{"itemId": 50000, "num": {"value": 80}}], "value1": "2"},
          {"id": 3, "type": 27000, "level": 1},
          {"id": 4, "type": 27001, "level": 2, "value1": "99"}])"},
        {"building_phase_config", R"([
          {"buildingId": 20000, "phase": 1, "needStar": 3}, {"buildingId": 20030, "phase": 1},
          {"buildingId": 20000, "phase": 2, "needStar": 4}, {"buildingId": 20000, "phase": 3, "needStar": 5}])"}});
    BuildingConfigMgr::Instance().Init();
    auto& mgr = BuildingConfigMgr::Instance();

    const auto* ticket = mgr.GetBuildingConfig(parkObjIdEnum::BuildingTicket);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->name, "");  // the first of two rows with the same id
    EXPECT_TRUE(ticket->IsDefaultUnlock());
    // A building opens by default only when "-1" is not joined by a real condition; here
    // "1000,10001" keeps it locked.
    EXPECT_FALSE(mgr.GetBuildingConfig(parkObjIdEnum::BuildingSkiLowBelt)->IsDefaultUnlock());
    EXPECT_EQ(ticket->GetBasePropertyValueStr(PropertyIdEnum::LineNum), "2");
    // A property the building lacks reads as "0", where a device gives an empty optional.
    EXPECT_EQ(ticket->GetBasePropertyValueStr(PropertyIdEnum::LineDuration), "0");

    // Three rows have type 27001, the doubled level 2 included, and the result follows that count,
    // not the highest level.
    EXPECT_EQ(mgr.GetPropertyMaxLevel(PropertyIdEnum::LineNum), 3);
    const auto* level2 = mgr.GetBuildingUpgradeConfig(PropertyIdEnum::LineNum, 2);
    // Rows 2 and 4 share type and level, and the first in the table wins.
    EXPECT_EQ(level2->id, 2);
    EXPECT_EQ(level2->GetUnlockCoinItemData()->num, BigNumber(80));
    EXPECT_EQ(mgr.GetBuildingUpgradeConfig(PropertyIdEnum::LineNum, 1)->GetUnlockCoinItemData(), nullptr);
    EXPECT_FALSE(level2->IsMaxLevel());
    // The only row of this type is level 1, which equals its maximum. Level 2 of the other type
    // stays below its maximum of 3.
    EXPECT_TRUE(mgr.GetBuildingUpgradeConfig(PropertyIdEnum::LineDuration, 1)->IsMaxLevel());
    EXPECT_EQ(ticket->GetUpgradePropertySpend(PropertyIdEnum::LineNum, 2)->size(), 1u);

    EXPECT_EQ(mgr.GetBuildingPhaseConfig(parkObjIdEnum::BuildingTicket, 2)->needStar, 4);
    testutil::LogCapture log;
    // A phase past the end falls back to the building's own last phase, 3, and still logs an
    // error.
    EXPECT_EQ(mgr.GetBuildingPhaseConfig(parkObjIdEnum::BuildingTicket, 7)->phase, 3);
    EXPECT_TRUE(log.Contains("GetBuildingPhaseConfig error, deviceId: 20000, phase: 7"));
}

TEST(BuildingConfigMgr, BuildingWithoutPhaseRowsGetsNoPhaseInsteadOfAnotherBuildings) {
    testutil::ConfigTables tables({{"building_phase_config", R"([{"buildingId": 20000, "phase": 1, "needStar": 3}])"}});
    BuildingConfigMgr::Instance().Init();
    testutil::LogCapture log;
    // The only phase row belongs to 20000. The fallback to a last phase must stay within one
    // building, so 20010 gets null.
    EXPECT_EQ(BuildingConfigMgr::Instance().GetBuildingPhaseConfig(parkObjIdEnum::BuildingLease, 1), nullptr);
    EXPECT_TRUE(log.Contains("GetBuildingPhaseConfig error, deviceId: 20010, phase: 1"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST(ZoneConfig, UnlockTestsDifferFromBuildingsAndTheExperiencePriceIsRemembered) {
    testutil::ConfigTables tables({{"zone_config", R"([
        {"id": 10000, "unlockCondition": [], "ticketPriceIncrease": "12.5", "containDevices": [34000, 34001]},
        {"id": 10001, "unlockCondition": ["-1", "1000,10000"], "unlockCost": [{"itemId": 50000, "num": {"value": 150}}]},
        {"id": 10002, "unlockCondition": ["1000,10001", "1001,120"]},
        {"id": 10003, "unlockCondition": ["1001"]}])"}});
    ZoneConfigMgr::Instance().Init();
    auto& mgr = ZoneConfigMgr::Instance();
    const auto* start = mgr.GetZoneConfigById(parkObjIdEnum::InitZone);
    const auto* slope = mgr.GetZoneConfigById(parkObjIdEnum::SkiLowZone);
    const auto* high = mgr.GetZoneConfigById(parkObjIdEnum::SkiHighZone);

    // A zone with no conditions is open. A zone is also open when "-1" stands beside a real
    // condition, as in 10001, which would keep a building locked.
    EXPECT_TRUE(start->IsDefaultUnlock());
    EXPECT_TRUE(slope->IsDefaultUnlock());
    EXPECT_FALSE(high->IsDefaultUnlock());
    EXPECT_EQ(start->GetTicketPriceIncrease(), BigNumber(12.5));
    EXPECT_EQ(start->GetUnlockCoin(), nullptr);
    EXPECT_EQ(slope->GetUnlockCoin()->num, BigNumber(150));
    EXPECT_EQ(start->GetUnlockExp(), BigNumber::ZERO);
    EXPECT_EQ(high->GetUnlockExp(), BigNumber(120));
    // Asked twice on purpose: the second call must return the remembered amount unchanged.
    EXPECT_EQ(high->GetUnlockExp(), BigNumber(120));
    EXPECT_EQ(high->GetConditionValueStr(1000), "10001");
    // A condition without its value is not a condition of that kind.
    EXPECT_EQ(mgr.GetZoneConfigById(parkObjIdEnum::FoodZone)->GetUnlockExp(), BigNumber::ZERO);
    EXPECT_EQ(mgr.GetAllConfigs().size(), 4u);
}
