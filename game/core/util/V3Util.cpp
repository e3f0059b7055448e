/*
 * Small stateless helpers that measure, compare and depth-sort positions.
 */
#include "game/core/util/V3Util.h"

namespace game {

float V3Util::GetDistanceByPath(std::span<const eng::Vector3> points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += eng::Vector3::Distance(points[i - 1], points[i]);
    return total;
}

// Not transitive: two points that each equal a third can lie almost 0.2 apart.
bool V3Util::IsEqual(eng::Vector3 pos1, eng::Vector3 pos2) { return eng::Vector3::Distance(pos1, pos2) < 0.1f; }

// 1.5 gives -1500, -0.5 gives 500.
int V3Util::GetSortingOrderByY(float y) { return static_cast<int>(y * -1000.0f); }

}  // namespace game
