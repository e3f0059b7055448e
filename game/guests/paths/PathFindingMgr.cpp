/*
 * Answers path requests between nodes or positions, preferring cached pieces over a fresh search.
 * Positions are first turned into their closest nodes. Within one zone a cached path is tried;
 * between zones TryFindPathBetweenZones joins three cached pieces through the best pair of exits.
 * Whatever the cache cannot supply goes to FindPathBase, which runs A*. The members nodes_,
 * startExits_ and endExits_ are scratch lists reused by successive requests, so requests must not
 * overlap.
 */
#include "game/guests/paths/PathFindingMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/core/util/LogUtil.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathDataPool.h"
#include "game/guests/paths/PathFindingHelper.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/guests/paths/PathFindingTraversingHelper.h"

namespace game {
namespace {

using NodeList = std::vector<PathFindingNode*>;

// The cache's distance lookup signals an absent entry with -1. The small tolerance avoids an exact
// float comparison, while a real distance of 0 still counts as present.
bool Missing(float distance) { return std::fabs(distance + 1) < 0.0001f; }

// More exits than the park map gives any zone (it has 25 in all).
constexpr size_t kExitRoom = 32;

// Removes the first node among list[begin, end).
void RemoveFirst(NodeList& list, size_t begin, size_t end, const PathFindingNode* node) {
    const auto last = list.begin() + static_cast<std::ptrdiff_t>(end);
    auto it = std::find(list.begin() + static_cast<std::ptrdiff_t>(begin), last, node);
    // The search stops at end, so a match in a later piece is not touched; a miss leaves the list
    // as it was.
    if (it == last) {
        LogUtil::LogWarn("???");
        return;
    }
    list.erase(it);
}

}  // namespace

// Init has to come first, because KeepRoom reads the node list to size the search's open list.
void PathFindingMgr::Awake() {
    PathFindingTraversingHelper::Init();
    PathFindingHelper::KeepRoom(PathFindingTraversingHelper::Nodes());
    startExits_.reserve(kExitRoom);
    endExits_.reserve(kExitRoom);
    // A path between zones joins three cached pieces.
    nodes_.reserve(3 * PathDataPool::kRoom);
}

// Collects the exits of the node's zone that have a cached distance from it. out is emptied first,
// so nothing from an earlier request stays in it. The result is false both when the zone has no
// exits and when none has a distance, with a different warning for each.
bool PathFindingMgr::ExitsWithDistance(const PathFindingNode& node, const char* noExits, const char* noDistance,
                                       std::vector<ExitDistance>& out) {
    const PathFindingStorageMgr& cache = PathFindingStorageMgr::Instance();
    out.clear();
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

// Copies nodes_ instead of moving it, so the scratch list keeps its room for the next request.
PathData PathFindingMgr::Made(const std::string& zoneTag, float distance) const {
    PathData path;
    path.SetNodes(nodes_);
    path.tag = zoneTag;
    path.distance = distance;
    return path;
}

PathData PathFindingMgr::FindPath(PathFindingNode& start, PathFindingNode& end, const std::string& zoneTag) {
    // Needed because the cache lookup appends to the list rather than replacing it.
    nodes_.clear();
    if (start.Zone() == end.Zone()) {
        // A cached path within one zone is returned with distance 0, as no length is looked up
        // here.
        if (PathFindingStorageMgr::Instance().TryAppendPath(start, end, nodes_)) return Made(zoneTag, 0);
        return FindPathBase(start, end, zoneTag);
    }
    float distance = 0;
    if (TryFindPathBetweenZones(start, end, distance)) return Made(zoneTag, distance);
    return FindPathBase(start, end, zoneTag);
}

// Tries all pairs of a start exit and an end exit. With legs 4 + 20 + 3 = 27 for one pair and 10 +
// 5 + 3 = 18 for another, the second wins, although its first exit is farther away. On equal
// totals the pair found first stays.
bool PathFindingMgr::TryFindPathBetweenZones(PathFindingNode& start, PathFindingNode& end, float& distance) {
    const PathFindingStorageMgr& cache = PathFindingStorageMgr::Instance();
    if (!ExitsWithDistance(start, "未查询到起点区域的出口节点", "未查询到到任何起点区域的出口节点距离", startExits_))
        return false;
    if (!ExitsWithDistance(end, "未查询到终点区域的出口节点", "未查询到到任何终点区域的出口节点距离", endExits_))
        return false;
    float best = std::numeric_limits<float>::max();
    PathFindingNode* bestA = nullptr;
    PathFindingNode* bestB = nullptr;
    for (const ExitDistance& a : startExits_) {
        for (const ExitDistance& b : endExits_) {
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
    // bestA and bestB are set together, so testing one covers both.
    if (!bestA) {
        LogUtil::LogWarn("未查询到任何区域出口节点间的距离");
        return false;
    }
    nodes_.clear();
    if (!cache.TryAppendPath(start, *bestA, nodes_)) return LogUtil::LogWarn("未查询到第一段路径"), false;
    // second and third mark where the later pieces begin. For pieces S A, A B and B E they are 2
    // and 4, and the list is S A A B B E. Removing B from [2, 4) and then A from [0, 2) leaves S A
    // B E.
    const size_t second = nodes_.size();
    if (!cache.TryAppendPath(*bestA, *bestB, nodes_)) return LogUtil::LogWarn("未查询到第二段路径"), false;
    const size_t third = nodes_.size();
    if (!cache.TryAppendPath(*bestB, end, nodes_)) return LogUtil::LogWarn("未查询到第三段路径"), false;
    // Each exit is left out of the piece that ends on it (the later piece first, so the earlier one's place holds).
    RemoveFirst(nodes_, second, third, bestB);
    RemoveFirst(nodes_, 0, second, bestA);
    distance = best;
    return true;
}

PathData PathFindingMgr::FindPath(eng::Vector3 startPos, PathFindingNode& end, const std::string& zoneTag) {
    PathFindingNode* start = FindClosestNodeByPos(startPos, zoneTag);
    // With no node to start from, the path is the end node alone.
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
    // The search replaces the contents of nodes_, so pieces left by a failed join between zones do
    // not end up in the result.
    PathFindingHelper::findPathByAStar(start, end, distance, nodes_);
    return Made(zoneTag, distance);
}

PathFindingNode* PathFindingMgr::FindClosestNodeByPos(eng::Vector3 point, const std::string& zoneTag) const {
    // startNode competes whatever its tag: at distance 5 it beats tagged nodes at 6. It is also
    // the answer when the tag has no nodes; without it the result can be null, which callers
    // check.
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
