#pragma once
#include <span>

#include "engine/core/Vector.h"

namespace game {

class V3Util {
public:
    // Sum of the distances between consecutive points; 0 for fewer than two.
    static float GetDistanceByPath(std::span<const eng::Vector3> points);
    // Closer than 0.1.
    static bool IsEqual(eng::Vector3 pos1, eng::Vector3 pos2);
    // The lower an object stands, the later it is drawn: y * -1000, truncated toward zero.
    static int GetSortingOrderByY(float y);
};

}  // namespace game
