#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

// Room for paths: the node and point lists of paths that ended, handed to the next paths the finders make, so walk
// after walk does not reach the heap once the pool is warm. Keeps up to kKept lists of each kind, of room for at
// least kRoom entries (lists made here have that much; smaller ones, copies made to size, are not kept).
class PathDataPool {
public:
    static constexpr size_t kKept = 64;
    static constexpr size_t kRoom = 64;

    // Lists with room for count entries, from the pool when theirs is short; they are left empty.
    static void Take(size_t count, std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points);
    // Keeps the lists' room when there is space; they are left empty either way.
    static void Give(std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points);
};

}  // namespace game
