/*
 * Fills and extends walkable paths, deriving points from nodes and drawing list room from
 * PathDataPool, to which the destructor returns it.
 */
#include "game/guests/paths/PathData.h"

#include "game/guests/paths/PathDataPool.h"
#include "game/guests/paths/PathFindingNodeUtil.h"

namespace game {

PathData::PathData(std::vector<PathFindingNode*> nodes, std::string zoneTag, float length)
    : nodeList(std::move(nodes)), tag(std::move(zoneTag)), distance(length) {
    PathFindingNodeUtil::ToList(nodeList, pointList);
}

PathData::~PathData() { PathDataPool::Give(nodeList, pointList); }

// nodes must not be this path's own nodeList, because Take empties that list before the copy.
void PathData::SetNodes(const std::vector<PathFindingNode*>& nodes) {
    PathDataPool::Take(nodes.size(), nodeList, pointList);
    nodeList.assign(nodes.begin(), nodes.end());
    PathFindingNodeUtil::ToList(nodeList, pointList);
}

void PathData::KeepRoom() {
    PathDataPool::Take(PathDataPool::kRoom + 1, nodeList, pointList);
}

// Joins nodes and points alone; tag and distance stay those of this path, so the length is not
// summed.
void PathData::Add(const PathData& other) {
    nodeList.insert(nodeList.end(), other.nodeList.begin(), other.nodeList.end());
    pointList.insert(pointList.end(), other.pointList.begin(), other.pointList.end());
}

void PathData::AddPointToFirst(eng::Vector3 point) { pointList.insert(pointList.begin(), point); }

void PathData::AddPointToEnd(eng::Vector3 point) { pointList.push_back(point); }

}  // namespace game
