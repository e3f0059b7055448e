/*
 * Runs one pass over the config tables and the text table and gathers the problems it meets as
 * lines of text, without stopping at the first. The constructor reads the texts, then Run decodes
 * the tables, collects the ids they define into sets, and checks the rows group by group against
 * those sets. The sets have to be filled before the first check, because tables refer to each
 * other in no fixed order. A table that is absent or undecodable is reported and then counts as
 * empty, so the rows that refer to it are reported as well. The shared checks (Unique, Text, Ref,
 * Items, Parts and the like) append to one fault list, which Run hands over at the end.
 */
#include "game/core/config/ConfigContentChecker.h"

#include <map>
#include <set>

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/BiddingConfig.h"
#include "game/core/config/BuildingConfig.h"
#include "game/core/config/BuildingPhaseConfig.h"
#include "game/core/config/BuildingUpgradeConfig.h"
#include "game/core/config/BuildingUpgradeDescConfig.h"
#include "game/core/config/ConfigText.h"
#include "game/core/config/DeviceConfig.h"
#include "game/core/config/DeviceUpgradeDescConfig.h"
#include "game/core/config/EvaluationRewardEnum.h"
#include "game/core/config/EvaluationSystemConfig.h"
#include "game/core/config/FunctionCardConfig.h"
#include "game/core/config/GuestConfig.h"
#include "game/core/config/GuestLevelConfig.h"
#include "game/core/config/GuestTipsConfig.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/config/MainTaskConfig.h"
#include "game/core/config/MaterialConfig.h"
#include "game/core/config/MaterialPitConfig.h"
#include "game/core/config/MaterialZoneConfig.h"
#include "game/core/config/ParkUnlockCondition.h"
#include "game/core/config/PraiseValueConfig.h"
#include "game/core/config/AcceptPraiseValueGuestWordConfig.h"
#include "game/core/config/AirplaneBubbleConfig.h"
#include "game/core/config/PublicityBubbleConfig.h"
#include "game/core/config/SnowSculptureConfig.h"
#include "game/core/config/SnowSculptureLevelConfig.h"
#include "game/core/config/TreasureChestConfig.h"
#include "game/core/config/TreasureHuntClearanceRewardConfig.h"
#include "game/core/config/TreasureHuntFunctionPieceConfig.h"
#include "game/core/config/TreasureHuntLevelConfig.h"
#include "game/core/config/TreasureHuntRewardPieceConfig.h"
#include "game/core/config/ZoneConfig.h"
#include "game/core/localisation/LocalizationJsonDataModel.h"

namespace game {
namespace {

using Language = std::map<std::string, LocalizationJsonDataModel>;

// These overloads turn the enum ids into plain ints, so that ids from different tables fit the
// same kind of set and can be printed with std::to_string.
int Id(parkObjIdEnum id) { return static_cast<int>(id); }
int Id(PropertyIdEnum id) { return static_cast<int>(id); }

// The run of one check: the decoded tables, what they define, and the faults found.
class Checker {
public:
    // The texts are loaded in the body and not in the initializer list, because LoadLanguage
    // writes to _language and _faults, which are declared after _config and exist only once the
    // members are built.
    explicit Checker(const std::filesystem::path& assetsDir) : _config(assetsDir / "Config") {
        LoadLanguage(assetsDir / "Resources" / "language.json");
    }

    // The order matters: the ids come from the decoded rows, and the checks look up those ids.
    // Call it once per Checker, since it moves the fault list out, and a second run would also
    // append the rows' ids and problems again.
    std::vector<std::string> Run() {
        DecodeAll();
        CollectDefinedIds();
        CheckParkObjects();
        CheckGuests();
        CheckEconomy();
        CheckCollections();
        CheckTreasureHunt();
        return std::move(_faults);
    }

private:
    // Reads one table as a list of Record. Both failures, no file and text that does not decode,
    // leave one fault and give an empty list, so the caller can go on as if the table had no rows.
    template <class Record>
    std::vector<Record> Decode(const char* name) {
        // The name comes without its extension; ".json" is added here.
        auto text = eng::Files::ReadText(_config / (std::string(name) + ".json"));
        if (!text) {
            Fault(name, "missing table");
            return {};
        }
        auto rows = eng::FromJson<std::vector<Record>>(*text);
        if (!rows) Fault(name, "does not decode");
        // After a failed decode no partial rows are kept: the result is an empty vector, and later
        // references into this table are then reported one by one.
        return rows.value_or(std::vector<Record>{});
    }

