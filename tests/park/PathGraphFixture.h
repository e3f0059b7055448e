#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathFindingHelper.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/guests/paths/PathFindingTraversingHelper.h"
#include "tests/core/util/LogCapture.h"

namespace parktest {

// A small walking graph built by hand: nodes by name, in creation order (their ids), with tags, exits and links.
class PathGraphFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        finder = eng::GameObject::Create("finder")->AddComponent<game::PathFindingMgr>();
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    game::PathFindingNode* Node(const std::string& name, float x, float y, const std::string& tag = "Lease",
                                bool exit = false) {
        auto* go = eng::GameObject::Create(name);
        go->SetTag(tag);
        go->transform().SetPosition({x, y, 0});
        auto* node = go->AddComponent<game::PathFindingNode>();
        node->nodeId = static_cast<int>(order.size());
        node->isZoneOutNode = exit;
        nodes[name] = node;
        order.push_back(node);
        return node;
    }
    // Links in the order given, one way; Link2 both ways.
    void Link(const std::string& from, const std::vector<std::string>& to) {
        for (const auto& t : to) nodes[from]->connectNode.push_back(nodes[t]);
    }
    void Link2(const std::string& a, const std::string& b) {
        Link(a, {b});
        Link(b, {a});
    }
    // Indexes the graph with the cache text and lets path finders see the nodes.
    void Index(const std::string& cacheText = "") {
        game::PathFindingTraversingHelper::InitFrom(order);
        game::PathFindingStorageMgr::Instance().InitFrom(cacheText, order);
        finder->startNode = order.front();
    }
    std::vector<int> Ids(const game::PathData& path) const {
        std::vector<int> ids;
        for (const auto* n : path.nodeList) ids.push_back(n->nodeId);
        return ids;
    }

    testutil::LogCapture logs;
    game::PathFindingMgr* finder = nullptr;
    std::map<std::string, game::PathFindingNode*> nodes;
    std::vector<game::PathFindingNode*> order;
};

}  // namespace parktest
