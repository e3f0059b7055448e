/*
 * Checks which collider a point query picks and which points a single collider covers. The fixture
 * starts a headless engine for each test and shuts it down afterwards. The first test stacks
 * overlapping boxes and removes the winner again and again to reveal the ranking; the second asks
 * box and polygon colliders directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    // With a null layer no renderer is added, so the box must rank by an ancestor's renderer or,
    // lacking one, below those that have one. Size and offset keep their defaults.
    static eng::BoxCollider2D* Box(const char* name, const char* layer, int order, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        if (layer) {
            auto* renderer = go->AddComponent<eng::SpriteRenderer>();
            renderer->sortingLayerName = layer;
            renderer->sortingOrder = order;
        }
        return go->AddComponent<eng::BoxCollider2D>();
    }
};

TEST_F(Physics2DTest, PointQueryReturnsTheColliderDrawnOnTopThenTheNewest) {
    auto* bare = Box("bare", nullptr, 0);
    auto* game = Box("game", "Game", 5);
    eng::GameObject* ui = eng::GameObject::Create("ui");
    auto* uiRenderer = ui->AddComponent<eng::SpriteRenderer>();
    uiRenderer->sortingLayerName = "UI";
    auto* child = Box("childOfUi", nullptr, 0, &ui->transform());  // ranks by its ancestor's renderer
    auto* gameLater = Box("gameLater", "Game", 5);
    auto* gameLower = Box("gameLower", "Game", 4);
    // The shift keeps the box over (0.1, 0.1), 0.2 left of its centre, but takes it off (-0.4,
    // 0.1), 0.7 left of it, where bare is then the one remaining hit.
    gameLower->transform().SetPosition({0.3f, 0, 0});

    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.1f, 0.1f}), child);
    child->SetEnabled(false);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.1f, 0.1f}), gameLater);
    gameLater->gameObject().SetActive(false);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.1f, 0.1f}), game);
    // Half of 0.1 is 0.05, so the point at 0.1 now falls outside this box and the lower order 4
    // gets its turn.
    game->size = {0.1f, 0.1f};
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.1f, 0.1f}), gameLower);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({-0.4f, 0.1f}), bare);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DTest, CollidersFollowOffsetScaleAndPolygonShape) {
    eng::GameObject* go = eng::GameObject::Create("box");
    go->transform().SetPosition({10, 0, 0});
    go->transform().SetLocalScale({2, 2, 1});
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->offset = {0, 0.7f};
    box->size = {1.2f, 3};
    EXPECT_TRUE(box->OverlapPoint({10, 4.3f}));   // (0.7 + 1.5) x 2 = 4.4 high
    EXPECT_FALSE(box->OverlapPoint({10, 4.5f}));
    // The right edge is at 10 + 1.2 = 11.2, between the two points tried.
    EXPECT_TRUE(box->OverlapPoint({11.1f, 1}));   // half width 0.6 x 2
    EXPECT_FALSE(box->OverlapPoint({11.3f, 1}));

    auto* triangle = eng::GameObject::Create("tri")->AddComponent<eng::PolygonCollider2D>();
    triangle->points = {{0, 0}, {2, 0}, {0, 2}};
    EXPECT_TRUE(triangle->OverlapPoint({0.5f, 0.5f}));
    // The slanted side is x + y = 2. This point sums to 3, so it is outside although it lies
    // within the triangle's bounding box.
    EXPECT_FALSE(triangle->OverlapPoint({1.5f, 1.5f}));
    triangle->points.resize(2);
    // Two points enclose no area, so nothing is hit.
    EXPECT_FALSE(triangle->OverlapPoint({0.1f, 0.1f}));
}

}  // namespace
