#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/state/records/BuildingDTO.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The buildings' saved records: entries at load, the unlock a zone brings, and the queries of the report.
class BuildingDataHandler {
public:
    static BuildingDataHandler& Instance();

    // Keeps the park record and appends an entry for every building row without one: level 1 for each
    // upgradable property, unlocked when the row is present from the start (or in the developer mode).
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    BuildingStorageModel* GetBuildingStorage(parkObjIdEnum buildingId);
    // The view of the building over its saved level list; null when it has no entry.
    std::shared_ptr<BuildingDTO> GetBuildingData(parkObjIdEnum buildingId);
    bool IsBuildingUnlock(parkObjIdEnum buildingId);
    int GetBuildingStarNum(parkObjIdEnum buildingId);
    int GetBuildPhase(parkObjIdEnum buildingId);
    int GetBuildingPropertyLevel(int buildingId, int propertyId);
    static int GetLevelById(const std::vector<PairIdLevel>& propertiesLevel, int propertyId);
    // Unlocks the building when one of its conditions passes, granting each property's level-1 experience.
    DataHandlerCallResult TryUnlockBuilding(parkObjIdEnum buildingId);
    // "{name},{phase},{stars}|" per saved building.
    std::string GetBuildingLevelForReport() const;
    void AppendBuildingLevelForReport(std::string& out) const;
    // "{property},{level}|" per saved property level.
    std::string GetBuildingPropertyForReport() const;
    void AppendBuildingPropertyForReport(std::string& out) const;

private:
    static void AppendBuildingName(std::string& out, parkObjIdEnum id);
    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
