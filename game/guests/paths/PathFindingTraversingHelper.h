#pragma once
#include <map>
#include <string>
#include <vector>

namespace game {

class PathFindingNode;

// The scene node list shared by every path finder: the path nodes on active objects in scene order, with the
// nodes of each zone tag kept apart for the nearest-node search.
class PathFindingTraversingHelper {
public:
    static void Init();
    static void InitFrom(std::vector<PathFindingNode*> nodes);
    static const std::vector<PathFindingNode*>& Nodes() { return nodes_; }
    // The nodes carrying tag; empty for an unknown tag.
    static const std::vector<PathFindingNode*>& NodesWithTag(const std::string& tag);

private:
    static inline std::vector<PathFindingNode*> nodes_;
    static inline std::map<std::string, std::vector<PathFindingNode*>> byTag_;
};

}  // namespace game
