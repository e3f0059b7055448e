/*
 * Builds one item for each upgradable value and answers lookups by object and property. Init
 * creates the items from the config tables, derives their bases and then binds the contributions
 * to the park-wide values. Afterwards the items refresh themselves on events by calling back into
 * GetBasePropertyValue, which combines the saved unlock flags and levels with the tables. Readers
 * go through the TryGetPropertyValue overloads, which differ in how they treat 0.
 */
#include "game/state/rules/GamePropertyMgr.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/ConfigText.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GameEffectPropertyItem27020.h"
#include "game/state/rules/GameEffectPropertyItem36001.h"
#include "game/state/rules/GameEffectPropertyItem36013.h"
#include "game/state/rules/GameEffectPropertyItem40001.h"

namespace game {

namespace {

std::string Id(int id) {
    return std::to_string(id);
}

// A table value; no text is 0, a text that is no number is a table fault, read as 0 with an error log.
double ParseValue(const std::string& text) {
    if (text.empty()) return 0;
    auto parsed = ConfigText::ParseDouble(text);
    if (!parsed) LogUtil::LogErr("property value is not a number: " + text);
    return parsed.value_or(0);
}

}  // namespace

GamePropertyMgr& GamePropertyMgr::Instance() {
    return eng::SingletonInstance<GamePropertyMgr>();
}

// Run once. A second run would append a duplicate of every item; lookups would still find the
// first ones, and the duplicate contributions would bind to those same targets and be counted
// twice.
void GamePropertyMgr::Init() {
    for (PropertyIdEnum id : {PropertyIdEnum::PublicTicketPrice, PropertyIdEnum::PublicParkContainGuestNum,
                              PropertyIdEnum::PublicLeasePrice})
        CreateOnePropertyItem(parkObjIdEnum::None, id);
    for (const auto& building : BuildingConfigMgr::Instance().GetBuildingConfigs())
        for (PropertyIdEnum id : building.canUpgradeProperty) CreateOnePropertyItem(building.buildingId, id);
    // The device table has several rows per device, one for each level, so the ids are first
    // reduced to one each, in order of appearance. Without this a device would get its
    // contributions once per row.
    std::vector<parkObjIdEnum> devices;
    for (const auto& row : DeviceConfigMgr::Instance().GetAllConfigs())
        if (std::find(devices.begin(), devices.end(), row.deviceId) == devices.end()) devices.push_back(row.deviceId);
    // The first-level row alone decides which properties a device has. A property listed only at a
    // higher level would get no item.
    for (parkObjIdEnum device : devices)
        if (const DeviceConfig* first = DeviceConfigMgr::Instance().GetFirstLevelConfigById(device))
            for (PropertyIdEnum id : first->GetAllPropertyType()) CreateOnePropertyItem(device, id);
    for (const auto& zone : ZoneConfigMgr::Instance().GetAllConfigs())
        CreateOnePropertyItem(zone.id, PropertyIdEnum::ZoneProvideTicketPrice);
    // Two passes over the full list: DelayInit looks its target up in the registry, so all items
    // must exist before the first bind. Filters are appended in list order, which makes creation
    // order the order within each pass.
    for (const auto& item : propertyItemBaseList) item->Init();
    for (const auto& item : propertyItemBaseList) item->DelayInit();
}

float GamePropertyMgr::TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId, float defaultValue) {
    GamePropertyItemBase* item = GetPropertyItem(parkObjId, propertyId);
    if (!item) return defaultValue;
    auto result = static_cast<float>(item->GetValue());
    return result == 0 ? defaultValue : result;
}

BigNumber GamePropertyMgr::TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId,
                                               const BigNumber& defaultValue) {
    GamePropertyItemBase* item = GetPropertyItem(parkObjId, propertyId);
    return item ? BigNumber(item->GetValue()) : defaultValue;
}

// The cast drops the fraction before the zero test: 150.9 reads as 150, while 0.8 becomes 0 and so
// returns the default. The value has to fit an int; the BigNumber overload takes the double as it
// is.
int GamePropertyMgr::TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId, int defaultValue) {
    GamePropertyItemBase* item = GetPropertyItem(parkObjId, propertyId);
    if (!item) return defaultValue;
    auto result = static_cast<int>(item->GetValue());
    return result == 0 ? defaultValue : result;
}

