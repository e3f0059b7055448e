#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace game {

class PathFindingNode;

// A walkable path: the points to walk, the nodes they came from (none for a queue's point path), a zone tag and the
// length its search reported. Callers extend it in place.
class PathData {
public:
    std::vector<PathFindingNode*> nodeList;
    std::vector<eng::Vector3> pointList;
    std::string tag;
    float distance = 0;

    PathData() = default;
    PathData(std::vector<PathFindingNode*> nodes, std::string zoneTag, float length);

    void Add(const PathData& other);
    void AddPointToFirst(eng::Vector3 point);
    void AddPointToEnd(eng::Vector3 point);
};

}  // namespace game
