// World poses are cached per transform; every change above a transform must reach it before its next read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Quaternion;
using eng::Transform;
using eng::Vector3;

// Compares component by component within 1e-4, since rotations and scales leave small rounding
// errors. `what` names the step that failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A chain of three transforms, grandparent, parent and child, with a separate root to move the
// child to. The child starts one unit along x from its parent.
class WorldTransformCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        grandparent = &eng::GameObject::Create("Grandparent")->transform();
        parent = &eng::GameObject::Create("Parent", grandparent)->transform();
        child = &eng::GameObject::Create("Child", parent)->transform();
        other = &eng::GameObject::Create("Other")->transform();
        child->SetLocalPosition({1, 0, 0});
        // Read everything once so the caches are filled before each change.
        ReadAll();
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    // Reads the derived values of the four transforms and drops the results. A value cached here
    // and not invalidated by the next change would show up as a stale read in the checks.
    void ReadAll() {
        for (Transform* t : {grandparent, parent, child, other}) {
            (void)t->position();
            (void)t->rotation();
            (void)t->lossyScale();
            (void)t->InverseTransformPoint({0, 0, 0});
        }
    }

public:
    // Public because the steps below reach these through a reference to the fixture class itself,
    // which protected access would not allow from a derived test.
    Transform* grandparent = nullptr;
    Transform* parent = nullptr;
    Transform* child = nullptr;
    Transform* other = nullptr;
};

TEST_F(WorldTransformCacheTest, AChildFollowsEveryChangeAboveIt) {
    // One change and the child's world position after it. The steps build on each other, so each
    // expected value includes the changes before it.
    struct Step {
        const char* what;
        std::function<void(WorldTransformCacheTest&)> change;
        Vector3 childWorld;
    };
    // The child's offset is (1, 0, 0). With the parent at (2, 3, 0) and the grandparent at x = 10
    // it is at (13, 3, 0). The quarter turn points the offset along y, giving (12, 4, 0). Scaling
    // the grandparent by 2 doubles what lies below it: 10 + 2 * 2 = 14 and 2 * (3 + 1) = 8. Turned
    // back, it is 10 + 2 * (2 + 1) = 16 and 2 * 3 = 6.
    const Step steps[] = {
        {"parent moved", [](auto& f) { f.parent->SetLocalPosition({2, 3, 0}); }, {3, 3, 0}},
        {"grandparent moved", [](auto& f) { f.grandparent->SetPosition({10, 0, 0}); }, {13, 3, 0}},
        {"parent rotated a quarter turn", [](auto& f) { f.parent->SetLocalEulerAngles({0, 0, 90}); }, {12, 4, 0}},
        {"grandparent scaled", [](auto& f) { f.grandparent->SetLocalScale({2, 2, 2}); }, {14, 8, 0}},
        {"parent's world rotation set back", [](auto& f) { f.parent->SetRotation(Quaternion::identity()); }, {16, 6, 0}},
        {"child moved in world space", [](auto& f) { f.child->SetPosition({0, 0, 0}); }, {0, 0, 0}},
    };
    for (const Step& step : steps) {
        step.change(*this);
        ExpectNear(child->position(), step.childWorld, step.what);
        ExpectNear(child->TransformPoint({0, 0, 0}), step.childWorld, step.what);
        ExpectNear(child->InverseTransformPoint(step.childWorld), {0, 0, 0}, step.what);
        // Fills the caches again, so the next step also starts from kept values.
        ReadAll();
    }
    // Back to local space: the child's local position makes its world one through the chain.
    ExpectNear(parent->TransformPoint(child->localPosition()), child->position(), "round trip");
    // The child's own scale is still 1; the 2 comes from the grandparent.
    EXPECT_NEAR(child->lossyScale().x, 2, 1e-5f);
}

TEST_F(WorldTransformCacheTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    parent->SetLocalPosition({2, 0, 0});
    grandparent->SetLocalEulerAngles({0, 0, 90});
    other->SetPosition({-5, -5, 0});
    other->SetLocalScale({0.5f, 0.5f, 0.5f});
    ReadAll();
    const Vector3 before = child->position();
    // The parent's 2 and the child's 1 add up to 3 along x, and the grandparent's quarter turn
    // swings that onto y.
    ExpectNear(before, {0, 3, 0}, "before");

    // Keeping the world pose means new local values: under a parent at (-5, -5, 0) with scale 0.5
    // the local position becomes (10, 16, 0) and the local scale 2, so the world scale stays 1.
    child->SetParent(other, true);
    ExpectNear(child->position(), before, "world pose kept");
    ExpectNear(child->rotation() * Vector3{1, 0, 0}, {0, 1, 0}, "world rotation kept");
    EXPECT_NEAR(child->lossyScale().x, 1, 1e-5f);

    child->SetParent(parent, false);
    // Caches the child's pose under the old parent, so the next move has something stale to get
    // rid of.
    ReadAll();
    const Vector3 local = child->localPosition();
    child->SetParent(other, false);
    ExpectNear(child->localPosition(), local, "local pose kept");
    ExpectNear(child->position(), other->TransformPoint(local), "world follows the new parent");
    // Moving the old parent no longer moves it; moving the new one does.
    const Vector3 now = child->position();
    parent->SetLocalPosition({50, 50, 0});
    ExpectNear(child->position(), now, "old parent moved");
    other->SetPosition({0, 0, 0});
    // The rotated zero vector adds nothing. What is left is the local position (10, 16, 0) at half
    // scale, so the child ends at (5, 8, 0).
    ExpectNear(child->position(), Vector3::Scale(other->lossyScale(), child->rotation() * Vector3{} + local), "new parent moved");
}

