#include "game/guests/paths/AStarHelper.h"

#include <algorithm>

#include "game/guests/paths/PathFindingNode.h"

namespace game {

float AStarHelper::GetDistanceToEndNode(const PathFindingNode& node, const PathFindingNode& endNode) {
    return eng::Vector3::Distance(node.Position(), endNode.Position());
}

float AStarHelper::GetDistanceBetweenNode(const PathFindingNode& startNode, const PathFindingNode& endNode) {
    return eng::Vector3::Distance(startNode.Position(), endNode.Position());
}

void AStarHelper::SortOpenList(std::vector<PathFindingNode*>& openList) {
    // An insertion sort: stable, and it needs no buffer.
    for (size_t i = 1; i < openList.size(); ++i) {
        PathFindingNode* node = openList[i];
        size_t at = i;
        for (; at > 0 && node->tmpF < openList[at - 1]->tmpF; --at) openList[at] = openList[at - 1];
        openList[at] = node;
    }
}

void AStarHelper::GetPathByEndNode(PathFindingNode& node, unsigned stamp, float& distance,
                                   std::vector<PathFindingNode*>& path) {
    path.assign(1, &node);
    distance = 0;
    // A parent is always a node closed earlier in the same search, so the chain ends; the bound only guards it.
    for (PathFindingNode* cur = &node; cur->searchStamp == stamp && cur->tmpParentNode && path.size() < 100000;) {
        PathFindingNode* parent = cur->tmpParentNode;
        distance += GetDistanceBetweenNode(*cur, *parent);
        path.push_back(parent);
        cur = parent;
    }
    std::reverse(path.begin(), path.end());
}

}  // namespace game
