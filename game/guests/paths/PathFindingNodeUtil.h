#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

class PathFindingNodeUtil {
public:
    // The nodes' world positions, in order.
    static std::vector<eng::Vector3> ToList(const std::vector<PathFindingNode*>& nodes);
};

}  // namespace game