    // Fills _language from the text table. If that fails, the map stays empty, and each key that
    // Text looks up afterwards is reported too; the fault about the file itself comes first in the
    // list.
    void LoadLanguage(const std::filesystem::path& path) {
        auto text = eng::Files::ReadText(path);
        if (!text) {
            Fault(path.filename().string(), "missing text table");
            return;
        }
        auto table = eng::FromJson<Language>(*text);
        if (!table) Fault(path.filename().string(), "does not decode");
        else
            for (auto& [key, texts] : *table) _language[key] = texts;
    }

    // Each result goes to its own member, so the order of these lines affects only the order in
    // which decode faults appear. A new table needs a line here, a member below, and a line in
    // CollectDefinedIds if other tables refer to it.
    void DecodeAll() {
        _buildings = Decode<BuildingConfig>(AssetNameEnum::cfgBuilding);
        _upgrades = Decode<BuildingUpgradeConfig>(AssetNameEnum::cfgBuildingUpgrade);
        _upgradeDescs = Decode<BuildingUpgradeDescConfig>(AssetNameEnum::cfgBuildingUpgradeDesc);
        _phases = Decode<BuildingPhaseConfig>(AssetNameEnum::cfgBuildingPhase);
        _devices = Decode<DeviceConfig>(AssetNameEnum::cfgDevice);
        _deviceDescs = Decode<DeviceUpgradeDescConfig>(AssetNameEnum::cfgDeviceUpgradeDesc);
        _praise = Decode<PraiseValueConfig>(AssetNameEnum::cfgPraiseValue);
        _praiseWords = Decode<AcceptPraiseValueGuestWordConfig>(AssetNameEnum::cfgAcceptPraiseValueGuestWord);
        _guests = Decode<GuestConfig>(AssetNameEnum::cfgGuest);
        _guestLevels = Decode<GuestLevelConfig>(AssetNameEnum::cfjGuestLevel);
        _tips = Decode<GuestTipsConfig>(AssetNameEnum::cfgGuestTips);
        _zones = Decode<ZoneConfig>(AssetNameEnum::cfgZone);
        _tasks = Decode<MainTaskConfig>(AssetNameEnum::cfgMainTask);
        _bids = Decode<BiddingConfig>(AssetNameEnum::cfgBidding);
        _items = Decode<ItemConfig>(AssetNameEnum::cfgItem);
        _materials = Decode<MaterialConfig>(AssetNameEnum::cfgMaterial);
        _cards = Decode<FunctionCardConfig>(AssetNameEnum::cfgFunctionCard);
        _pits = Decode<MaterialPitConfig>(AssetNameEnum::cfgMaterialPit);
        _materialZones = Decode<MaterialZoneConfig>(AssetNameEnum::cfgMaterialZone);
        _sculptures = Decode<SnowSculptureConfig>(AssetNameEnum::cfgSnowSculpture);
        _sculptureLevels = Decode<SnowSculptureLevelConfig>(AssetNameEnum::cfgSnowSculptureLevel);
        _chests = Decode<TreasureChestConfig>(AssetNameEnum::cfgTreasureChest);
        _clearance = Decode<TreasureHuntClearanceRewardConfig>(AssetNameEnum::cfgTreasureHuntClearanceReward);
        _pieces = Decode<TreasureHuntFunctionPieceConfig>(AssetNameEnum::cfgTreasureHuntFunctionPiece);
        _huntLevels = Decode<TreasureHuntLevelConfig>(AssetNameEnum::cfgTreasureHuntLevel);
        _rewardPieces = Decode<TreasureHuntRewardPieceConfig>(AssetNameEnum::cfgTreasureHuntRewardPiece);
        _airplane = Decode<AirplaneBubbleConfig>(AssetNameEnum::cfgAirplaneBubbleConfig);
        _publicity = Decode<PublicityBubbleConfig>(AssetNameEnum::cfgPublicityBubbleConfig);
        _rating = Decode<EvaluationSystemConfig>(AssetNameEnum::cfgEvaluationSystemConfig);
    }

