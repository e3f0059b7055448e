#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

class PathFindingNodeUtil {
public:
    // The nodes' world positions, in order, in place of the contents of points (its room kept).
    static void ToList(const std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points);
};

}  // namespace game
