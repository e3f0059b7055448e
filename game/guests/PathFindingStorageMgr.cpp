/*
 * Turns the baked JSON cache into paths and distances keyed by a pair of node ids, and indexes the
 * scene's nodes by id and its exit nodes by zone. A lookup tries the pair as asked and then the
 * swapped pair, so one stored direction serves both ways. Broken cache members are skipped one by
 * one with a warning, leaving the rest usable. The indexes hold plain pointers, so the nodes must
 * outlive every lookup.
 */
#include "game/guests/PathFindingStorageMgr.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {
namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12a" stops early and "
// 12" fails, since from_chars skips no blanks. A number too large for int is refused through the
// error code.
bool ReadWhole(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void PathFindingStorageMgr::Init() {
    const std::optional<std::string> text = eng::Resources::LoadText("ZonePathData");
    // A cache that cannot be loaded becomes an empty text, which Decode accepts without a warning.
    InitFrom(text.value_or(""), eng::GameObject::FindObjectsOfType<PathFindingNode>());
    size_t exits = 0;
    for (const auto& [zone, list] : allZoneOutNodeDict) exits += list.size();
    LogUtil::Log("path cache: " + std::to_string(pathDict.size()) + " paths, " + std::to_string(nodeDict.size()) +
                 " nodes, " + std::to_string(exits) + " exits in " + std::to_string(allZoneOutNodeDict.size()) +
                 " zones");
}

void PathFindingStorageMgr::InitFrom(const std::string& cacheText, const std::vector<PathFindingNode*>& nodes) {
    pathDict = ConvertStringKeyStructToInDict(Decode(cacheText));
    // Both indexes are only added to below, so a second run without clearing would keep old nodes
    // and list exits twice.
    nodeDict.clear();
    allZoneOutNodeDict.clear();
    CollectAllNode(nodes);
    FindAllZoneOutNodeDict(nodes);
}

std::map<std::string, PathAndDistance> PathFindingStorageMgr::Decode(const std::string& text) {
    std::map<std::string, PathAndDistance> out;
    // With exceptions turned off, a broken text gives a discarded value, which fails the object
    // check just as a JSON array or number does.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (!text.empty()) LogUtil::LogWarn("ZonePathData does not decode; the path cache is empty");
        return out;
    }
    for (const auto& [name, value] : j.items()) {
        PathAndDistance entry;
        if (!value.is_object() || !value.contains("path") || !value["path"].is_array()) {
            LogUtil::LogWarn("ZonePathData member " + name + " has no path; skipped");
            continue;
        }
        bool whole = true;
        for (const auto& id : value["path"]) {
            // After the first bad id the flag stays false and nothing more is stored. A value
            // written as 3.0 is a float to the parser and spoils the member too.
            whole = whole && id.is_number_integer();
            if (whole) entry.path.push_back(id.get<int>());
        }
        if (!whole) {
            LogUtil::LogWarn("ZonePathData member " + name + " holds an id that is not a whole number; skipped");
            continue;
        }
        // A missing or non-numeric distance does not drop the member; its path is still used, with
        // the distance the entry started with.
        if (value.contains("distance") && value["distance"].is_number()) entry.distance = value["distance"].get<float>();
        out.emplace(name, std::move(entry));
    }
    return out;
}

PathFindingStorageMgr::PathDict PathFindingStorageMgr::ConvertStringKeyStructToInDict(
    const std::map<std::string, PathAndDistance>& map) {
    PathDict dict;
    for (const auto& [name, value] : map) {
        const size_t comma = name.find(',');
        NodeIdPair pair;
        // "12,34" splits into 12 and 34. "1,2,3" is refused, because the part after the first
        // comma, "2,3", is not one whole number.
        if (comma == std::string::npos || !ReadWhole(std::string_view(name).substr(0, comma), pair.startNodeId) ||
            !ReadWhole(std::string_view(name).substr(comma + 1), pair.endNodeId)) {
            LogUtil::LogWarn("ZonePathData key \"" + name + "\" is not two node ids; skipped");
            continue;
        }
        // Different names can give the same pair, such as "01,2" and "1,2"; the one later in name
        // order wins.
        dict[pair] = value;
    }
    return dict;
}

void PathFindingStorageMgr::CollectAllNode(const std::vector<PathFindingNode*>& nodes) {
    for (PathFindingNode* node : nodes) {
        // The first node with an id keeps it; a later one is left out of the index with a warning.
        if (!nodeDict.emplace(node->nodeId, node).second) LogUtil::LogWarn("id has exist");
    }
}

// Exits stay in the order of the given list within their zone. A node turned away by
// CollectAllNode for its repeated id is still listed here if it is an exit.
void PathFindingStorageMgr::FindAllZoneOutNodeDict(const std::vector<PathFindingNode*>& nodes) {
    for (PathFindingNode* node : nodes)
        if (node->isZoneOutNode) allZoneOutNodeDict[node->Zone()].push_back(node);
}

bool PathFindingStorageMgr::AppendIdList(const std::vector<int>& ids, bool reversed,
                                         std::vector<PathFindingNode*>& out) const {
    const size_t before = out.size();
    for (size_t i = 0; i < ids.size(); ++i) {
        // For three ids the reversed reading takes indexes 2, 1, 0.
        auto it = nodeDict.find(ids[reversed ? ids.size() - 1 - i : i]);
        if (it == nodeDict.end()) {
            // Takes off the nodes this call has added, so the caller's earlier ones remain and no
            // half path is left.
            out.resize(before);
            return false;
        }
        out.push_back(it->second);
    }
    return true;
}

std::optional<std::vector<PathFindingNode*>> PathFindingStorageMgr::TryGetPath(const PathFindingNode& startNode,
                                                                            const PathFindingNode& endNode) const {
    std::vector<PathFindingNode*> path;
    if (!TryAppendPath(startNode, endNode, path)) return std::nullopt;
    return path;
}

bool PathFindingStorageMgr::TryAppendPath(const PathFindingNode& startNode, const PathFindingNode& endNode,
                                          std::vector<PathFindingNode*>& out) const {
    // A path from a node to itself needs no cache entry and consists of that one node.
    if (startNode.nodeId == endNode.nodeId) {
        out.push_back(const_cast<PathFindingNode*>(&startNode));
        return true;
    }
    // A stored entry for the asked direction decides the result: if it names an unindexed node,
    // the swapped pair is not tried.
    if (auto it = pathDict.find({startNode.nodeId, endNode.nodeId}); it != pathDict.end())
        return AppendIdList(it->second.path, false, out);
    if (auto it = pathDict.find({endNode.nodeId, startNode.nodeId}); it != pathDict.end())
        return AppendIdList(it->second.path, true, out);
    return false;
}

// The distance is the same in both directions. Only the cache is consulted, so a distance can
// exist where TryGetPath gives null for an unindexed node. Callers must test for -1 before adding
// distances up.
float PathFindingStorageMgr::TryGetDistance(const PathFindingNode& startNode, const PathFindingNode& endNode) const {
    if (startNode.nodeId == endNode.nodeId) return 0;
    if (auto it = pathDict.find({startNode.nodeId, endNode.nodeId}); it != pathDict.end()) return it->second.distance;
    if (auto it = pathDict.find({endNode.nodeId, startNode.nodeId}); it != pathDict.end()) return it->second.distance;
    LogUtil::LogWarn("没找到距离 startNode=" + std::to_string(startNode.nodeId) +
                     ",endNode=" + std::to_string(endNode.nodeId));
    return -1;
}

}  // namespace game