    // Builds the lookup sets for Ref and ParkObject. Sets swallow repeats, so duplicates have to
    // be found separately by Unique, which goes over the rows themselves.
    void CollectDefinedIds() {
        for (const auto& r : _zones) _zoneIds.insert(Id(r.id));
        for (const auto& r : _buildings) _buildingIds.insert(Id(r.buildingId));
        // A device has one row per level, so this set holds device ids, not row ids; ten levels of
        // one device leave a single entry.
        for (const auto& r : _devices) _deviceIds.insert(Id(r.deviceId));
        // An upgradable property counts as defined as soon as one row of it exists, whatever the
        // level.
        for (const auto& r : _upgrades) _upgradeProperties.insert(Id(r.type));
        for (const auto& r : _upgradeDescs) _describedProperties.insert(Id(r.id));
        for (const auto& r : _deviceDescs) _deviceDescIds.insert(r.id);
        for (const auto& r : _guests) _guestIds.insert(r.id);
        for (const auto& r : _tips) _tipIds.insert(r.id);
        for (const auto& r : _items) _itemIds.insert(r.id);
        for (const auto& r : _materialZones) _materialZoneIds.insert(static_cast<int>(r.id));
        for (const auto& r : _sculptures) _sculptureIds.insert(r.id);
        for (const auto& r : _huntLevels) _huntLevelIds.insert(r.id);
    }

    // ---- faults and shared checks

    void Fault(const std::string& table, const std::string& message) { _faults.push_back(table + ": " + message); }

    // The key is a string, so one helper serves single ids and combined keys such as "5 level 2".
    // The first row with a key passes and each later one is reported: three rows with the same key
    // give two faults.
    template <class Rows, class KeyOf>
    void Unique(const char* table, const Rows& rows, KeyOf keyOf) {
        std::set<std::string> seen;
        for (const auto& row : rows)
            if (!seen.insert(keyOf(row)).second) Fault(table, "duplicate id " + keyOf(row));
    }

    // Passes only when the key is not empty, is found in the text table, and has both cn and en.
    // The three failures share one message; an empty key shows up in it as "[]".
    void Text(const char* table, const std::string& key) {
        auto it = _language.find(key);
        if (key.empty() || it == _language.end() || !it->second.cn || !it->second.en)
            Fault(table, "text key [" + key + "] lacks a language");
    }

    // The word in what appears in the message only; the set passed as defined decides the outcome.
    // No id is exempt, so a field that may hold a "none" value has to be tested by the caller
    // first.
    void Ref(const char* table, const std::set<int>& defined, int id, const char* what) {
        if (!defined.count(id)) Fault(table, std::string("unknown ") + what + " " + std::to_string(id));
    }

    // For fields that may name a zone, a building or a device: being in one of the three sets is
    // enough, and the message does not say which kind was expected.
    void ParkObject(const char* table, int id) {
        if (!_zoneIds.count(id) && !_buildingIds.count(id) && !_deviceIds.count(id))
            Fault(table, "unknown park object " + std::to_string(id));
    }

    // Checks the item ids alone; the amounts are not looked at.
    void Items(const char* table, const std::vector<BigNumItemData>& items) {
        for (const auto& item : items) Ref(table, _itemIds, item.itemId, "item");
    }

    // The parts of a compound text; a fault and nothing when their number is not one of the allowed ones.
    std::optional<std::vector<std::string>> Parts(const char* table, const std::string& text, size_t min, size_t max) {
        auto parts = ConfigText::Split(text);
        // Both bounds are inclusive. With 2 and 3, a text of two or three parts passes and one of
        // four is reported and gives no value, so callers can index the parts up to min without a
        // further test.
        if (parts.size() < min || parts.size() > max) {
            Fault(table, "compound text [" + text + "] has " + std::to_string(parts.size()) + " parts");
            return std::nullopt;
        }
        return parts;
    }

    // Returns the parsed value so that callers can go on to look it up. An empty result has
    // already been reported, so they need to skip it without adding a fault.
    std::optional<int> Whole(const char* table, const std::string& text) {
        auto value = ConfigText::ParseInt(text);
        if (!value) Fault(table, "[" + text + "] is not a whole number");
        return value;
    }

    // Only tests that the text parses; the value is dropped, and its sign and range are not
    // checked.
    void Number(const char* table, const std::string& text) {
        if (!ConfigText::ParseDouble(text)) Fault(table, "[" + text + "] is not a number");
    }

