#pragma once
#include <cstdint>
#include <vector>

namespace game {

// One cached path: node ids from start to end, both included, and its length.
struct PathAndDistance {
    std::vector<int> path;
    float distance = 0;
};

// A cache key; (a, b) and (b, a) are different keys.
struct NodeIdPair {
    int startNodeId = 0;
    int endNodeId = 0;

    bool operator==(const NodeIdPair&) const = default;
    uint64_t Key() const {
        return (static_cast<uint64_t>(static_cast<uint32_t>(startNodeId)) << 32) | static_cast<uint32_t>(endNodeId);
    }
};

struct NodeIdPairHash {
    size_t operator()(const NodeIdPair& pair) const { return std::hash<uint64_t>()(pair.Key()); }
};

}  // namespace game
