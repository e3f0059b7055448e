/*
 * Checks and carries out building property upgrades against the saved building, the config tables
 * and the player's items, and works out what could be bought next. TryUpgrade runs CheckUpgrade
 * first and then edits the saved record in place, so the pointers it follows depend on that check
 * having passed. The panel data and the guests' wishes read the same saved levels without changing
 * them. They judge a price by one item of the next row, whereas CheckUpgrade tests the building's
 * full spend list.
 */
#include "game/state/rules/BuildingUpgradeRules.h"

#include <algorithm>

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

// Walks the whole list without stopping, so with duplicate ids the last entry wins. The pointer
// leads into the saved list itself: writing through it changes the saved level, and it must not be
// kept once the list can grow.
PairIdLevel* LastLevelEntry(BuildingStorageModel& storage, PropertyIdEnum propertyId) {
    PairIdLevel* found = nullptr;
    for (auto& pair : storage.propertyLevelList)
        if (pair.id == static_cast<int>(propertyId)) found = &pair;
    return found;
}

// A row without a price item counts as payable. This looks at a single item, so a true answer does
// not replace the full test in CheckUpgrade.
bool FirstItemOwned(const BuildingUpgradeConfig& upgrade) {
    const BigNumItemData* first = upgrade.GetUnlockCoinItemData();
    return !first || ItemDataHandler::Instance().CheckIsItemEnough(*first);
}

}  // namespace

// A row without the item costs zero, which makes it the cheapest wherever costs are compared
// below.
BigNumber BuildingUpgradeRules::CoinOf(const BuildingUpgradeConfig& upgrade) {
    const BigNumItemData* coin = upgrade.GetUnlockCoinItemData();
    return coin ? coin->num : BigNumber::ZERO;
}

// The first failure picks the message, so a player short of both experience and resources is told
// about experience. The storage test has to come first because the phase is read from that record.
DataHandlerCallResult BuildingUpgradeRules::CheckUpgrade(parkObjIdEnum buildingId, PropertyIdEnum propertyId) {
    auto& buildings = BuildingDataHandler::Instance();
    auto& tables = BuildingConfigMgr::Instance();
    BuildingStorageModel* storage = buildings.GetBuildingStorage(buildingId);
    if (!storage) return DataHandlerCallResult::FailWithKey("showToast_Error");
    if (!tables.GetBuildingPhaseConfig(buildingId, storage->phase))
        return DataHandlerCallResult::FailWithKey("showToast_FailToGetPhaseConfig");
    int level = buildings.GetBuildingPropertyLevel(static_cast<int>(buildingId), static_cast<int>(propertyId));
    // With a maximum of 10, level 9 passes because 10 < 10 is false, and level 10 is refused
    // because 10 < 11.
    if (tables.GetPropertyMaxLevel(propertyId) < level + 1)
        return DataHandlerCallResult::FailWithKey("showToast_MaxLevel");
    // TryUpgrade writes to this entry, so knowing the level number alone is not enough.
    if (!LastLevelEntry(*storage, propertyId)) return DataHandlerCallResult::FailWithKey("showToast_FailToGetLevel");
    const BuildingConfig* building = tables.GetBuildingConfig(buildingId);
    if (!building) return DataHandlerCallResult::FailWithKey("showToast_FailToGetBuildingConfig");
    const BuildingUpgradeConfig* upgrade = tables.GetBuildingUpgradeConfig(propertyId, level + 1);
    if (!upgrade) return DataHandlerCallResult::FailWithKey("showToast_FailToGetUpgradeConfig");
    const std::vector<BigNumItemData>* spend = building->GetUpgradePropertySpend(propertyId, level + 1);
    if (!spend) return DataHandlerCallResult::FailWithKey("showToast_FailToGetUpgradeConsumption");
    auto& items = ItemDataHandler::Instance();
    if (!items.IsExpEnough(upgrade->needExp)) return DataHandlerCallResult::FailWithKey("ShowToast_NoEnoughExp");
    if (!items.CheckIsItemsEnough(*spend)) return DataHandlerCallResult::FailWithKey("ShowToast_ResourceNotEnough");
    return DataHandlerCallResult::GetSucc();
}

