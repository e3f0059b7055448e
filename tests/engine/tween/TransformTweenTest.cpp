/*
 * Runs transform tweens on real engine objects and checks the space they work in and how they end
 * with their object. Frames advances the tween manager alone, while the inherited Frame runs the
 * engine, which the destroy test needs as well.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::TweenManager;
using eng::Tweens;
using eng::Vector3;

class TransformTween : public enginetest::EngineTest {
protected:
    void TearDown() override {
        // Tweens refer to transforms, so they are dropped before the base class takes the engine
        // down.
        eng::Registry::ResetAll();
        EngineTest::TearDown();
    }
    static void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) TweenManager::Update(0.125f, 0.125f);
    }
};

TEST_F(TransformTween, MovesScalesAndRotatesEvenWhenInactive) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    eng::GameObject* child = eng::GameObject::Create("child", &parent->transform());
    eng::Transform& t = child->transform();
    Tweens::Move(t, {10, 4, 0}, 1);
    Tweens::Scale(t, {2, 2, 1}, 1);
    Tweens::RotateLocal(t, {0, 0, 90}, 1);
    // The tweens are stepped by the manager and not by the object, so an inactive parent doesn't
    // stop them.
    parent->SetActive(false);
    Frames(0.5f);
    EXPECT_FLOAT_EQ(t.position().y, 2);
    // The child starts at world x = 10 through its parent and the target is world x = 10 too, so
    // the local x stays 0.
    EXPECT_FLOAT_EQ(t.localPosition().x, 0) << "a world move from the world start";
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3);
    EXPECT_TRUE(TweenManager::IsTweening(&t));
    // Each of the three tweens has the transform as its target, hence the count.
    EXPECT_EQ(TweenManager::Kill(&t), 3);
}

TEST_F(TransformTween, DestroyingTheObjectKillsItsTweens) {
    eng::GameObject* go = eng::GameObject::Create("mover");
    eng::Transform& t = go->transform();
    bool completed = false, killed = false;
    Tweens::MoveLocal(t, {4, 0, 0}, 1)->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto sequence = Tweens::NewSequence();
    // Loops without end, so it can't finish by itself; the link to t is what ties it to the
    // object.
    sequence->Append(Tweens::PunchScale(t, {1, 1, 0}, 0.5f)).SetLoops(-1).SetLink(t);
    Frames(0.25f);
    EXPECT_TRUE(TweenManager::IsTweening(&t));
    eng::Object::Destroy(go);
    Frame();
    Frames(1);
    // After the destroy, t serves as a lookup address and nothing more; its object is gone.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(TweenManager::IsTweening(&t));
    EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
