#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace {
using eng::RectTransform;
using eng::Vector2;
using eng::Vector3;

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        parent = Make("Parent", nullptr);
        parent->SetSizeDelta({400, 200});
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    static RectTransform* Make(const char* name, RectTransform* p) {
        auto* go = eng::GameObject::CreateWith<RectTransform>(name, p);
        return static_cast<RectTransform*>(&go->transform());
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 localPos, size;
    } cases[] = {
        // Centred point anchors: the pivot sits at the parent's centre plus the offset.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {10, 20}, {50, 30}},
        // Top-left corner anchor with a top-left pivot.
        {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 95}, {50, 30}},
        // Stretched horizontally: width follows the parent, less 20.
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 40}, {0, 0}, {380, 40}},
        // Stretched both ways with a pivot at the bottom-left: the anchored position is relative to that corner.
        {{0, 0}, {1, 1}, {0, 0}, {10, 10}, {0, 0}, {-190, -90}, {400, 200}},
    };
    for (const auto& c : cases) {
        RectTransform* rt = Make("Child", parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->localPosition().xy(), c.localPos);
        EXPECT_EQ(rt->rect().size(), c.size);
        EXPECT_EQ(rt->rect().min(), (Vector2{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}));
    }
}

TEST_F(RectTransformTest, WorldCornersFollowParentScaleAndPosition) {
    parent->SetLocalScale({2, 2, 1});
    parent->SetPosition({100, 50, 0});
    RectTransform* rt = Make("Child", parent);
    rt->SetSizeDelta({10, 20});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({5, 5});
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector3{110, 60, 0}));
    EXPECT_EQ(corners[1], (Vector3{110, 100, 0}));
    EXPECT_EQ(corners[2], (Vector3{130, 100, 0}));
    EXPECT_EQ(corners[3], (Vector3{130, 60, 0}));
}

TEST_F(RectTransformTest, ChildrenFollowAParentResizedAtRunTime) {
    RectTransform* stretched = Make("Stretched", parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-20, -20});
    RectTransform* corner = Make("Corner", stretched);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({-5, -5});

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(stretched->rect().size(), (Vector2{580, 280}));
    // The corner element keeps its offset from the stretched element's top-right corner.
    EXPECT_EQ(corner->localPosition().xy(), (Vector2{285, 135}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-5, -5}));

    // Anchors changed at run time keep the anchored position and move the element.
    corner->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(corner->localPosition().xy(), (Vector2{-295, -145}));
}

TEST_F(RectTransformTest, MovesThroughTransformBecomeTheAnchoredPosition) {
    RectTransform* rt = Make("Child", parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPosition({30, 40, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{230, 140}));
    // Re-parenting keeps the world position; the anchored position is then against the new parent.
    RectTransform* other = Make("Other", nullptr);
    other->SetSizeDelta({100, 100});
    other->SetPosition({1000, 0, 0});
    rt->SetParent(other);
    EXPECT_EQ(rt->position(), (Vector3{30, 40, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-920, 90}));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 77);
    EXPECT_EQ(rt->rect().height, 77);
    EXPECT_EQ(rt->position(), (Vector3{30, 40, 0}));
}

}  // namespace

namespace {

TEST(RectTemplate, RectObjectsOfATemplateBecomeRectTransformsWithTheirLayout) {
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::RegisterUiTypes();
    auto tpl = eng::Template::Parse(R"({"name":"Panel","rect":{"sizeDelta":{"x":400,"y":200}},
        "children":[{"name":"Corner","rect":{"anchorMin":{"x":1,"y":1},"anchorMax":{"x":1,"y":1},
                     "pivot":{"x":1,"y":1},"sizeDelta":{"x":50,"y":20}}}]})",
                                   "Test/Panel.prefab");
    ASSERT_TRUE(tpl);
    eng::GameObject* panel = eng::TemplateInstantiator::Instantiate(*tpl);
    ASSERT_NE(panel, nullptr);
    auto* corner = dynamic_cast<RectTransform*>(&panel->transform().GetChild(0)->transform());
    ASSERT_NE(corner, nullptr);
    EXPECT_FLOAT_EQ(corner->rect().width, 50);
    // Anchored at the parent's top-right corner with its own top-right pivot.
    EXPECT_FLOAT_EQ(corner->localPosition().x, 200);
    EXPECT_FLOAT_EQ(corner->localPosition().y, 100);
    eng::Engine::Shutdown();
}

}  // namespace
