/*
 * Fills six row vectors from JSON files and answers lookups by scanning them. LoadFolder has to
 * run first; before that the vectors are empty and lookups find nothing. Single-row lookups return
 * pointers into the vectors, so a reload or any change to a vector can leave them dangling. Device
 * rows are gathered and sorted by level at each request, and the level and maximum-level queries
 * build on that group.
 */
#include "game/state/handlers/StateTables.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

template <class Row>
bool LoadTable(const std::filesystem::path& folder, const std::string& name, std::vector<Row>& rows) {
    auto text = eng::Files::ReadText(folder / (name + ".json"));
    auto decoded = text ? eng::FromJson<std::vector<Row>>(*text) : std::nullopt;
    if (!decoded) {
        LogUtil::LogErr("configuration table " + name + " missing or undecodable");
        // Rows from an earlier load are dropped, so a failed reload cannot leave old configuration
        // in use.
        rows.clear();
        return false;
    }
    rows = std::move(*decoded);
    return true;
}

// Returns the address of the element itself, or null when nothing matches. With duplicate keys the
// row earliest in the table wins.
template <class Row, class Pred>
const Row* FindFirst(const std::vector<Row>& rows, Pred pred) {
    auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Position does not matter here, and an empty list yields false, whereas a zone with an empty list
// counts as open.
bool StateTables::DeviceRow::IsDefaultUnlock() const {
    return std::find(unlockCondition.begin(), unlockCondition.end(), "-1") != unlockCondition.end();
}

StateTables& StateTables::Instance() {
    return eng::SingletonInstance<StateTables>();
}

bool StateTables::LoadFolder(const std::filesystem::path& folder) {
    bool ok = LoadTable(folder, "zone_config", zones);
    // The call stands to the left of && so that it runs even after an earlier table failed. With
    // ok first, short-circuiting would skip the remaining tables.
    ok = LoadTable(folder, "building_config", buildings) && ok;
    ok = LoadTable(folder, "building_upgrade_config", buildingUpgrades) && ok;
    ok = LoadTable(folder, "device_config", devices) && ok;
    ok = LoadTable(folder, "item_config", items) && ok;
    ok = LoadTable(folder, "guest_config", guests) && ok;
    return ok;
}

const StateTables::ZoneRow* StateTables::GetZoneConfigById(parkObjIdEnum zoneId) const {
    return FindFirst(zones, [&](const ZoneRow& r) { return r.id == zoneId; });
}

const StateTables::BuildingRow* StateTables::GetBuildingConfig(parkObjIdEnum buildingId) const {
    return FindFirst(buildings, [&](const BuildingRow& r) { return r.buildingId == buildingId; });
}

// Needs an exact level match, unlike the device lookup, which clamps. Asking for a level beyond
// the last row therefore logs an error and returns null.
const StateTables::BuildingUpgradeRow* StateTables::GetBuildingUpgradeConfig(PropertyIdEnum propertyId,
                                                                             int level) const {
    auto row = FindFirst(buildingUpgrades,
                         [&](const BuildingUpgradeRow& r) { return r.type == propertyId && r.level == level; });
    if (!row)
        LogUtil::LogErr("GetBuildingUpgradeConfig error, id: " + std::to_string(static_cast<int>(propertyId)) +
                        ", level: " + std::to_string(level));
    return row;
}

// Counts rows rather than reading the level field, so the result equals the highest level only
// while levels run from 1 without gaps or repeats: rows 1, 2 and 3 give 3. An unknown property
// gives 0.
int StateTables::GetPropertyMaxLevel(PropertyIdEnum propertyId) const {
    return static_cast<int>(std::count_if(buildingUpgrades.begin(), buildingUpgrades.end(),
                                          [&](const BuildingUpgradeRow& r) { return r.type == propertyId; }));
}

std::vector<const StateTables::DeviceRow*> StateTables::GetDeviceGroupByDeviceId(parkObjIdEnum deviceId) const {
    std::vector<const DeviceRow*> group;
    for (const auto& row : devices)
        if (row.deviceId == deviceId) group.push_back(&row);
    // Rows may appear in any order in the table. A stable sort keeps table order between rows of
    // equal level.
    std::stable_sort(group.begin(), group.end(), [](auto a, auto b) { return a->level < b->level; });
    return group;
}

const StateTables::DeviceRow* StateTables::GetConfigByDeviceIdAndLevel(parkObjIdEnum deviceId, int level) const {
    auto group = GetDeviceGroupByDeviceId(deviceId);
    // Rejecting levels below 1 matters before the conversion to size_t below, where a negative
    // level would become a huge number and 0 would wrap the index.
    if (level < 1 || group.empty()) return nullptr;
    // Picks by position in the sorted group, not by the level field. With three rows, level 2
    // gives index 1, and level 5 is cut to 3 and gives index 2, the top row.
    return group[std::min<size_t>(level, group.size()) - 1];
}

int StateTables::GetDeviceMaxLevel(parkObjIdEnum deviceId) const {
    int count = static_cast<int>(GetDeviceGroupByDeviceId(deviceId).size());
    // Zero rows means the id is not in the table; the caller still receives 0.
    if (count == 0) LogUtil::LogWarn("device id not exist, deviceId: " + std::to_string(static_cast<int>(deviceId)));
    return count;
}

std::vector<parkObjIdEnum> StateTables::GetDeviceIds() const {
    std::vector<parkObjIdEnum> ids;
    // One device has a row for each level, so repeats are skipped: device ids 7, 7, 3, 7 give 7,
    // 3.
    for (const auto& row : devices)
        if (std::find(ids.begin(), ids.end(), row.deviceId) == ids.end()) ids.push_back(row.deviceId);
    return ids;
}

const StateTables::ItemRow* StateTables::GetItemConfig(int itemId) const {
    return FindFirst(items, [&](const ItemRow& r) { return r.id == itemId; });
}

}  // namespace game
