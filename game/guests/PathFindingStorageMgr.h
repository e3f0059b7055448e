#pragma once
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/guests/paths/PathAndDistance.h"

namespace game {

class PathFindingNode;

// The baked path cache ("ZonePathData"), the index of path nodes by id and the zones' exit nodes. Built once at
// start-up from the nodes on active objects; read-only afterwards.
class PathFindingStorageMgr {
public:
    using PathDict = std::unordered_map<NodeIdPair, PathAndDistance, NodeIdPairHash>;
    using ZoneOutNodeDict = std::map<std::string, std::vector<PathFindingNode*>>;

    static PathFindingStorageMgr& Instance() { return eng::SingletonInstance<PathFindingStorageMgr>(); }

    // Loads "ZonePathData" and indexes the scene's nodes; logs the counts.
    void Init();
    // The same from a cache text (empty: no cache) and a node list in scene order.
    void InitFrom(const std::string& cacheText, const std::vector<PathFindingNode*>& nodes);

    // Member names "start,end"; a member whose name is not two whole numbers is skipped with a warning.
    static PathDict ConvertStringKeyStructToInDict(const std::map<std::string, PathAndDistance>& map);
    // Decodes the cache text; empty on a text that does not decode.
    static std::map<std::string, PathAndDistance> Decode(const std::string& text);

    void CollectAllNode(const std::vector<PathFindingNode*>& nodes);
    void FindAllZoneOutNodeDict(const std::vector<PathFindingNode*>& nodes);

    // Null when the cache holds neither direction, or names a node not indexed.
    std::optional<std::vector<PathFindingNode*>> TryGetPath(const PathFindingNode& startNode,
                                                            const PathFindingNode& endNode) const;
    // The same path added at the end of out; false, leaving out as it was, where TryGetPath gives null.
    bool TryAppendPath(const PathFindingNode& startNode, const PathFindingNode& endNode,
                       std::vector<PathFindingNode*>& out) const;
    // -1 with a warning when the cache holds neither direction.
    float TryGetDistance(const PathFindingNode& startNode, const PathFindingNode& endNode) const;

    const PathDict& GetPathDict() const { return pathDict; }
    const ZoneOutNodeDict& GetAllZoneOutNodeDict() const { return allZoneOutNodeDict; }
    const std::unordered_map<int, PathFindingNode*>& GetNodeDict() const { return nodeDict; }

private:
    // The ids' nodes added at the end of out; false, leaving out as it was, when one is not indexed.
    bool AppendIdList(const std::vector<int>& ids, bool reversed, std::vector<PathFindingNode*>& out) const;

    std::unordered_map<int, PathFindingNode*> nodeDict;
    ZoneOutNodeDict allZoneOutNodeDict;
    PathDict pathDict;
};

}  // namespace game
