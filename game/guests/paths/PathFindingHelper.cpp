/*
 * Searches the node graph with A*, keeping the working values (G, H, F and parent) in the nodes
 * themselves. Each search takes a new stamp, and values with another stamp count as unset, so
 * nothing has to be wiped between searches. findPathByAStar takes the node with the lowest F off
 * the shared open list and Expand puts its neighbours on, after which the path is read back
 * through the parents. Because nodes and list are shared, two searches must not overlap.
 */
#include "game/guests/paths/PathFindingHelper.h"

#include <algorithm>

#include "game/core/util/LogUtil.h"
#include "game/guests/paths/AStarHelper.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {
namespace {

// A node's values as the running search sees them: none when an earlier search wrote them.
bool Touched(const PathFindingNode& node, unsigned stamp) { return node.searchStamp == stamp; }

PathFindingNode* ParentOf(const PathFindingNode& node, unsigned stamp) {
    return Touched(node, stamp) ? node.tmpParentNode : nullptr;
}

bool Links(const PathFindingNode& node, const PathFindingNode* target) {
    for (const auto& link : node.connectNode)
        if (link.Get() == target) return true;
    return false;
}

}  // namespace

// Sized by links, not nodes, because Expand adds a neighbour without checking whether it is
// already listed. With at most 4 links per node this reserves 1 + 1001 * 4 = 4005 entries.
void PathFindingHelper::KeepRoom(const std::vector<PathFindingNode*>& nodes) {
    size_t mostLinks = 0;
    for (const PathFindingNode* node : nodes)
        if (node) mostLinks = std::max(mostLinks, node->connectNode.size());
    openList_.reserve(1 + static_cast<size_t>(AStarHelper::kMaxIterations) * mostLinks);
}

void PathFindingHelper::findPathByAStar(PathFindingNode& startNode, PathFindingNode& endNode, float& distance,
                                        std::vector<PathFindingNode*>& path, const std::string&,
                                        const std::vector<std::string>&) {
    const unsigned stamp = ++stamp_;
    startNode.searchStamp = stamp;
    startNode.tmpG = 0;
    startNode.tmpH = AStarHelper::GetDistanceToEndNode(startNode, endNode);
    startNode.tmpParentNode = nullptr;
    startNode.tmpF = startNode.tmpG + startNode.tmpH;
    std::vector<PathFindingNode*>& openList = openList_;
    openList.assign(1, &startNode);
    for (int i = 0; i < AStarHelper::kMaxIterations; ++i) {
        AStarHelper::SortOpenList(openList);
        if (openList.empty()) break;
        PathFindingNode* current = openList.front();
        // The end is tested when it comes to the front, not when first found, so a shorter way to
        // it can still replace its parent before then.
        if (current == &endNode) break;
        openList.erase(openList.begin());
        current->closedStamp = stamp;
        Expand(*current, endNode, stamp, openList);
    }
    openList.clear();
    AStarHelper::GetPathByEndNode(endNode, stamp, distance, path);
    // The path holds at least the end node, so front() is valid. An end still waiting in the open
    // list when the iterations run out also counts as reached, since its parents lead back to the
    // start.
    lastReached_ = path.front() == &startNode;
    if (!lastReached_)
        LogUtil::LogErr("A* did not reach node " + std::to_string(endNode.nodeId) + " from node " +
                        std::to_string(startNode.nodeId));
}

// Besides the step from current, this tries a direct link from current's parent. If the parent has
// G 0, current is 3 away and next another 4, G is first 7; a direct link of length 5 lowers it to
// 5 and makes the parent next's parent, cutting current out of the path.
void PathFindingHelper::Expand(PathFindingNode& current, PathFindingNode& endNode, unsigned stamp,
                               std::vector<PathFindingNode*>& openList) {
    // Null for the start node, which has no parent, so its neighbours get no shortcut test.
    PathFindingNode* grandparent = ParentOf(current, stamp);
    for (const auto& link : current.connectNode) {
        PathFindingNode* next = link.Get();
        if (!next || next->closedStamp == stamp) continue;
        // Values are overwritten on every visit, not kept at their best.
        next->searchStamp = stamp;
        next->tmpG = current.tmpG + AStarHelper::GetDistanceBetweenNode(current, *next);
        next->tmpH = AStarHelper::GetDistanceToEndNode(*next, endNode);
        next->tmpParentNode = &current;
        next->tmpF = next->tmpG + next->tmpH;
        if (grandparent && Links(*grandparent, next)) {
            const float g = grandparent->tmpG + AStarHelper::GetDistanceBetweenNode(*grandparent, *next);
            const float f = g + AStarHelper::GetDistanceToEndNode(*next, endNode);
            if (f < next->tmpF) {
                next->tmpF = f;
                next->tmpG = g;
                next->tmpH = AStarHelper::GetDistanceToEndNode(*next, endNode);
                next->tmpParentNode = grandparent;
            }
        }
        openList.push_back(next);
    }
}

}  // namespace game