DataHandlerCallResult BuildingUpgradeRules::TryUpgrade(parkObjIdEnum buildingId, PropertyIdEnum propertyId) {
    DataHandlerCallResult check = CheckUpgrade(buildingId, propertyId);
    if (!check.result) return check;
    auto& tables = BuildingConfigMgr::Instance();
    // CheckUpgrade has already found this record, the level entry and the phase row, so they are
    // dereferenced without another test.
    BuildingStorageModel& storage = *BuildingDataHandler::Instance().GetBuildingStorage(buildingId);
    PairIdLevel& entry = *LastLevelEntry(storage, propertyId);
    const BuildingUpgradeConfig& upgrade = *tables.GetBuildingUpgradeConfig(propertyId, entry.level + 1);
    std::vector<BigNumItemData> spend = upgrade.spend;
    // Looked up before storage.phase can move, so the stars are measured against the phase the
    // building is still in.
    const BuildingPhaseConfig& phase = *tables.GetBuildingPhaseConfig(buildingId, storage.phase);
    ++entry.level;
    // With needStar 5 and four stars saved, this upgrade makes five: the count returns to 0 and
    // phase 2 becomes 3. With three saved it makes four and the phase stays.
    if (++storage.starNum >= phase.needStar) {
        storage.starNum = 0;
        ++storage.phase;
    }
    auto& items = ItemDataHandler::Instance();
    items.GainItem(BigNumItemData::GetExp(BigNumber(upgrade.getExp)));
    MainDataHandler::SaveLocalData();
    DataHandlerCallResult spent = items.SpendItem(spend);
    if (spent.result) {
        // Raised only once SpendItem has succeeded, and the save after it covers the spending.
        EventMgr::Instance().buildingUpgrade.Invoke(buildingId, propertyId);
        MainDataHandler::SaveLocalData();
    }
    return spent;
}

const BuildingUpgradeConfig* BuildingUpgradeRules::GetPropertyNextUpgradeConfig(const BuildingStorageModel& storage,
                                                                                const PropertyIdEnum propertyId) {
    int level = BuildingDataHandler::GetLevelById(storage.propertyLevelList, static_cast<int>(propertyId));
    auto& tables = BuildingConfigMgr::Instance();
    // A negative level has no next row. With a maximum of 10, level 9 gives the row for 10. The
    // table lookup can give null as well, so callers test the result either way.
    if (level < 0 || level >= tables.GetPropertyMaxLevel(propertyId)) return nullptr;
    return tables.GetBuildingUpgradeConfig(propertyId, level + 1);
}

// The list holds pointers to config rows, not copies. Needs of 30, 10 and 20 leave here as 10, 20,
// 30, an order GetBuildingQuickUpgradeData depends on to stop its scan early.
void BuildingUpgradeRules::QuickUpgradeCandidates(const BuildingConfig& config, const BuildingStorageModel& storage,
                                                  std::vector<const BuildingUpgradeConfig*>& candidates) {
    auto& tables = BuildingConfigMgr::Instance();
    candidates.clear();
    for (PropertyIdEnum propertyId : config.canUpgradeProperty) {
        const PairIdLevel* pair = nullptr;
        for (const auto& p : storage.propertyLevelList)
            if (p.id == static_cast<int>(propertyId)) pair = &p;
        // A property without a saved entry is logged and skipped, so it does not keep the
        // building's other properties out of the list.
        if (!pair) {
            LogUtil::LogWarn(StrUtil::ReplacePlaceHolder("GetBuildingQuickUpgradeData error, id: {0}",
                                                         std::to_string(static_cast<int>(propertyId))));
            continue;
        }
        // A saved level the table has no row for is left out.
        const BuildingUpgradeConfig* current = tables.GetBuildingUpgradeConfig(propertyId, pair->level);
        if (!current || current->IsMaxLevel()) continue;
        if (const BuildingUpgradeConfig* next = tables.GetBuildingUpgradeConfig(propertyId, pair->level + 1))
            candidates.push_back(next);
    }
    // A handful of rows, sorted in place; equal needs keep the property order.
    for (size_t i = 1; i < candidates.size(); ++i)
        for (size_t j = i; j > 0 && candidates[j]->needExp < candidates[j - 1]->needExp; --j)
            std::swap(candidates[j], candidates[j - 1]);
}

BuildingQuickUpgradeData BuildingUpgradeRules::GetBuildingQuickUpgradeData(const BuildingConfig& config) {
    const parkObjIdEnum id = config.buildingId;
    const BuildingStorageModel* storage = BuildingDataHandler::Instance().GetBuildingStorage(id);
    if (!storage || !storage->isUnlocked) return {id, ParkObjStateEnum::NotUnlock, BigNumber::ZERO, 0};
    // Asked for every building once a second by the bottom bar: the list is kept from one call to the next.
    static thread_local std::vector<const BuildingUpgradeConfig*> candidates;
    // The kept list is emptied inside this call, so rows of the previously asked building cannot
    // remain. Being thread_local, it is not shared between threads.
    QuickUpgradeCandidates(config, *storage, candidates);
    if (candidates.empty()) return {id, ParkObjStateEnum::MaxLevel, BigNumber::ZERO, 0};
    const BuildingUpgradeConfig& first = *candidates.front();
    auto& items = ItemDataHandler::Instance();
    // Starts at the largest int so that a lower cost replaces it. Costs of 500 and then 300 leave
    // 300 here, with the experience need of the second row.
    BigNumber minCost(2147483647);
    int minCostExp = -1;
    bool anyExpEnough = false;
    for (const BuildingUpgradeConfig* candidate : candidates) {
        // Needs are ascending, so the first one out of reach ends the scan. With 20 experience and
        // needs of 10, 15, 40 and 50, the last two are not priced.
        if (!items.IsExpEnough(candidate->needExp)) break;
        anyExpEnough = true;
        BigNumber cost = CoinOf(*candidate);
        if (FirstItemOwned(*candidate)) return {id, ParkObjStateEnum::CanBuy, CoinOf(first), first.needExp};
        // The strict comparison keeps the earlier row on equal costs, which is the one needing no
        // more experience.
        if (cost < minCost) {
            minCost = cost;
            minCostExp = candidate->needExp;
        }
    }
    // Even the smallest need is out of reach, so that row is shown as the nearest goal. Past this
    // line at least one row had enough experience but none was payable.
    if (!anyExpEnough) return {id, ParkObjStateEnum::InsufficientExp, CoinOf(first), first.needExp};
    return {id, ParkObjStateEnum::InsufficientCoin, minCost, minCostExp};
}