    // Each entry is "-1", which stands for no condition and is skipped wherever it occurs in the
    // list, or a kind with one argument. The kind decides how the argument is read: as a zone id
    // or as a number.
    void Conditions(const char* table, const std::vector<std::string>& conditions) {
        for (const auto& condition : conditions) {
            if (condition == "-1") continue;
            auto parts = Parts(table, condition, 2, 2);
            if (!parts) continue;
            auto kind = Whole(table, (*parts)[0]);
            // Comparing an empty optional with an int gives false, so a kind that failed to parse
            // falls through both comparisons.
            if (kind == static_cast<int>(ParkUnlockCondition::ZoneUnlock)) {
                if (auto zone = Whole(table, (*parts)[1])) Ref(table, _zoneIds, *zone, "zone");
            } else if (kind == static_cast<int>(ParkUnlockCondition::ExpNum)) {
                Number(table, (*parts)[1]);
            } else if (kind) {
                // Reached only with a kind that parsed but has no branch here. When a new kind is
                // added to ParkUnlockCondition, it is reported until its argument gets a check of
                // its own.
                Fault(table, "unchecked condition kind " + std::to_string(*kind));
            }
        }
    }

    // Rating conditions and rewards: "-1" alone, or "kind,number" entries.
    void KindNumberPairs(const char* table, const std::vector<std::string>& entries, bool rewards) {
        // Here "-1" is accepted only as the sole entry. Beside other entries it goes through the
        // split below like any pair, unlike in Conditions, where it is skipped at any position.
        if (entries.size() == 1 && entries[0] == "-1") return;
        for (const auto& entry : entries) {
            auto parts = Parts(table, entry, 2, 2);
            if (!parts) continue;
            // Both halves are parsed before either is used, so an entry with two bad halves gives
            // two faults.
            auto kind = Whole(table, (*parts)[0]);
            auto value = Whole(table, (*parts)[1]);
            // The number is an id only in a reward of kind NewGuest: with the value 12, guest 12
            // has to exist. For other kinds, and for conditions, being whole is enough.
            if (rewards && kind == static_cast<int>(EvaluationRewardEnum::NewGuest) && value)
                Ref(table, _guestIds, *value, "guest kind");
        }
    }

    // ---- the tables

    void CheckParkObjects() {
        Unique("zone_config", _zones, [](const auto& r) { return std::to_string(Id(r.id)); });
        for (const auto& r : _zones) {
            Text("zone_config", r.name);
            Text("zone_config", r.desc);
            Text("zone_config", r.unlockDesc);
            Conditions("zone_config", r.unlockCondition);
            Items("zone_config", r.unlockCost);
            Number("zone_config", r.ticketPriceIncrease);
            // Containment is checked from the zone's side: each listed device or building must
            // exist, but one that no zone lists goes unreported.
            for (auto id : r.containDevices) Ref("zone_config", _deviceIds, Id(id), "device");
            for (auto id : r.containBuilding) Ref("zone_config", _buildingIds, Id(id), "building");
            // The tip is compulsory for a zone, since no value is let through as "none"; even 0
            // has to be a row of the tips table. The same holds for the tip ids of building
            // upgrades and devices.
            Ref("zone_config", _tipIds, r.tipsGuestWordConfigId, "guest tip");
        }
        Unique("building_config", _buildings, [](const auto& r) { return std::to_string(Id(r.buildingId)); });
        for (const auto& r : _buildings) {
            Text("building_config", r.name);
            Text("building_config", r.desc);
            Conditions("building_config", r.unlockCondition);
            // value1 is held as text, so a typing error in it survives decoding and is caught only
            // by parsing it here.
            for (const auto& pair : r.baseProperty) Number("building_config", pair.value1);
            // An upgradable property needs rows in two tables: its levels and its description.
            // They are looked up separately, so a property absent from both gives two faults with
            // different wording.
            for (auto p : r.canUpgradeProperty) {
                Ref("building_config", _upgradeProperties, Id(p), "upgradable property");
                Ref("building_config", _describedProperties, Id(p), "description of the upgradable property");
            }
            // The detail window shows each displayed property through its description row.
            for (auto p : r.displayProperty)
                Ref("building_config", _describedProperties, Id(p), "description of the displayed property");
        }
        Unique("building_upgrade_config", _upgrades, [](const auto& r) { return std::to_string(r.id); });
        // The second pass is needed because a row id says nothing about the level. Rows 10 and 11
        // that both describe level 3 of property 7 pass the first pass and fail this one with the
        // key "7 level 3".
        Unique("building_upgrade_config", _upgrades,
               [](const auto& r) { return std::to_string(Id(r.type)) + " level " + std::to_string(r.level); });
        // Gaps between levels are not looked for. This matters because BuildingConfigMgr reports
        // the number of levels as the maximum, and IsMaxLevel compares a row's level with that
        // count.
        for (const auto& r : _upgrades) {
            Text("building_upgrade_config", r.name);
            Text("building_upgrade_config", r.upgradeDesc);
            Items("building_upgrade_config", r.spend);
            Number("building_upgrade_config", r.value1);
            Ref("building_upgrade_config", _tipIds, r.tipsGuestWordConfigId, "guest tip");
        }
        Unique("building_upgrade_desc_config", _upgradeDescs, [](const auto& r) { return std::to_string(Id(r.id)); });
        // Of the description texts, only these two are looked up in the text table.
        for (const auto& r : _upgradeDescs) {
            Text("building_upgrade_desc_config", r.valueDesc);
            Text("building_upgrade_desc_config", r.quickUpradeDesc);
        }
        Unique("building_phase_config", _phases,
               [](const auto& r) { return std::to_string(Id(r.buildingId)) + " phase " + std::to_string(r.phase); });
        // Runs one way: a phase must belong to a known building, while a building without phases
        // is not reported.
        for (const auto& r : _phases) Ref("building_phase_config", _buildingIds, Id(r.buildingId), "building");
        CheckDevices();
    }