// A linear search, repeated on every property read. A miss logs a warning each time, so probing
// for optional properties fills the log.
GamePropertyItemBase* GamePropertyMgr::GetPropertyItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    for (const auto& item : propertyItemBaseList)
        if (item->CompareToId(parkObjId, propertyId)) return item.get();
    LogUtil::LogWarn("GetValuePropertyItem error, parkObjId: " + Id(static_cast<int>(parkObjId)) +
                     ", propertyId: " + Id(static_cast<int>(propertyId)));
    return nullptr;
}

// The property's kind picks the source, not the object's. A property of no known kind has a base
// of 0 and is worth only what its filters add.
double GamePropertyMgr::GetBasePropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    int property = static_cast<int>(propertyId);
    if (CommonClassExtension::IsBuildingProperty(property)) return GetBuildingBaseValue(parkObjId, propertyId);
    if (CommonClassExtension::IsDeviceProperty(property)) return GetDeviceBaseValue(parkObjId, propertyId);
    if (propertyId == PropertyIdEnum::ZoneProvideTicketPrice) return GetZoneBaseValue(parkObjId);
    return 0;
}

// Adds the upgrade row's value to the building's own base: 30 from the level row and 20 from the
// building give 50. The upgrade row is found by property and level without the building id. A
// locked building gives 0, and a missing row counts as 0 in the sum.
double GamePropertyMgr::GetBuildingBaseValue(parkObjIdEnum buildingId, PropertyIdEnum propertyId) {
    auto& buildings = BuildingDataHandler::Instance();
    if (!buildings.IsBuildingUnlock(buildingId)) return 0;
    auto& tables = BuildingConfigMgr::Instance();
    int level = buildings.GetBuildingPropertyLevel(static_cast<int>(buildingId), static_cast<int>(propertyId));
    const BuildingUpgradeConfig* upgrade = tables.GetBuildingUpgradeConfig(propertyId, level);
    double levelValue = upgrade ? ParseValue(upgrade->value1) : 0;
    const BuildingConfig* building = tables.GetBuildingConfig(buildingId);
    double baseValue = building ? ParseValue(building->GetBasePropertyValueStr(propertyId)) : 0;
    return levelValue + baseValue;
}

// Unlike a building's, a device's level row holds the whole value, so nothing is added to it.
// Locked devices give 0, which is neutral for both kinds of contribution: it adds nothing to a sum
// and makes a percentage factor of 1.
double GamePropertyMgr::GetDeviceBaseValue(parkObjIdEnum deviceId, PropertyIdEnum propertyId) {
    auto& devices = DeviceDataHandler::Instance();
    if (!devices.IsDeviceUnlock(deviceId)) return 0;
    const DeviceConfig* row =
        DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(deviceId, devices.GetDeviceLevel(deviceId));
    if (!row) return 0;
    auto text = row->GetPropertyValueStrById(propertyId);
    return text ? ParseValue(*text) : 0;
}

// A locked zone keeps its item and contributes 0. The unlock event resets that item, and the
// ticket price then includes the zone without any new binding.
double GamePropertyMgr::GetZoneBaseValue(parkObjIdEnum zoneId) {
    if (!ZoneDataHandler::Instance().IsZoneUnlock(zoneId)) return 0;
    const ZoneConfig* zone = ZoneConfigMgr::Instance().GetZoneConfigById(zoneId);
    return zone ? ParseValue(zone->ticketPriceIncrease) : 0;
}

// The four listed properties contribute to a park-wide value; the others are plain values. A new
// contributing property needs a case here, or its item would hold a value that never reaches the
// target.
std::shared_ptr<GamePropertyItemBase> GamePropertyMgr::MakeItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    switch (propertyId) {
        case PropertyIdEnum::ParkContainNum:
            return std::make_shared<GameEffectPropertyItem27020>(parkObjId);
        case PropertyIdEnum::TicketPriceIncreasePercent:
            return std::make_shared<GameEffectPropertyItem36001>(parkObjId);
        case PropertyIdEnum::IncreaseLeasePrice:
            return std::make_shared<GameEffectPropertyItem36013>(parkObjId);
        case PropertyIdEnum::ZoneProvideTicketPrice:
            return std::make_shared<GameEffectPropertyItem40001>(parkObjId);
        default:
            return std::make_shared<GameValuePropertyItem>(parkObjId, propertyId);
    }
}

void GamePropertyMgr::CreateOnePropertyItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    auto item = MakeItem(parkObjId, propertyId);
    // Bind before the push: the move leaves the local pointer empty. The list is what keeps the
    // item alive.
    GamePropertyItemBase::BindEvent(item);
    propertyItemBaseList.push_back(std::move(item));
}

}  // namespace game
