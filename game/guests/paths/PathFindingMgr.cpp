#include "game/guests/paths/PathFindingMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/core/util/LogUtil.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathFindingHelper.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/guests/paths/PathFindingTraversingHelper.h"

namespace game {
namespace {

using NodeList = std::vector<PathFindingNode*>;

bool Missing(float distance) { return std::fabs(distance + 1) < 0.0001f; }

struct ExitDistance {
    PathFindingNode* exit;
    float distance;
};

// The zone's exits with their cached distance from node; false after the warning when there are none.
bool ExitsWithDistance(const PathFindingStorageMgr& cache, const PathFindingNode& node, const char* noExits,
                       const char* noDistance, std::vector<ExitDistance>& out) {
    const auto& dict = cache.GetAllZoneOutNodeDict();
    auto it = dict.find(node.Zone());
    if (it == dict.end() || it->second.empty()) {
        LogUtil::LogWarn(noExits);
        return false;
    }
    for (PathFindingNode* exit : it->second) {
        const float d = cache.TryGetDistance(node, *exit);
        if (!Missing(d)) out.push_back({exit, d});
    }
    if (out.empty()) LogUtil::LogWarn(noDistance);
    return !out.empty();
}

void RemoveFirst(NodeList& list, const PathFindingNode* node) {
    auto it = std::find(list.begin(), list.end(), node);
    if (it == list.end()) {
        LogUtil::LogWarn("???");
        return;
    }
    list.erase(it);
}

}  // namespace

void PathFindingMgr::Awake() { PathFindingTraversingHelper::Init(); }

PathData PathFindingMgr::FindPath(PathFindingNode& start, PathFindingNode& end, const std::string& zoneTag) {
    PathFindingStorageMgr& cache = PathFindingStorageMgr::Instance();
    if (start.Zone() == end.Zone()) {
        if (auto cached = cache.TryGetPath(start, end)) return PathData(std::move(*cached), zoneTag, 0);
        return FindPathBase(start, end, zoneTag);
    }
    PathData joined;
    if (TryFindPathBetweenZones(start, end, zoneTag, joined)) return joined;
    return FindPathBase(start, end, zoneTag);
}

bool PathFindingMgr::TryFindPathBetweenZones(PathFindingNode& start, PathFindingNode& end, const std::string& zoneTag,
                                             PathData& out) {
    PathFindingStorageMgr& cache = PathFindingStorageMgr::Instance();
    std::vector<ExitDistance> startExits, endExits;
    if (!ExitsWithDistance(cache, start, "未查询到起点区域的出口节点", "未查询到到任何起点区域的出口节点距离", startExits))
        return false;
    if (!ExitsWithDistance(cache, end, "未查询到终点区域的出口节点", "未查询到到任何终点区域的出口节点距离", endExits))
        return false;
    float best = std::numeric_limits<float>::max();
    PathFindingNode* bestA = nullptr;
    PathFindingNode* bestB = nullptr;
    for (const ExitDistance& a : startExits) {
        for (const ExitDistance& b : endExits) {
            const float between = cache.TryGetDistance(*a.exit, *b.exit);
            if (Missing(between)) continue;
            const float total = a.distance + between + b.distance;
            if (total < best) {
                best = total;
                bestA = a.exit;
                bestB = b.exit;
            }
        }
    }
    if (!bestA) {
        LogUtil::LogWarn("未查询到任何区域出口节点间的距离");
        return false;
    }
    auto first = cache.TryGetPath(start, *bestA);
    if (!first) return LogUtil::LogWarn("未查询到第一段路径"), false;
    auto second = cache.TryGetPath(*bestA, *bestB);
    if (!second) return LogUtil::LogWarn("未查询到第二段路径"), false;
    auto third = cache.TryGetPath(*bestB, end);
    if (!third) return LogUtil::LogWarn("未查询到第三段路径"), false;
    RemoveFirst(*first, bestA);
    RemoveFirst(*second, bestB);
    NodeList nodes = std::move(*first);
    nodes.insert(nodes.end(), second->begin(), second->end());
    nodes.insert(nodes.end(), third->begin(), third->end());
    out = PathData(std::move(nodes), zoneTag, best);
    return true;
}

PathData PathFindingMgr::FindPath(eng::Vector3 startPos, PathFindingNode& end, const std::string& zoneTag) {
    PathFindingNode* start = FindClosestNodeByPos(startPos, zoneTag);
    if (!start) return PathData({&end}, zoneTag, 0);
    return FindPath(*start, end, zoneTag);
}

PathData PathFindingMgr::FindPath(eng::Vector3 startPos, eng::Vector3 endPos, const std::string& zoneTag) {
    PathFindingNode* start = FindClosestNodeByPos(startPos, zoneTag);
    PathFindingNode* end = FindClosestNodeByPos(endPos, zoneTag);
    if (!start || !end) return PathData();
    return FindPath(*start, *end, zoneTag);
}

PathData PathFindingMgr::FindPathBase(PathFindingNode& start, PathFindingNode& end, const std::string& zoneTag) {
    float distance = 0;
    NodeList nodes = PathFindingHelper::findPathByAStar(start, end, distance);
    return PathData(std::move(nodes), zoneTag, distance);
}

PathFindingNode* PathFindingMgr::FindClosestNodeByPos(eng::Vector3 point, const std::string& zoneTag) const {
    PathFindingNode* candidate = startNode.Get();
    float best = candidate ? eng::Vector3::Distance(candidate->Position(), point) : std::numeric_limits<float>::max();
    const NodeList& nodes =
        zoneTag.empty() ? PathFindingTraversingHelper::Nodes() : PathFindingTraversingHelper::NodesWithTag(zoneTag);
    for (PathFindingNode* node : nodes) {
        const float d = eng::Vector3::Distance(node->Position(), point);
        if (d < best) {
            best = d;
            candidate = node;
        }
    }
    return candidate;
}

}  // namespace game
