#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "game/guests/paths/PathData.h"

namespace game {

class PathFindingNode;

// A zone manager's path finder. All share one graph and one cache; the start node only seeds the nearest-node
// search. A path inside one zone comes from the cache, a path between zones is joined from three cached pieces
// through the best pair of exits, anything else is searched.
class PathFindingMgr : public eng::Component {
public:
    eng::Ref<PathFindingNode> startNode;

    void Awake() override;

    PathData FindPath(PathFindingNode& startNode, PathFindingNode& endNode, const std::string& zoneTag = {});
    PathData FindPath(eng::Vector3 startPos, PathFindingNode& endNode, const std::string& zoneTag = {});
    PathData FindPath(eng::Vector3 startPos, eng::Vector3 endPos, const std::string& zoneTag = {});
    PathData FindPathBase(PathFindingNode& startNode, PathFindingNode& endNode, const std::string& zoneTag = {});
    // The node nearest point (among the zone's nodes when zoneTag is given), starting from startNode: a node
    // replaces the candidate only when strictly nearer. Null without a start node and nodes.
    PathFindingNode* FindClosestNodeByPos(eng::Vector3 point, const std::string& zoneTag = {}) const;

    template <class V>
    void Reflect(V& v) {
        v("startNode", startNode);
    }

private:
    struct ExitDistance {
        PathFindingNode* exit;
        float distance;
    };

    // The zone's exits with their cached distance from node into out; false after the warning when there are none.
    static bool ExitsWithDistance(const PathFindingNode& node, const char* noExits, const char* noDistance,
                                  std::vector<ExitDistance>& out);
    // The cached pieces from start through the best pair of exits to end, into nodes_.
    bool TryFindPathBetweenZones(PathFindingNode& startNode, PathFindingNode& endNode, float& distance);
    // nodes_ as the path, tag and length.
    PathData Made(const std::string& zoneTag, float distance) const;

    // Kept from query to query for their room: a path is put together here and copied out at its size.
    std::vector<ExitDistance> startExits_, endExits_;
    std::vector<PathFindingNode*> nodes_;
};

}  // namespace game
