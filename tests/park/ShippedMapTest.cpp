/*
 * Runs the shipped park map and its baked path cache through the real loader, path finder and bake
 * check. The fixture reads the prefab, the cache and the covers as text once per test. One test
 * instantiates the map and joins paths from the cache; the others alter a copy of the prefab text
 * and hand it to Check or Bake, which report faults as text. Engine state is global, so it is
 * started before and shut down after each test.
 */
#include <gtest/gtest.h>

#include "tests/core/util/LogCapture.h"
#include "tools/parkmap/MapFiles.h"

namespace {

class ShippedMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        parkmap::StartEngine(SNOWFIELD_SOURCE_ASSETS);
        const std::filesystem::path assets = SNOWFIELD_SOURCE_ASSETS;
        // An unreadable file becomes empty text, so the failure shows in the test bodies and not
        // here.
        prefab = parkmap::ReadFile(assets / "Park/ParkMap.prefab").value_or("");
        cache = parkmap::ReadFile(assets / "Resources/ZonePathData.json").value_or("");
        covers = parkmap::ReadCovers(assets);
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    // The map with one node's component or transform changed.
    std::string Edited(const std::string& node, const std::function<void(parkmap::OrderedJson&)>& edit) const {
        // Parsing the untouched prefab on each call keeps edits from piling up, so a copy carries
        // one fault at a time. If no node has the given name, edit is not called and the map comes
        // back unchanged.
        auto json = parkmap::OrderedJson::parse(prefab);
        for (auto& child : json["children"])
            if (child["name"] == "PathGraph")
                for (auto& n : child["children"])
                    if (n["name"] == node) edit(n);
        return json.dump(2) + "\n";
    }

    testutil::LogCapture logs;
    std::string prefab, cache;
    std::map<std::string, std::string> covers;
};

TEST_F(ShippedMapTest, EveryPairOfNodesInDifferentZonesResolvesFromTheCacheAlone) {
    auto source = eng::Template::Parse(prefab, "Park/ParkMap.prefab");
    ASSERT_TRUE(source);
    eng::GameObject* root = eng::TemplateInstantiator::Instantiate(*source);
    ASSERT_NE(root, nullptr);
    const auto nodes = parkmap::ParkMapBake::GraphNodes(*root);
    ASSERT_EQ(nodes.size(), 192u);
    // Pins the end of the map order as well as the count, since the cache is loaded against this
    // same list.
    EXPECT_EQ(nodes[191]->gameObject().name(), "node_PT1");
    game::PathFindingStorageMgr::Instance().InitFrom(cache, nodes);
    auto* finder = root->GetComponentInChildren<game::PathFindingMgr>();
    ASSERT_NE(finder, nullptr);
    // The counter is compared as a difference, so searches made before this point do not matter.
    const unsigned searches = game::PathFindingHelper::SearchCount();
    int pairs = 0;
    for (auto* a : nodes)
        for (auto* b : nodes) {
            // Pairs inside one zone are left out, as the claim covers only paths between zones. Of
            // 192 * 192 = 36864 ordered pairs, more than 30000 must remain, which keeps the loop
            // from passing on an almost empty set.
            if (a->Zone() == b->Zone()) continue;
            game::PathData path = finder->FindPath(*a, *b);
            ASSERT_EQ(path.nodeList.front(), a);
            ASSERT_EQ(path.nodeList.back(), b);
            ++pairs;
        }
    EXPECT_GT(pairs, 30000);
    // An unchanged count proves that no pair fell back to a live search, which could return a
    // correct path and hide a gap in the cache.
    EXPECT_EQ(game::PathFindingHelper::SearchCount(), searches);
    EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 0);
}