std::vector<BuildingQuickUpgradeData> BuildingUpgradeRules::GetQuickUpgradeData() {
    std::vector<BuildingQuickUpgradeData> states;
    for (const auto& config : BuildingConfigMgr::Instance().GetBuildingConfigs())
        states.push_back(GetBuildingQuickUpgradeData(config));
    // The enum's own numbers would put missing experience (3) ahead of missing coins (4), so the
    // display order is given separately. MaxLevel falls to the default and comes last.
    auto rank = [](ParkObjStateEnum state) {
        switch (state) {
            case ParkObjStateEnum::CanBuy:
                return 0;
            case ParkObjStateEnum::InsufficientCoin:
                return 1;
            case ParkObjStateEnum::InsufficientExp:
                return 2;
            case ParkObjStateEnum::NotUnlock:
                return 3;
            default:
                return 4;
        }
    };
    // A stable sort is needed to keep table order among buildings of equal rank.
    std::stable_sort(states.begin(), states.end(),
                     [&](const auto& a, const auto& b) { return rank(a.state) < rank(b.state); });
    return states;
}

PropertyIdEnum BuildingUpgradeRules::GetBuildingFirstUpgradeProperty(parkObjIdEnum buildingId) {
    const BuildingStorageModel* storage = BuildingDataHandler::Instance().GetBuildingStorage(buildingId);
    if (!storage || !BuildingConfigMgr::Instance().GetBuildingConfig(buildingId)) return PropertyIdEnum::None;
    PropertyIdEnum best = PropertyIdEnum::None;
    BigNumber bestCost;
    for (const auto& pair : storage->propertyLevelList) {
        auto propertyId = static_cast<PropertyIdEnum>(pair.id);
        const BuildingUpgradeConfig* next = GetPropertyNextUpgradeConfig(*storage, propertyId);
        if (!next || !FirstItemOwned(*next)) continue;
        // None marks that nothing is chosen yet, so the first payable property is taken without
        // comparing against the unset bestCost. On equal costs the earlier saved entry stays.
        if (best == PropertyIdEnum::None || CoinOf(*next) < bestCost) {
            best = propertyId;
            bestCost = CoinOf(*next);
        }
    }
    if (best == PropertyIdEnum::None)
        LogUtil::Log("GetBuildingFirstUpgradeProperty error, no cna upgrade can upgrade property, buildId:" +
                     std::to_string(static_cast<int>(buildingId)));
    return best;
}

std::vector<GameGuestGiveTipsUnlockData> BuildingUpgradeRules::GetCurAllCanUpgradeBuilding() {
    std::vector<GameGuestGiveTipsUnlockData> wishes;
    AppendCurAllCanUpgradeBuilding(wishes);
    return wishes;
}

// Adds to the end and leaves existing entries alone, so wishes from several sources can share one
// list.
void BuildingUpgradeRules::AppendCurAllCanUpgradeBuilding(std::vector<GameGuestGiveTipsUnlockData>& into) {
    auto& items = ItemDataHandler::Instance();
    for (const auto& storage : GamePlayDataHandler::Instance().Storage().buildings) {
        if (!storage.isUnlocked || !BuildingConfigMgr::Instance().GetBuildingConfig(storage.id)) continue;
        // Points into this building's saved list, which the loop does not change. Null means no
        // property has qualified yet, so cheapestCost is not read before it is set.
        const PairIdLevel* cheapest = nullptr;
        BigNumber cheapestCost;
        for (const auto& pair : storage.propertyLevelList) {
            const BuildingUpgradeConfig* next =
                GetPropertyNextUpgradeConfig(storage, static_cast<PropertyIdEnum>(pair.id));
            if (!next || !items.IsExpEnough(next->needExp) || !FirstItemOwned(*next)) continue;
            if (!cheapest || CoinOf(*next) < cheapestCost) {
                cheapest = &pair;
                cheapestCost = CoinOf(*next);
            }
        }
        if (!cheapest) continue;
        // The wish carries the level the property has now, not the one wished for: a property at
        // level 4 is stored with 4 and the price of level 5.
        GameGuestGiveTipsUnlockData& wish = into.emplace_back(storage.id, cheapestCost, cheapest->level);
        wish.buildingPropertyId = static_cast<PropertyIdEnum>(cheapest->id);
    }
}

}  // namespace game
