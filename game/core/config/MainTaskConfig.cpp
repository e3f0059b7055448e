/*
 * Turns a task row into readable text: GetDesc picks the localised template and
 * GetPlaceHolderValues works out what goes into its three slots. For three kinds of task some
 * values are ids, resolved to names through the building, device and zone tables; for the others
 * all three stay numbers. Those tables must be loaded before GetDesc is called.
 */
#include "game/core/config/MainTaskConfig.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/ConfigText.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"

namespace game {
namespace {

// The localised text of a record's key, or the empty text when the record is missing.
template <class Record, class Key>
std::string LocalisedOf(const Record* record, Key key) {
    // The key is a pointer to a member, so one helper serves the different record types.
    return record ? LocalizationMgr::GetText(record->*key) : std::string();
}

}  // namespace

std::array<std::string, 3> MainTaskConfig::GetPlaceHolderValues() const {
    std::string v1 = ConfigText::ShortestText(value1);
    std::string v2 = ConfigText::ShortestText(value2);
    std::string v3 = ConfigText::ShortestText(value3);
    switch (type) {
        case MainTaskTypeEnum::BuildingUpgrade: {
            // The id is stored as a float and cut to an int first; a float holds whole numbers
            // exactly up to 16777216, so larger ids could change.
            auto building = BuildingConfigMgr::Instance().GetBuildingConfig(static_cast<parkObjIdEnum>(static_cast<int>(value1)));
            auto property = BuildingConfigMgr::Instance().GetBuildingUpgradeConfig(
                static_cast<PropertyIdEnum>(static_cast<int>(value2)), 1);
            return {LocalisedOf(building, &BuildingConfig::name), LocalisedOf(property, &BuildingUpgradeConfig::name), v3};
        }
        case MainTaskTypeEnum::DeviceUpgrade: {
            // Both names come from this one row, so a miss blanks the first two slots and leaves
            // only the third.
            auto device = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(
                static_cast<parkObjIdEnum>(static_cast<int>(value1)), static_cast<int>(value2));
            return {LocalisedOf(device, &DeviceConfig::typeName), LocalisedOf(device, &DeviceConfig::name), v3};
        }
        case MainTaskTypeEnum::UnlockZone: {
            auto zone = ZoneConfigMgr::Instance().GetZoneConfigById(static_cast<parkObjIdEnum>(static_cast<int>(value1)));
            return {LocalisedOf(zone, &ZoneConfig::name), v2, v3};
        }
        default:
            return {v1, v2, v3};
    }
}

std::string MainTaskConfig::GetDesc(DescType descType) const {
    std::string templateText;
    if (descType == DescType::MainPageDesc)
        templateText = LocalizationMgr::GetText(mainPageDesc);
    else if (descType == DescType::WindowDesc)
        templateText = LocalizationMgr::GetText(windowDesc);
    int kind = static_cast<int>(type);
    // Kinds outside 1 to 8 drop the template already fetched. A kind added after FinishOrder needs
    // this upper bound raised, or its text stays empty.
    if (kind < 1 || kind > 8) return "";
    auto values = GetPlaceHolderValues();
    return StrUtil::ReplacePlaceHolders(templateText, {values.begin(), values.end()});
}

}  // namespace game
