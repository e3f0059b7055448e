#pragma once
#include <vector>

namespace game {

class PathFindingNode;

// The pieces of the bounded A* search over the node graph. Distances are straight 3D distances between the
// nodes' world positions, in float.
class AStarHelper {
public:
    static constexpr int kMaxIterations = 1001;

    static float GetDistanceToEndNode(const PathFindingNode& node, const PathFindingNode& endNode);
    static float GetDistanceBetweenNode(const PathFindingNode& startNode, const PathFindingNode& endNode);
    // By F ascending; entries with equal F keep their order (what a bubble sort that swaps only a greater left
    // neighbour gives). In place: the list is nearly sorted from one step to the next.
    static void SortOpenList(std::vector<PathFindingNode*>& openList);
    // The chain of parents set by the search numbered stamp, from its root to node, into path (its room kept), and
    // its length.
    static void GetPathByEndNode(PathFindingNode& node, unsigned stamp, float& distance,
                                 std::vector<PathFindingNode*>& path);
};

}  // namespace game