    // Called at the end of CheckParkObjects. Device rows carry two ids: id names the row and
    // deviceId the device, which recurs once per level. Hence the two passes of Unique below, the
    // second on device and level together.
    void CheckDevices() {
        Unique("device_config", _devices, [](const auto& r) { return std::to_string(r.id); });
        Unique("device_config", _devices,
               [](const auto& r) { return std::to_string(Id(r.deviceId)) + " level " + std::to_string(r.level); });
        for (const auto& r : _devices) {
            Text("device_config", r.name);
            Text("device_config", r.desc);
            Text("device_config", r.typeName);
            Conditions("device_config", r.unlockCondition);
            Items("device_config", r.upgradeSpend);
            Ref("device_config", _tipIds, r.tipsGuestWordConfigId, "guest tip");
            // Applied to each level's row, so a device with a fixed number of scene images needs
            // the full list at every level.
            SceneNameCount(r);
            for (const auto& entry : r.baseProperty) {
                // "-1" marks an empty entry and would otherwise be reported for its number of
                // parts.
                if (entry == "-1") continue;
                if (auto parts = Parts("device_config", entry, 2, 2)) {
                    // The first part is only required to be whole; it is not looked up in any
                    // table. The second may be fractional.
                    Whole("device_config", (*parts)[0]);
                    Number("device_config", (*parts)[1]);
                }
            }
            for (const auto& entry : r.upgradeDesc) {
                // The third part is optional. The first is the id of a device description row, the
                // second a number and the third, when present, a whole number.
                auto parts = Parts("device_config", entry, 2, 3);
                if (!parts) continue;
                if (auto descId = Whole("device_config", (*parts)[0])) Ref("device_config", _deviceDescIds, *descId, "device row");
                Number("device_config", (*parts)[1]);
                // The size has to be tested before index 2 is read, because Parts also accepts two
                // parts here.
                if (parts->size() == 3) Whole("device_config", (*parts)[2]);
            }
        }
        Unique("device_upgrade_desc_config", _deviceDescs, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _deviceDescs) {
            Text("device_upgrade_desc_config", r.desc);
            Text("device_upgrade_desc_config", r.valueDesc);
        }
    }

    // The devices whose scene objects take one scene image each: two sprites of a food shop, eight shelf units,
    // four equipment racks.
    void SceneNameCount(const DeviceConfig& r) {
        const int id = Id(r.deviceId);
        // Zero means that the device has no fixed count and is not checked. Device 34081 lies in
        // the first range and wants 2, so three names give a fault; 34084 lies just outside and
        // gets 0.
        const size_t wanted = id >= 34080 && id <= 34083 ? 2 : id == 34100 ? 8 : id == 34003 ? 4 : 0;
        // The count has to match exactly: too many images are reported as well as too few.
        if (wanted && r.imgInScene.size() != wanted)
            Fault("device_config", "row " + std::to_string(r.id) + " names " + std::to_string(r.imgInScene.size()) +
                                       " scene images, its scene objects take " + std::to_string(wanted));
    }

