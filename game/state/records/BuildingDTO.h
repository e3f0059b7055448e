#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/core/config/BuildingConfig.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/PairIdLevel.h"

namespace game {

// The view of one building that scene objects and windows hold. Its level list is the park record's own, so the
// view always shows the live levels.
class BuildingDTO {
public:
    // Null when the building has no row.
    const BuildingConfig* buildingConfig = nullptr;
    parkObjIdEnum id = parkObjIdEnum::None;
    // The row's upgradable properties in order; nothing when there is no row.
    std::optional<std::vector<PropertyIdEnum>> propertyIdList;
    std::shared_ptr<std::vector<PairIdLevel>> propertiesLevel;

    BuildingDTO(parkObjIdEnum id, std::shared_ptr<std::vector<PairIdLevel>> propertiesLevel);

    bool IsUnlock() const;
    int GetPhase(parkObjIdEnum buildingId) const;
    int GetStarNum(parkObjIdEnum buildingId) const;
    // -1, with an error log, when the building has no such property.
    int GetLevelById(int propertyId) const;
};

}  // namespace game