TEST_F(WorldTransformCacheTest, AChangedRectMovesTheWorldCornersOfTheElementsBelowIt) {
    // The cast holds because CreateWith made the object with a RectTransform as its transform.
    auto* panel = static_cast<eng::RectTransform*>(&eng::GameObject::CreateWith<eng::RectTransform>("Panel")->transform());
    auto* inner = static_cast<eng::RectTransform*>(
        &eng::GameObject::CreateWith<eng::RectTransform>("Inner", panel)->transform());
    panel->SetSizeDelta({200, 100});
    inner->SetAnchors({1, 1}, {1, 1});  // the panel's top-right corner
    inner->SetSizeDelta({10, 10});
    Vector3 corners[4];
    inner->GetWorldCorners(corners);
    // The panel is centred on the origin, so its corner is at (100, 50), and half of the inner
    // size adds 5 each way.
    ExpectNear(corners[2], {105, 55, 0}, "top-right before");

    panel->SetSizeDelta({400, 300});
    inner->GetWorldCorners(corners);
    ExpectNear(corners[2], {205, 155, 0}, "top-right after the panel grew");
    ExpectNear(inner->position(), {200, 150, 0}, "pivot after the panel grew");
    panel->SetLocalScale({0.5f, 0.5f, 1});
    inner->GetWorldCorners(corners);
    // At half scale the panel's corner moves from (200, 150) to (100, 75), and the inner element
    // reaches 2.5 from its centre instead of 5.
    ExpectNear(corners[0], {97.5f, 72.5f, 0}, "bottom-left after the panel shrank");
}

// A refresh of a tree (what a canvas does every frame) goes only where something changed; positions read through
// Transform, which never refresh on their own, must still follow every kind of change above them.
TEST_F(WorldTransformCacheTest, ARefreshReachesEveryElementAChangeAboveItMoved) {
    auto make = [](const char* name, eng::Transform* parent) {
        return static_cast<eng::RectTransform*>(&eng::GameObject::CreateWith<eng::RectTransform>(name, parent)->transform());
    };
    eng::RectTransform* root = make("Root", nullptr);
    eng::RectTransform* small = make("Small", root);
    eng::RectTransform* big = make("Big", root);
    eng::RectTransform* mid = make("Mid", small);
    eng::RectTransform* leaf = make("Leaf", mid);
    eng::RectTransform* still = make("Still", root);
    root->SetSizeDelta({1000, 1000});
    small->SetSizeDelta({100, 100});
    big->SetSizeDelta({400, 200});
    big->SetAnchoredPosition({-300, 0});
    mid->SetAnchors({0, 0}, {1, 1});  // stretched over its parent
    mid->SetSizeDelta({0, 0});
    leaf->SetAnchors({1, 1}, {1, 1});  // at its parent's top-right corner
    leaf->SetSizeDelta({10, 10});
    still->SetAnchoredPosition({250, 250});
    root->RefreshTree();
    ExpectNear(leaf->position(), {50, 50, 0}, "leaf at the small panel's corner");

    small->SetSizeDelta({300, 100});
    // Read without a refresh in between. The change is two levels up and reaches the leaf through
    // the stretched element: half of 300 puts the corner at x = 150.
    ExpectNear(leaf->position(), {150, 50, 0}, "leaf after its grandparent grew");

    leaf->SetParent(big, false);
    root->RefreshTree();
    // The big panel's centre is at x = -300 and it is 400 by 200, so its corner is at (-300 + 200,
    // 100). The leaf keeps its anchors and its zero offset.
    ExpectNear(leaf->position(), {-100, 100, 0}, "leaf at the big panel's corner after a move");

    leaf->SetPosition({7, 8, 0});
    root->RefreshTree();
    // The move has to be stored as an offset from the anchor, here (107, -92). Otherwise the
    // refresh would put the leaf back on the corner.
    EXPECT_NEAR(leaf->anchoredPosition().x, 7 - (-100), 1e-4f) << "a move through Transform is kept";
    ExpectNear(leaf->position(), {7, 8, 0}, "leaf where it was moved");
    big->SetSizeDelta({600, 200});
    // The wider panel has its corner at (-300 + 300, 100), and the offset (107, -92) from there
    // gives (107, 8).
    ExpectNear(leaf->position(), {107, 8, 0}, "a moved leaf keeps its offset from the corner");
    ExpectNear(still->position(), {250, 250, 0}, "an untouched element stays");
}

}  // namespace