    void CheckGuests() {
        Unique("guest_config", _guests, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _guests) {
            Text("guest_config", r.guestName);
            Text("guest_config", r.introduce);
            Text("guest_config", r.unlockWord);
            Text("guest_config", r.attributeLabel);
            Text("guest_config", r.attributeDesc);
            // The size test guards the index in the else branch. Of the three descriptors only the
            // last is treated as a text key.
            if (r.propertyDesc.size() != 3) Fault("guest_config", "guest " + std::to_string(r.id) + " needs three descriptors");
            else Text("guest_config", r.propertyDesc[2]);
            // Entries of this list get no exemption for None, unlike the single unlock object on
            // the next line.
            for (auto id : r.giveTipsUnlockId) ParkObject("guest_config", Id(id));
            // None stands for a guest that no park object unlocks, and it would fail the lookup,
            // so it is tested first.
            if (r.unlockParkObjId != parkObjIdEnum::None) ParkObject("guest_config", Id(r.unlockParkObjId));
        }
        // Guest levels are identified by guest and level together; the guest alone recurs from row
        // to row.
        Unique("guest_level_config", _guestLevels,
               [](const auto& r) { return std::to_string(r.guestId) + " level " + std::to_string(r.guestLevel); });
        for (const auto& r : _guestLevels) Ref("guest_level_config", _guestIds, r.guestId, "guest kind");
        Unique("guest_tips_config", _tips, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _tips) {
            Text("guest_tips_config", r.notUnlockWord);
            Text("guest_tips_config", r.unlockedWord);
            // Guests and tips are checked against each other's world through the id sets, so
            // neither table has to come first in this method.
            Ref("guest_tips_config", _guestIds, r.guestId, "guest kind");
        }
    }

    // The praise bar draws one stage per band: exactly three bands of 1, 2 and 3 stars, rising from 0.
    void CheckPraiseBands() {
        // Leaves early on a wrong count, since the tests below rest on there being three bands. An
        // undecodable table arrives here with no rows and adds "needs three bands, not 0" to its
        // decode fault.
        if (_praise.size() != 3) {
            Fault("praise_value", "needs three bands, not " + std::to_string(_praise.size()));
            return;
        }
        for (size_t i = 0; i < _praise.size(); ++i) {
            // The position decides the expected stars: the row at index 0 must have 1, index 1
            // must have 2 and index 2 must have 3. The order of the rows in the file therefore
            // matters, and no sorting is done here.
            if (_praise[i].starNum != static_cast<int>(i) + 1)
                Fault("praise_value", "band " + std::to_string(i + 1) + " has " + std::to_string(_praise[i].starNum) +
                                          " stars");
            // The index test keeps the first band from reading before the vector. The rise has to
            // be strict: starts of 0, 60 and 60 report band 3, because band 2 would have no width.
            if (i > 0 && _praise[i].rangeMin <= _praise[i - 1].rangeMin)
                Fault("praise_value", "band " + std::to_string(i + 1) + " does not start above the one before");
        }
    }

    // Covers praise, tasks, bidding, rating and the two bubble tables. The praise names are
    // checked apart from the bands, so they are still looked up when the number of bands is wrong.
    void CheckEconomy() {
        CheckPraiseBands();
        for (const auto& r : _praise) Text("praise_value", r.name);
        for (const auto& r : _praiseWords) {
            Text("accept_praise_value_guest_word", r.word);
            Ref("accept_praise_value_guest_word", _guestIds, r.guestId, "guest kind");
        }
        Unique("main_task_config", _tasks, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _tasks) CheckTask(r);
        Unique("bidding_task_config", _bids, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _bids) {
            Text("bidding_task_config", r.name);
            Text("bidding_task_config", r.desc);
            Items("bidding_task_config", r.rewards);
        }
        Unique("evaluation_system_config", _rating, [](const auto& r) { return std::to_string(r.level); });
        for (const auto& r : _rating) {
            Text("evaluation_system_config", r.name);
            // The last argument tells conditions from rewards: only with true are NewGuest values
            // looked up among the guests.
            KindNumberPairs("evaluation_system_config", r.condition, false);
            KindNumberPairs("evaluation_system_config", r.reward, true);
        }
        // For the two bubble tables the level is the key, and its uniqueness is the one thing
        // checked beyond decoding.
        Unique("airplane_bubble_config", _airplane, [](const auto& r) { return std::to_string(r.level); });
        Unique("publicity_bubble_config", _publicity, [](const auto& r) { return std::to_string(r.level); });
    }

