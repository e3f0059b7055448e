#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "tests/core/util/LogCapture.h"
#include "tools/parkmap/MapFiles.h"
#include "tools/parkmap/ParkMapBake.h"

namespace {

// Every path the shipped map gives, folded into one number: the ids of each path's nodes, its points and the bits
// of its length, pair after pair in map order. The expected numbers were taken from the finder as it walked the
// graph before its searches reused their buffers; any change to a single node, point or length changes them.
class ShippedPathResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        parkmap::StartEngine(SNOWFIELD_SOURCE_ASSETS);
        const std::filesystem::path assets = SNOWFIELD_SOURCE_ASSETS;
        auto source = eng::Template::Parse(parkmap::ReadFile(assets / "Park/ParkMap.prefab").value_or(""),
                                           "Park/ParkMap.prefab");
        ASSERT_TRUE(source);
        eng::GameObject* root = eng::TemplateInstantiator::Instantiate(*source);
        ASSERT_NE(root, nullptr);
        nodes = parkmap::ParkMapBake::GraphNodes(*root);
        game::PathFindingStorageMgr::Instance().InitFrom(
            parkmap::ReadFile(assets / "Resources/ZonePathData.json").value_or(""), nodes);
        finder = root->GetComponentInChildren<game::PathFindingMgr>();
        ASSERT_NE(finder, nullptr);
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    struct Digest {
        uint64_t hash = 1469598103934665603ull;
        int reached = 0, nodeCount = 0;  // paths from their start to their end; nodes over all paths
        void Add(uint64_t value) {
            for (int i = 0; i < 8; ++i) {
                hash ^= (value >> (8 * i)) & 0xff;
                hash *= 1099511628211ull;
            }
        }
        void Add(const game::PathData& path) {
            Add(path.nodeList.size());
            for (const game::PathFindingNode* n : path.nodeList) Add(static_cast<uint64_t>(n->nodeId));
            nodeCount += static_cast<int>(path.nodeList.size());
            Add(path.pointList.size());
            for (const eng::Vector3& p : path.pointList)
                Add((uint64_t{std::bit_cast<uint32_t>(p.x)} << 32) | std::bit_cast<uint32_t>(p.y));
            Add(std::bit_cast<uint32_t>(path.distance));
        }
    };

    // Every ordered pair of nodes (one node with itself included), in map order.
    Digest EveryPair(const std::function<game::PathData(game::PathFindingNode&, game::PathFindingNode&)>& find) {
        Digest digest;
        for (game::PathFindingNode* a : nodes)
            for (game::PathFindingNode* b : nodes) {
                const game::PathData path = find(*a, *b);
                digest.Add(path);
                if (!path.nodeList.empty() && path.nodeList.front() == a && path.nodeList.back() == b) ++digest.reached;
            }
        return digest;
    }

    testutil::LogCapture logs;
    std::vector<game::PathFindingNode*> nodes;
    game::PathFindingMgr* finder = nullptr;
};

TEST_F(ShippedPathResultsTest, TheSearchAndTheCachedJoinsGiveTheSamePathsAsBefore) {
    ASSERT_EQ(nodes.size(), 192u);
    struct Case {
        const char* name;
        std::function<game::PathData(game::PathFindingNode&, game::PathFindingNode&)> find;
        uint64_t hash;
        int reached, nodeCount;
    };
    const Case cases[] = {
        // 71 of the searches stop without reaching their end.
        {"search", [&](auto& a, auto& b) { return finder->FindPathBase(a, b); }, 0x2902ee44f69c3ee9ull, 36793, 526802},
        {"cache first", [&](auto& a, auto& b) { return finder->FindPath(a, b); }, 0x23e30b8e0a656b18ull, 36864, 526491},
    };
    for (const Case& c : cases) {
        const Digest digest = EveryPair(c.find);
        EXPECT_EQ(digest.hash, c.hash) << c.name;
        EXPECT_EQ(digest.reached, c.reached) << c.name;
        EXPECT_EQ(digest.nodeCount, c.nodeCount) << c.name;
    }
}

}  // namespace
