#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

// A walkable path: the points to walk, the nodes they came from (none for a queue's point path), a zone tag and the
// length its search reported. Callers extend it in place. An ended path leaves its lists' room to the finders'
// next paths (PathDataPool).
class PathData {
public:
    std::vector<PathFindingNode*> nodeList;
    std::vector<eng::Vector3> pointList;
    std::string tag;
    float distance = 0;

    PathData() = default;
    PathData(std::vector<PathFindingNode*> nodes, std::string zoneTag, float length);
    PathData(const PathData&) = default;
    PathData(PathData&&) noexcept = default;
    PathData& operator=(const PathData&) = default;
    PathData& operator=(PathData&&) noexcept = default;
    ~PathData();

    // nodes and their points in place of the lists' contents (their room kept, or the pool's).
    void SetNodes(const std::vector<PathFindingNode*>& nodes);
    // Room for a path as long as the finders make, for a path kept and refilled walk after walk: copying one
    // into it then needs no allocation.
    void KeepRoom();
    void Add(const PathData& other);
    void AddPointToFirst(eng::Vector3 point);
    void AddPointToEnd(eng::Vector3 point);
};

}  // namespace game