    // The task type decides what value1 and value2 refer to, so the same number can be right for
    // one type and unknown for another. Types without a branch have their texts and rewards
    // checked, but not their values.
    void CheckTask(const MainTaskConfig& r) {
        Text("main_task_config", r.windowDesc);
        Text("main_task_config", r.mainPageDesc);
        Items("main_task_config", r.rewards);
        // Cast once for the three branches below, because the id sets hold ints.
        int target = static_cast<int>(r.value1);
        if (r.type == MainTaskTypeEnum::BuildingUpgrade) {
            Ref("main_task_config", _buildingIds, target, "building");
            // A building task names its property in value2. The lookup shows that the property has
            // upgrade rows, not that this building lists it as upgradable.
            Ref("main_task_config", _upgradeProperties, static_cast<int>(r.value2), "upgradable property");
        } else if (r.type == MainTaskTypeEnum::DeviceUpgrade) {
            Ref("main_task_config", _deviceIds, target, "device");
        } else if (r.type == MainTaskTypeEnum::UnlockZone) {
            Ref("main_task_config", _zoneIds, target, "zone");
        }
    }

    // Items come first as the base of this group: materials, cards and sculptures are each tied to
    // an item id, and resolving a sculpture or opening a chest yields items.
    void CheckCollections() {
        Unique("item_config", _items, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _items) {
            Text("item_config", r.name);
            Text("item_config", r.desc);
        }
        // Materials have no id of their own here; the item id is the key, so one item can have at
        // most one material row. Function cards work the same way.
        Unique("material_config", _materials, [](const auto& r) { return std::to_string(r.itemId); });
        for (const auto& r : _materials) {
            Ref("material_config", _itemIds, r.itemId, "item");
            Ref("material_config", _materialZoneIds, static_cast<int>(r.zoneId), "material zone");
        }
        Unique("material_pit_config", _pits, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _pits) Ref("material_pit_config", _materialZoneIds, static_cast<int>(r.zoneId), "material zone");
        Unique("material_zone_config", _materialZones, [](const auto& r) { return std::to_string(static_cast<int>(r.id)); });
        for (const auto& r : _materialZones) Text("material_zone_config", r.name);
        Unique("function_card_config", _cards, [](const auto& r) { return std::to_string(r.itemId); });
        for (const auto& r : _cards) Ref("function_card_config", _itemIds, r.itemId, "item");
        Unique("snow_sculpture_config", _sculptures, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _sculptures) {
            Text("snow_sculpture_config", r.name);
            // A sculpture shares its id with its item, so a new sculpture needs a row in
            // item_config under the same number.
            Ref("snow_sculpture_config", _itemIds, r.id, "item");
            Items("snow_sculpture_config", r.getItemsAfterResolve);
        }
        Unique("snow_sculpture_level_config", _sculptureLevels,
               [](const auto& r) { return std::to_string(r.id) + " level " + std::to_string(r.level); });
        // Several level rows may point to the same sculpture. A sculpture without level rows is
        // not reported.
        for (const auto& r : _sculptureLevels) Ref("snow_sculpture_level_config", _sculptureIds, r.id, "sculpture");
        // A chest id recurs once per level, so the key joins both, as for the building and device
        // levels.
        Unique("treasure_chest_config", _chests,
               [](const auto& r) { return std::to_string(static_cast<int>(r.id)) + " level " + std::to_string(r.level); });
        for (const auto& r : _chests) Items("treasure_chest_config", r.awards);
    }

