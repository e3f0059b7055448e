#include "tests/park/PathGraphFixture.h"
#include "tools/parkmap/PathCacheBaker.h"

namespace {

using PathFindingTest = parktest::PathGraphFixture;
using game::PathFindingHelper;

// Equal F values keep their insertion order and values are overwritten on every visit, so this search does not
// return the shortest path [0, 1, 4] (length 8.07) but [0, 3, 2, 1, 4].
TEST_F(PathFindingTest, TheSearchFollowsLinkOrderOverwritesValuesAndTakesTheGrandparentShortcut) {
    Node("n0", 5, 4);
    Node("n1", 2, 2);
    Node("n2", 5, 2);
    Node("n3", 6, 5);
    Node("n4", 7, 5);
    Link("n0", {"n3", "n1"});
    Link("n1", {"n2", "n0", "n4"});
    Link("n2", {"n3", "n1"});
    Link("n3", {"n0", "n2"});
    Link("n4", {"n1"});
    Index();
    game::PathData path = finder->FindPathBase(*nodes["n0"], *nodes["n4"]);
    EXPECT_EQ(Ids(path), (std::vector<int>{0, 3, 2, 1, 4}));
    EXPECT_NEAR(path.distance, 13.407f, 0.001f);
    ASSERT_EQ(path.pointList.size(), 5u);
    EXPECT_FLOAT_EQ(path.pointList[1].x, 6);
    // Start equal to end: one node, length 0, reached in the first iteration.
    game::PathData same = finder->FindPathBase(*nodes["n2"], *nodes["n2"]);
    EXPECT_EQ(Ids(same), (std::vector<int>{2}));
    EXPECT_EQ(same.distance, 0);
}

// Values left by an earlier search must not make a path to a node the search cannot reach.
TEST_F(PathFindingTest, AnUnreachableEndGivesTheEndAloneWithAnErrorNamingBothIds) {
    Node("a0", 0, 0);
    Node("a1", 1, 0);
    Node("a2", 2, 0);
    Node("b0", 0, 5);
    Node("b1", 1, 5);
    Link2("a0", "a1");
    Link2("a1", "a2");
    Link2("b0", "b1");
    Index();
    EXPECT_EQ(Ids(finder->FindPathBase(*nodes["a0"], *nodes["a2"])), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(PathFindingHelper::LastSearchReachedEnd());
    game::PathData lost = finder->FindPathBase(*nodes["b0"], *nodes["a2"]);
    EXPECT_EQ(Ids(lost), (std::vector<int>{2}));
    EXPECT_EQ(lost.distance, 0);
    EXPECT_FALSE(PathFindingHelper::LastSearchReachedEnd());
    EXPECT_TRUE(logs.Contains("node 2 from node 3"));
}

// Two zones joined by their exits: Lease a1 - a2 - ax(exit) - bx(exit, FoodZone) - b1 - b2.
class PathCacheTest : public parktest::PathGraphFixture {
protected:
    void SetUp() override {
        PathGraphFixture::SetUp();
        Node("a1", 0, 0);
        Node("a2", 2, 0);
        Node("ax", 4, 0, "Lease", true);
        Node("bx", 6, 0, "FoodZone", true);
        Node("b1", 8, 0, "FoodZone");
        Node("b2", 8, 2, "FoodZone");
        Link2("a1", "a2");
        Link2("a2", "ax");
        Link2("ax", "bx");
        Link2("bx", "b1");
        Link2("b1", "b2");
        Index();
        std::vector<parkmap::PathCacheBaker::Entry> entries;
        ASSERT_EQ(parkmap::PathCacheBaker::Bake(order, *finder, entries), "");
        baked = parkmap::PathCacheBaker::ToText(entries);
    }
    std::string baked;
};

TEST_F(PathCacheTest, TheBakeStoresExitPathsOnceAndNothingBetweenOrdinaryNodes) {
    const auto members = game::PathFindingStorageMgr::Decode(baked);
    std::map<std::string, float> lengths;
    for (const auto& [name, value] : members) lengths[name] = value.distance;
    EXPECT_EQ(lengths, (std::map<std::string, float>{{"2,0", 4}, {"2,1", 2}, {"2,3", 2}, {"3,4", 2}, {"3,5", 4}}));
    EXPECT_EQ(members.at("3,5").path, (std::vector<int>{3, 4, 5}));
}

TEST_F(PathCacheTest, PathsBetweenZonesAreJoinedFromCachedPiecesWithoutASearch) {
    Index(baked);
    const unsigned searches = PathFindingHelper::SearchCount();
    game::PathData there = finder->FindPath(*nodes["a1"], *nodes["b2"]);
    EXPECT_EQ(Ids(there), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(there.distance, 10);
    game::PathData back = finder->FindPath(*nodes["b2"], *nodes["a1"]);
    EXPECT_EQ(Ids(back), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // Within one zone a cached pair is taken whole, with length 0.
    game::PathData inside = finder->FindPath(*nodes["ax"], *nodes["a1"]);
    EXPECT_EQ(Ids(inside), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(PathFindingHelper::SearchCount(), searches);
    EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 0);
    // Two ordinary nodes of one zone are never cached: one search.
    EXPECT_EQ(Ids(finder->FindPath(*nodes["a1"], *nodes["a2"])), (std::vector<int>{0, 1}));
    EXPECT_EQ(PathFindingHelper::SearchCount(), searches + 1);
}

TEST_F(PathCacheTest, WithoutTheCacheThePathsAreSearchedWithWarnings) {
    Index("");
    const unsigned searches = PathFindingHelper::SearchCount();
    EXPECT_EQ(Ids(finder->FindPath(*nodes["a1"], *nodes["b2"])), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(finder->FindPath(*nodes["b2"], *nodes["a1"])), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(PathFindingHelper::SearchCount(), searches + 2);
    EXPECT_TRUE(logs.Contains("未查询到到任何起点区域的出口节点距离"));
}

TEST_F(PathCacheTest, KeysThatAreNotTwoWholeNumbersAreSkippedAndUnknownIdsGiveNoPath) {
    Index(R"({"x,3":{"path":[0,3],"distance":1},"2,0":{"path":[2,1,0],"distance":4},)"
          R"("3,5":{"path":[3,4,5,77],"distance":4},"3,4":{"path":[3,4.5],"distance":2}})");
    auto& cache = game::PathFindingStorageMgr::Instance();
    EXPECT_EQ(cache.GetPathDict().size(), 2u);
    EXPECT_TRUE(logs.Contains("\"x,3\""));
    EXPECT_FALSE(cache.GetPathDict().count({0, 3}));
    // Reversed lookups read the stored list backwards and leave it as it is.
    auto reversed = cache.TryGetPath(*nodes["a1"], *nodes["ax"]);
    ASSERT_TRUE(reversed.has_value());
    EXPECT_EQ(reversed->front(), nodes["a1"]);
    EXPECT_EQ(cache.GetPathDict().at({2, 0}).path, (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(cache.TryGetDistance(*nodes["a1"], *nodes["ax"]), 4);
    // A path through a node that is not indexed is no path at all.
    EXPECT_FALSE(cache.TryGetPath(*nodes["bx"], *nodes["b2"]).has_value());
    EXPECT_EQ(cache.TryGetDistance(*nodes["a1"], *nodes["b1"]), -1);
    EXPECT_TRUE(logs.Contains("没找到距离 startNode=0,endNode=4"));
}

// A position snaps to the nearest node, among one zone's nodes when a tag is given; the start node wins unless a
// node is strictly nearer.
TEST_F(PathCacheTest, PositionsSnapToTheNearestNodeOfTheAskedZone) {
    finder->startNode = nodes["a2"];
    EXPECT_EQ(finder->FindClosestNodeByPos({7.9f, 1.8f, 0}), nodes["b2"]);
    EXPECT_EQ(finder->FindClosestNodeByPos({7.9f, 1.8f, 0}, "Lease"), nodes["ax"]);
    EXPECT_EQ(finder->FindClosestNodeByPos({7.9f, 1.8f, 0}, "NoSuchZone"), nodes["a2"]);
    EXPECT_EQ(finder->FindClosestNodeByPos({3, 0, 0}), nodes["a2"]);
}

}  // namespace
