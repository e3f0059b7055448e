/*
 * Clears points before reserving, so it ends with one entry per node; no pointer in nodes may be
 * null.
 */
#include "game/guests/paths/PathFindingNodeUtil.h"

#include "game/guests/paths/PathFindingNode.h"

namespace game {

void PathFindingNodeUtil::ToList(const std::vector<PathFindingNode*>& nodes, std::vector<eng::Vector3>& points) {
    points.clear();
    points.reserve(nodes.size());
    for (const PathFindingNode* node : nodes) points.push_back(node->Position());
}

}  // namespace game
