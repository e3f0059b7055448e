/*
 * Checks that instantiating a live UI object yields a copy with the same rect fields, world
 * corners and children. The fixture starts a headless engine and builds a three-element panel from
 * a template under a 750 by 1334 screen. Each case changes that panel, copies it, compares the two
 * trees recursively and destroys the copy. The panel is not reset between cases, so changes
 * accumulate and their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace {
using eng::GameObject;
using eng::RectTransform;
using eng::Vector2;
using eng::Vector3;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // The tolerance is absolute and per axis; a NaN coordinate fails the comparison and so counts
    // as a mismatch.
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Gives null for an object with a plain Transform, which lets ExpectSameLayout report a lost
// RectTransform.
RectTransform* RectOf(GameObject& go) { return dynamic_cast<RectTransform*>(&go.transform()); }

// Both objects and their children are UI elements with the same fields and world corners.
void ExpectSameLayout(GameObject& original, GameObject& copy) {
    SCOPED_TRACE(original.name());
    RectTransform* a = RectOf(original);
    RectTransform* b = RectOf(copy);
    // A failed ASSERT leaves only this call, before the null pointer is used; the caller carries
    // on with the next child.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr) << "the copy lost its RectTransform";
    EXPECT_EQ(b->anchorMin(), a->anchorMin());
    EXPECT_EQ(b->anchorMax(), a->anchorMax());
    EXPECT_EQ(b->pivot(), a->pivot());
    EXPECT_EQ(b->anchoredPosition(), a->anchoredPosition());
    EXPECT_EQ(b->sizeDelta(), a->sizeDelta());
    Vector3 ca[4], cb[4];
    a->GetWorldCorners(ca);
    b->GetWorldCorners(cb);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(cb[i], ca[i])) << "corner " << i;
    // The loop indexes the copy's children by the original's count, so the counts must agree
    // first.
    ASSERT_EQ(b->childCount(), a->childCount());
    for (size_t i = 0; i < a->childCount(); ++i)
        ExpectSameLayout(a->GetChild(i)->gameObject(), b->GetChild(i)->gameObject());
}

class LiveCopy : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::RegisterUiTypes();
        screen = GameObject::CreateWith<RectTransform>("Screen");
        RectOf(*screen)->SetSizeDelta({750, 1334});
        // Covers an off-centre pivot, a stretched child and a corner-anchored child. Fill's
        // negative sizeDelta shrinks it inside the 400 by 200 panel to 380 by 190.
        auto tpl = eng::Template::Parse(R"({"name":"Panel","rect":{"pivot":{"x":0,"y":1},"anchoredPosition":{"x":-300,"y":400},
            "sizeDelta":{"x":400,"y":200}},
            "children":[{"name":"Fill","rect":{"anchorMin":{"x":0,"y":0},"anchorMax":{"x":1,"y":1},
                                               "sizeDelta":{"x":-20,"y":-10}}},
                        {"name":"Corner","rect":{"anchorMin":{"x":1,"y":1},"anchorMax":{"x":1,"y":1},
                                                 "pivot":{"x":1,"y":1},"anchoredPosition":{"x":-5,"y":-5},
                                                 "sizeDelta":{"x":50,"y":20}}}]})",
                                        "Test/Panel.prefab");
        // A fatal failure in SetUp makes gtest skip the test body, so the body can use panel
        // without a null check.
        ASSERT_TRUE(tpl);
        panel = eng::TemplateInstantiator::Instantiate(*tpl, &screen->transform());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    GameObject* screen = nullptr;
    GameObject* panel = nullptr;
};

// A copy of a live UI object keeps its layout, including what was changed at run time before copying (a field
// set directly, or a move through Transform that the element takes back into its anchored position).
TEST_F(LiveCopy, ACopiedUiObjectKeepsItsRectLayout) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> change;
    };
    const Case cases[] = {
        {"as built", [](GameObject&) {}},
        {"fields changed",
         [](GameObject& p) {
             RectOf(p)->SetSizeDelta({300, 150});
             RectOf(p)->SetPivot({0.5f, 0.5f});
             RectOf(p.transform().GetChild(1)->gameObject())->SetAnchors({0, 0}, {0, 0});
         }},
        {"moved through Transform",
         [](GameObject& p) {
             p.transform().SetLocalPosition({-250, 350, 0});
             // Corner's anchors are now at the panel's bottom-left, (-150, -75) for a 300 by 150
             // panel with a centred pivot, so local (10, 20) corresponds to anchored (160, 95).
             // The z of 3 has no place in the two-dimensional anchored position.
             p.transform().GetChild(1)->SetLocalPosition({10, 20, 3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*panel);
        Vector3 before = panel->transform().localPosition();
        GameObject* copy = eng::TemplateInstantiator::Instantiate(*panel, &screen->transform());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(Near(panel->transform().localPosition(), before)) << "copying moved the original";
        ExpectSameLayout(*panel, *copy);
        EXPECT_FLOAT_EQ(copy->transform().GetChild(1)->localPosition().z, panel->transform().GetChild(1)->localPosition().z);
        eng::Object::DestroyImmediate(copy);
    }
    // Copying only reads the original: a move through Transform afterwards still counts as a move.
    auto* corner = RectOf(panel->transform().GetChild(1)->gameObject());
    eng::TemplateInstantiator::Instantiate(*panel, &screen->transform());
    // Corner still stands at (10, 20, 3) from the last case, so a refresh that dropped this move
    // would show up as a different position.
    corner->SetLocalPosition({-60, -30, 0});
    corner->RefreshTree();
    EXPECT_TRUE(Near(corner->localPosition(), {-60, -30, 0}));
}

}  // namespace