    // Checks the levels first, then the pieces and the two reward tables, which tie an item to a
    // hunt level.
    void CheckTreasureHunt() {
        Unique("treasure_hunt_level_config", _huntLevels, [](const auto& r) { return std::to_string(r.id); });
        // A level without a range takes an empty list and so has no rules to check. Each rule that
        // is present needs exactly three parts, and all of them have to be whole numbers; their
        // order and limits are not compared.
        for (const auto& r : _huntLevels)
            for (const auto& rule : r.functionPieceRange.value_or(std::vector<std::string>{}))
                if (auto parts = Parts("treasure_hunt_level_config", rule, 3, 3))
                    for (const auto& part : *parts) Whole("treasure_hunt_level_config", part);
        Unique("treasure_hunt_function_piece_config", _pieces, [](const auto& r) { return std::to_string(static_cast<int>(r.id)); });
        for (const auto& r : _pieces) Text("treasure_hunt_function_piece_config", r.name);
        Unique("treasure_hunt_reward_piece_config", _rewardPieces, [](const auto& r) { return std::to_string(r.id); });
        // Both halves of the link are tested independently, so a row with an unknown item and an
        // unknown level gives two faults.
        for (const auto& r : _rewardPieces) {
            Ref("treasure_hunt_reward_piece_config", _itemIds, r.itemId, "item");
            Ref("treasure_hunt_reward_piece_config", _huntLevelIds, r.levelId, "level");
        }
        Unique("treasure_hunt_clearance_reward_config", _clearance, [](const auto& r) { return std::to_string(r.id); });
        for (const auto& r : _clearance) {
            Ref("treasure_hunt_clearance_reward_config", _itemIds, r.itemId, "item");
            Ref("treasure_hunt_clearance_reward_config", _huntLevelIds, r.levelId, "level");
        }
    }

    // The Config folder under the assets folder; the text table lies elsewhere and is not read
    // through this path.
    std::filesystem::path _config;
    Language _language;
    // In the order found, starting with any problem of the text table, then those of decoding,
    // then those of the checks.
    std::vector<std::string> _faults;

    // Rows as decoded, in file order. They are filled once by DecodeAll and only read after that.
    std::vector<BuildingConfig> _buildings;
    std::vector<BuildingUpgradeConfig> _upgrades;
    std::vector<BuildingUpgradeDescConfig> _upgradeDescs;
    std::vector<BuildingPhaseConfig> _phases;
    std::vector<DeviceConfig> _devices;
    std::vector<DeviceUpgradeDescConfig> _deviceDescs;
    // The one table here whose row order is itself checked, in CheckPraiseBands.
    std::vector<PraiseValueConfig> _praise;
    std::vector<AcceptPraiseValueGuestWordConfig> _praiseWords;
    std::vector<GuestConfig> _guests;
    std::vector<GuestLevelConfig> _guestLevels;
    std::vector<GuestTipsConfig> _tips;
    std::vector<ZoneConfig> _zones;
    std::vector<MainTaskConfig> _tasks;
    std::vector<BiddingConfig> _bids;
    std::vector<ItemConfig> _items;
    std::vector<MaterialConfig> _materials;
    std::vector<FunctionCardConfig> _cards;
    std::vector<MaterialPitConfig> _pits;
    std::vector<MaterialZoneConfig> _materialZones;
    std::vector<SnowSculptureConfig> _sculptures;
    std::vector<SnowSculptureLevelConfig> _sculptureLevels;
    std::vector<TreasureChestConfig> _chests;
    std::vector<TreasureHuntClearanceRewardConfig> _clearance;
    std::vector<TreasureHuntFunctionPieceConfig> _pieces;
    std::vector<TreasureHuntLevelConfig> _huntLevels;
    std::vector<TreasureHuntRewardPieceConfig> _rewardPieces;
    std::vector<AirplaneBubbleConfig> _airplane;
    std::vector<PublicityBubbleConfig> _publicity;
    std::vector<EvaluationSystemConfig> _rating;

    // Filled by CollectDefinedIds from the tables above. An empty set makes each lookup in it
    // fail, which is what happens when its table could not be decoded.
    std::set<int> _zoneIds, _buildingIds, _deviceIds, _upgradeProperties, _deviceDescIds, _guestIds, _tipIds, _itemIds,
        _materialZoneIds, _sculptureIds, _huntLevelIds, _describedProperties;
};

}  // namespace

// Each call builds its own Checker, so nothing carries over between calls, and the files are read
// anew.
std::vector<std::string> ConfigContentChecker::Check(const std::filesystem::path& assetsDir) {
    return Checker(assetsDir).Run();
}

}  // namespace game
