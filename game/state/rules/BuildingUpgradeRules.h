#pragma once
#include <vector>

#include "game/core/config/BuildingConfig.h"
#include "game/core/config/BuildingUpgradeConfig.h"
#include "game/state/records/BuildingQuickUpgradeData.h"
#include "game/state/records/BuildingStorageModel.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

namespace game {

// Building property upgrades: one level per purchase, each counted as a star, a full row of stars raising the
// building's phase; and the quick-upgrade panel's view of every building.
class BuildingUpgradeRules {
public:
    // Refusals are all found before anything changes. The upgrade's experience is granted before its price is
    // spent, so the checks see the experience owned before the upgrade.
    static DataHandlerCallResult TryUpgrade(parkObjIdEnum buildingId, PropertyIdEnum propertyId);
    // The row of the property's next level; null at its maximum.
    static const BuildingUpgradeConfig* GetPropertyNextUpgradeConfig(const BuildingStorageModel& storage,
                                                                     PropertyIdEnum propertyId);
    static BuildingQuickUpgradeData GetBuildingQuickUpgradeData(const BuildingConfig& config);
    // Every building, by state (can buy, short of coins, short of experience, locked, at maximum), table order
    // within a state.
    static std::vector<BuildingQuickUpgradeData> GetQuickUpgradeData();
    // The affordable property with the cheapest next level; None when there is none.
    static PropertyIdEnum GetBuildingFirstUpgradeProperty(parkObjIdEnum buildingId);
    // The guests' wishes: per unlocked building in saved order, its cheapest next property level that the player
    // can pay for and has the experience for; buildings without one give none.
    static std::vector<GameGuestGiveTipsUnlockData> GetCurAllCanUpgradeBuilding();
    // The same wishes appended to `into`.
    static void AppendCurAllCanUpgradeBuilding(std::vector<GameGuestGiveTipsUnlockData>& into);

private:
    static DataHandlerCallResult CheckUpgrade(parkObjIdEnum buildingId, PropertyIdEnum propertyId);
    // Fills `candidates` (emptied first) with the next level of each property below its maximum, the fewest
    // experience first.
    static void QuickUpgradeCandidates(const BuildingConfig& config, const BuildingStorageModel& storage,
                                       std::vector<const BuildingUpgradeConfig*>& candidates);
    static BigNumber CoinOf(const BuildingUpgradeConfig& upgrade);
};

}  // namespace game
