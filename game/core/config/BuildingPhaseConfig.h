#pragma once
#include <string>
#include <vector>

#include "game/core/util/parkObjIdEnum.h"

namespace game {

// One look of a building and the stars that lead out of it.
class BuildingPhaseConfig {
public:
    parkObjIdEnum buildingId = parkObjIdEnum::None;
    int phase = 0;
    int needStar = 0;
    std::vector<std::string> img;

    template <class V>
    void Reflect(V& v) {
        v("buildingId", buildingId);
        v("phase", phase);
        v("needStar", needStar);
        v("img", img);
    }
};

}  // namespace game