TEST_F(ShippedMapTest, TheCheckPassesOnTheShippedFilesAndNamesTheFirstFaultOfABrokenCopy) {
    // The unedited files must pass first; otherwise the messages below could come from a fault
    // already in the map.
    EXPECT_EQ(parkmap::ParkMapBake::Check(prefab, cache, covers), "");
    // A one-way link: B0 keeps its link to P0 but P0 forgets B0.
    const std::string oneWay = Edited("node_P0", [](parkmap::OrderedJson& n) {
        for (auto& c : n["components"])
            if (c["type"] == "PathFindingNode") c["connectNode"].erase(c["connectNode"].begin());
    });
    EXPECT_EQ(parkmap::ParkMapBake::Check(oneWay, cache, covers), "the link node_B0 -> node_P0 is one-way");
    // A node moved inside its zone: the cached lengths no longer match.
    const std::string moved = Edited("node_P1", [](parkmap::OrderedJson& n) { n["transform"]["position"]["x"] = -7; });
    // The new place is still inside the zone's boxes, so the box check stays quiet and the
    // comparison with the cache is what fails.
    EXPECT_NE(parkmap::ParkMapBake::Check(moved, cache, covers).find("ZonePathData.json is not as baked"),
              std::string::npos);
    // A node moved out of its zone's boxes.
    const std::string outside = Edited("node_FA0", [](parkmap::OrderedJson& n) { n["transform"]["position"]["y"] = 9; });
    EXPECT_EQ(parkmap::ParkMapBake::Check(outside, cache, covers), "node_FA0 lies outside the boxes of FoodZone");
    const std::string unknown = Edited("node_SC", [](parkmap::OrderedJson& n) { n["tag"] = "Shop"; });
    EXPECT_EQ(parkmap::ParkMapBake::Check(unknown, cache, covers), "node_SC has the unknown tag \"Shop\"");
    // Copying the node's own first link gives a repeat of a valid link, so neither the loading nor
    // the one-way check can be what objects.
    const std::string twice = Edited("node_M1", [](parkmap::OrderedJson& n) {
        for (auto& c : n["components"])
            if (c["type"] == "PathFindingNode") c["connectNode"].push_back(c["connectNode"][0]);
    });
    EXPECT_EQ(parkmap::ParkMapBake::Check(twice, cache, covers), "node_M1 lists its link to node_PB9 twice");
    const std::string noExit = Edited("node_PZd", [](parkmap::OrderedJson& n) {
        for (auto& c : n["components"])
            if (c["type"] == "PathFindingNode") c["isZoneOutNode"] = false;
    });
    EXPECT_EQ(parkmap::ParkMapBake::Check(noExit, cache, covers), "zone PlayZone has no exit");
    // Path finders sit beside PathGraph, not in it, so Edited cannot reach them and the prefab is
    // changed by hand here.
    auto json = parkmap::OrderedJson::parse(prefab);
    for (auto& child : json["children"])
        if (child["name"] == "PathFinders")
            for (auto& finder : child["children"])
                if (finder["name"] == "pf_food") finder["components"][0]["startNode"]["ref"] = "#node_C1";
    EXPECT_EQ(parkmap::ParkMapBake::Check(json.dump(2) + "\n", cache, covers),
              "path finder pf_food starts outside its zone FoodZone (at node_C1)");
    const std::string missing = Edited("node_X", [](parkmap::OrderedJson& n) {
        for (auto& c : n["components"])
            if (c["type"] == "PathFindingNode") c["connectNode"].push_back({{"ref", "#node_Nowhere"}});
    });
    // A reference to a node that does not exist already fails at loading. The returned text only
    // points to the log, so the log is searched for the missing name.
    EXPECT_EQ(parkmap::ParkMapBake::Check(missing, cache, covers), "Park/ParkMap.prefab does not load (see the log)");
    EXPECT_TRUE(logs.Contains("node_Nowhere"));
}

TEST_F(ShippedMapTest, TheBakeRefusesASearchThatDoesNotReachItsEnd) {
    // PSe is the play-snow zone's only way in; without any link to or from it the zone is cut off.
    const std::string cut = Edited("node_PSe", [](parkmap::OrderedJson& n) {
        for (auto& c : n["components"])
            if (c["type"] == "PathFindingNode") c["connectNode"] = parkmap::OrderedJson::array();
    });
    // Emptying node_PSe's own list leaves its neighbours still pointing at it. Those links go too,
    // so that the graph is cut cleanly and has no one-way links.
    auto json = parkmap::OrderedJson::parse(cut);
    for (auto& child : json["children"])
        if (child["name"] == "PathGraph")
            for (auto& n : child["children"])
                for (auto& c : n["components"])
                    if (c["type"] == "PathFindingNode") {
                        auto& links = c["connectNode"];
                        // Walking from the back keeps the indexes still to visit valid after an
                        // erase; an empty list is skipped because the test fails before i wraps.
                        for (size_t i = links.size(); i-- > 0;)
                            if (links[i]["ref"] == "#node_PSe") links.erase(links.begin() + static_cast<long>(i));
                    }
    const parkmap::BakeResult result = parkmap::ParkMapBake::Bake(json.dump(2) + "\n", covers);
    EXPECT_NE(result.error.find("does not reach its end"), std::string::npos) << result.error;
    // A refused bake hands back no cache text, so a partial cache cannot be mistaken for a result.
    EXPECT_TRUE(result.cacheText.empty());
}

}  // namespace
