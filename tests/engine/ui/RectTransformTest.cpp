#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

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

// A child's rectangle is laid against the parent's rectangle, which the parent's pivot shifts: a stretched child
// covers the parent and a corner-anchored child sits in the parent's corner whatever either pivot is.
TEST_F(RectTransformTest, ChildrenCoverTheParentsRectangleWhateverThePivots) {
    struct Case {
        Vector2 parentPivot, childPivot;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{0, 0}, {0.5f, 0.5f}}, {{0, 1}, {0.5f, 0.5f}},
        {{1, 1}, {0, 0}},             {{0.2f, 0.7f}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "parent pivot " << c.parentPivot.x << "," << c.parentPivot.y
                                          << " child pivot " << c.childPivot.x << "," << c.childPivot.y);
        RectTransform* box = Make("Box", nullptr);
        box->SetSizeDelta({400, 200});
        box->SetLocalScale({2, 2, 1});
        box->SetPosition({100, 50, 0});
        RectTransform* stretched = Make("Stretched", box);
        stretched->SetAnchors({0, 0}, {1, 1});
        stretched->SetSizeDelta({0, 0});
        stretched->SetPivot(c.childPivot);
        RectTransform* corner = Make("Corner", box);
        corner->SetAnchors({1, 1}, {1, 1});
        corner->SetPivot({1, 1});
        corner->SetSizeDelta({50, 20});
        // Set last so the children must follow a pivot change of a parent they already lie in.
        box->SetPivot(c.parentPivot);

        Vector3 outer[4], inner[4], small[4];
        box->GetWorldCorners(outer);
        stretched->GetWorldCorners(inner);
        corner->GetWorldCorners(small);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(inner[i], outer[i])) << "corner " << i;
        EXPECT_TRUE(Near(small[2], outer[2]));
        EXPECT_TRUE(Near(small[0], outer[2] - Vector3{100, 40, 0}));
    }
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

// Template reading writes the rect fields straight after giving the transform its (here absent, so zero)
// position; the fields must win, so children sit where their anchors put them in an off-centre-pivoted panel.
TEST(RectTemplate, ChildrenOfATemplateFollowTheirFieldsWhateverThePanelsPivot) {
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::RegisterUiTypes();
    const Vector2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
    for (Vector2 pivot : pivots) {
        SCOPED_TRACE(::testing::Message() << "panel pivot " << pivot.x << "," << pivot.y);
        auto tpl = eng::Template::Parse(R"({"name":"Panel","rect":{"pivot":{"x":)" + std::to_string(pivot.x) +
                                            R"(,"y":)" + std::to_string(pivot.y) + R"(},"sizeDelta":{"x":400,"y":200}},
            "children":[{"name":"Fill","rect":{"anchorMin":{"x":0,"y":0},"anchorMax":{"x":1,"y":1},
                                               "sizeDelta":{"x":0,"y":0}}},
                        {"name":"Corner","rect":{"anchorMin":{"x":1,"y":1},"anchorMax":{"x":1,"y":1},
                                                 "pivot":{"x":1,"y":1},"sizeDelta":{"x":50,"y":20}}},
                        {"name":"Centre","rect":{}}]})",
                                        "Test/Panel.prefab");
        ASSERT_TRUE(tpl);
        eng::GameObject* panel = eng::TemplateInstantiator::Instantiate(*tpl);
        ASSERT_NE(panel, nullptr);
        Vector3 outer[4], fill[4], corner[4], centre[4];
        static_cast<RectTransform&>(panel->transform()).GetWorldCorners(outer);
        static_cast<RectTransform&>(*panel->transform().GetChild(0)).GetWorldCorners(fill);
        static_cast<RectTransform&>(*panel->transform().GetChild(1)).GetWorldCorners(corner);
        static_cast<RectTransform&>(*panel->transform().GetChild(2)).GetWorldCorners(centre);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(fill[i], outer[i])) << "corner " << i;
        EXPECT_TRUE(Near(corner[2], outer[2]));
        EXPECT_TRUE(Near(corner[0], outer[2] - Vector3{50, 20, 0}));
        // Default fields: a 100 by 100 square on the panel's centre.
        EXPECT_TRUE(Near(centre[0] + Vector3{50, 50, 0}, (outer[0] + outer[2]) * 0.5f));
        eng::Object::DestroyImmediate(panel);
    }
    eng::Engine::Shutdown();
}

}  // namespace
