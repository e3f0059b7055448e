#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

// Room for paths: the node and point lists of paths that ended, handed to the next paths the finders make, so walk
// after walk does not reach the heap once the pool is warm. Keeps up to kKept lists of each kind.
class PathDataPool {
public:
    static constexpr size_t kKept = 64;

    // Fills the lists' room from the pool when they have none; they are left empty.
    static void Take(std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points);
    // Keeps the lists' room when there is space; they are left empty either way.
    static void Give(std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points);
};

}  // namespace game
