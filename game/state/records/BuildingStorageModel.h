/*
 * Holds the saved progress of one building and passes each field to a visitor under its stored
 * name.
 */
#pragma once
#include <vector>

#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/PairIdLevel.h"

namespace game {

class BuildingStorageModel {
public:
    parkObjIdEnum id = parkObjIdEnum::None;
    int starNum = 0;
    bool isUnlocked = false;
    // Starts at 1, unlike the stars; the constructor below leaves it so, and the building locked.
    int phase = 1;
    std::vector<PairIdLevel> propertyLevelList;

    BuildingStorageModel() = default;
    BuildingStorageModel(parkObjIdEnum id_, std::vector<PairIdLevel> pairIdLevelList)
        : id(id_), propertyLevelList(std::move(pairIdLevelList)) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("starNum", starNum);
        v("isUnlocked", isUnlocked);
        v("phase", phase);
        v("propertyLevelList", propertyLevelList);
    }
};

}  // namespace game
