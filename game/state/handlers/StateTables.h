#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/BigNumItemData.h"

namespace game {

// The configuration rows the data handlers read, decoded from the shipped tables by their field names, with the
// lookups the handlers use. The configuration managers take this over when they exist.
class StateTables {
public:
    struct ZoneRow {
        parkObjIdEnum id = parkObjIdEnum::None;
        std::vector<std::string> unlockCondition;
        std::vector<BigNumItemData> unlockCost;
        std::vector<parkObjIdEnum> containDevices;
        std::vector<parkObjIdEnum> containBuilding;
        // Open from the start: no condition, or the first is "-1".
        bool IsDefaultUnlock() const { return unlockCondition.empty() || unlockCondition.front() == "-1"; }
        template <class V>
        void Reflect(V& v) {
            v("id", id);
            v("unlockCondition", unlockCondition);
            v("unlockCost", unlockCost);
            v("containDevices", containDevices);
            v("containBuilding", containBuilding);
        }
    };
    struct BuildingRow {
        parkObjIdEnum buildingId = parkObjIdEnum::None;
        std::vector<std::string> unlockCondition;
        std::vector<PropertyIdEnum> canUpgradeProperty;
        // Present from the start: exactly the one condition "-1".
        bool IsDefaultUnlock() const { return unlockCondition.size() == 1 && unlockCondition.front() == "-1"; }
        template <class V>
        void Reflect(V& v) {
            v("buildingId", buildingId);
            v("unlockCondition", unlockCondition);
            v("canUpgradeProperty", canUpgradeProperty);
        }
    };
    struct BuildingUpgradeRow {
        PropertyIdEnum type = PropertyIdEnum::None;
        int level = 0;
        std::vector<BigNumItemData> spend;
        int getExp = 0;
        int needExp = 0;
        template <class V>
        void Reflect(V& v) {
            v("type", type);
            v("level", level);
            v("spend", spend);
            v("getExp", getExp);
            v("needExp", needExp);
        }
    };
    struct DeviceRow {
        int id = 0;
        parkObjIdEnum deviceId = parkObjIdEnum::None;
        int level = 0;
        std::vector<std::string> unlockCondition;
        std::vector<BigNumItemData> upgradeSpend;
        int getExp = 0;
        // Unlocked from the start: any condition is "-1".
        bool IsDefaultUnlock() const;
        template <class V>
        void Reflect(V& v) {
            v("id", id);
            v("deviceId", deviceId);
            v("level", level);
            v("unlockCondition", unlockCondition);
            v("upgradeSpend", upgradeSpend);
            v("getExp", getExp);
        }
    };
    struct ItemRow {
        int id = 0;
        int mainType = 0;
        int subType = 0;
        template <class V>
        void Reflect(V& v) {
            v("id", id);
            v("mainType", mainType);
            v("subType", subType);
        }
    };
    struct GuestRow {
        int id = 0;
        template <class V>
        void Reflect(V& v) {
            v("id", id);
        }
    };

    static constexpr int ItemMainTypeFunctionCard = 2;
    static constexpr int ItemMainTypeSnowSculpture = 3;

    std::vector<ZoneRow> zones;
    std::vector<BuildingRow> buildings;
    std::vector<BuildingUpgradeRow> buildingUpgrades;
    std::vector<DeviceRow> devices;
    std::vector<ItemRow> items;
    std::vector<GuestRow> guests;

    static StateTables& Instance();

    // Decodes zone_config, building_config, building_upgrade_config, device_config, item_config and guest_config
    // from a folder; a missing or undecodable table stays empty with a log line. False when any failed.
    bool LoadFolder(const std::filesystem::path& folder);

    const ZoneRow* GetZoneConfigById(parkObjIdEnum zoneId) const;
    const BuildingRow* GetBuildingConfig(parkObjIdEnum buildingId) const;
    const BuildingUpgradeRow* GetBuildingUpgradeConfig(PropertyIdEnum propertyId, int level) const;
    int GetPropertyMaxLevel(PropertyIdEnum propertyId) const;
    // The device's level-sorted rows.
    std::vector<const DeviceRow*> GetDeviceGroupByDeviceId(parkObjIdEnum deviceId) const;
    // The row at min(level, count); null below level 1 or for an unknown device.
    const DeviceRow* GetConfigByDeviceIdAndLevel(parkObjIdEnum deviceId, int level) const;
    int GetDeviceMaxLevel(parkObjIdEnum deviceId) const;
    // Every device id in order of first appearance in the table.
    std::vector<parkObjIdEnum> GetDeviceIds() const;
    const ItemRow* GetItemConfig(int itemId) const;
};

}  // namespace game
