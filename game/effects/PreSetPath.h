#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace game {

// One preset flight of a treasure-hunt piece: its start offset and two curve points, z always 0.
struct PreSetPath {
    PreSetPath(float initX, float initY, float x1, float y1, float x2, float y2)
        : initPosOffset{initX, initY, 0}, path2{x1, y1, 0}, path3{x2, y2, 0} {}

    eng::Vector3 initPosOffset;
    eng::Vector3 path2;
    eng::Vector3 path3;

    // The fourteen upward flights, and the same with every number negated.
    static const std::vector<PreSetPath>& UpList();
    static const std::vector<PreSetPath>& DownList();
};

}  // namespace game
