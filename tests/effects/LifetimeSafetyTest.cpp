/*
 * Destroys owners, parents and targets while effects are loading or in flight, and checks that
 * nothing calls into them afterwards and that the pools keep correct counts. The tests share one
 * pattern: start effects, destroy something or end a run, let time pass, then compare callback
 * counters, pool statistics and logged exceptions. A fake skier's rig stands in for the receiver
 * of ski trails, which reach it through handles rather than plain pointers. That difference
 * matters because a returned trail is soon reused by another skier.
 */
#include "EffectScene.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/ISkiEffectRig.h"
#include "game/effects/ImgEffectMgr.h"
#include "game/effects/ImgEffectPlayer.h"
#include "game/effects/SkiTrailEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

// A skier's rig as the ski effects meet it: it keeps the trail of its run and refuses one once the run is over.
class FakeRig : public eng::Component, public game::ISkiEffectRig {
public:
    // A refusal leaves the stored handle untouched. The false result tells the sender that nobody
    // has taken the trail, which must then go back to its pool.
    bool SetTrail(game::EffectHandle<game::SkiTrailEffect> t) override {
        if (runOver) return false;
        trail = t;
        return true;
    }
    // Only answers whether the run is still on; the handle is not kept.
    bool SetFall(game::EffectHandle<game::SkiFallSnowEffect>) override { return !runOver; }
    // Gives the trail back through what the rig holds; a second call finds nothing to give.
    void ReturnTrail() {
        // Get gives null once the handle's use of the trail has ended, even if the same instance
        // is already serving someone else. That is why an old handle can be returned here without
        // stopping another skier's trail.
        if (game::SkiTrailEffect* t = trail.Get()) t->DestroyEffect();
        trail.Reset();
    }

    game::EffectHandle<game::SkiTrailEffect> trail;
    bool runOver = false;
};

class LifetimeSafetyTest : public EffectScene {
protected:
    // The skier is a root object carrying only the rig. Tests pass its transform to the effect
    // manager, and the trail then arrives through SetTrail.
    FakeRig* Skier(const std::string& name) {
        return eng::GameObject::Create(name)->AddComponent<FakeRig>();
    }
    // Exceptions are looked for in the captured log, so one that was caught and logged during a
    // frame still fails the test.
    void ExpectNoException() const { EXPECT_EQ(logs.Count(eng::LogLevel::Exception), 0); }
};

TEST_F(LifetimeSafetyTest, WindowCanvasDestroyedMidFlightEndsItsEffectsQuietly) {
    int completes = 0, landings = 0;
    effects->PlayFlyCoinToCoinUIEffect({0, 0, 0}, Count(completes), Count(landings));
    effects->PlayGetPraiseStarEffect1({0, 0, 0}, {100, 300, 0}, Count(completes));
    effects->PlayAirplaneGetCoinEffect({0, 0, 0});
    Run(0.5f);
    eng::Object::Destroy(windowObj);
    // Long enough for each of the three effects to have finished had it survived, so a leftover
    // timer or tween would show up in the counters.
    Run(3);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(page().praiseQueueCalls, 0) << "no call into the praise bar from a gone star";
    EXPECT_EQ(Pool(EffectKeyEnum::getPraiseStarEffect1).inUse, 0);
    // One of the pool's two copies was under the canvas when it was destroyed. The pool has to
    // drop it from its size as well as from its in-use count.
    EXPECT_EQ(Pool(EffectKeyEnum::getPraiseStarEffect1).size, 1) << "the copy in flight went with the canvas";
    ExpectNoException();
}

TEST_F(LifetimeSafetyTest, ShaderArrivingAfterItsImageDiedChangesNothing) {
    eng::GameObject* iconObj = eng::GameObject::CreateWith<eng::RectTransform>("Icon", &pageObj->transform());
    auto* icon = iconObj->AddComponent<eng::Image>();
    int calls = 0;
    game::ImgEffectMgr::SetSolidColor(icon, {1, 0, 0, 1}, [&](auto) { ++calls; });
    // Destroyed before a frame has run, so the shader arrives when the image is already gone. The
    // callback is still expected exactly once.
    eng::Object::Destroy(iconObj);
    Frames(2);
    EXPECT_EQ(calls, 1);
    ExpectNoException();
}

TEST_F(LifetimeSafetyTest, ATrailGivenBackTwiceLeavesTheNextSkiersTrailAlone) {
    FakeRig* first = Skier("First");
    effects->GetSkiVfx(&first->transform());
    Frames(1);
    game::SkiTrailEffect* trail = first->trail.Get();
    ASSERT_NE(trail, nullptr);
    // A second copy of the handle from the first use. It outlives the reset in ReturnTrail and
    // plays the part of a stale reference below.
    game::EffectHandle<game::SkiTrailEffect> heldAtTheFall = first->trail;
    first->ReturnTrail();  // the speed cut of a fall
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).inUse, 0);
    EXPECT_FALSE(first->trail) << "rig and trail forget each other at the first return";

    FakeRig* second = Skier("Second");
    effects->GetSkiVfx(&second->transform());
    // The rest of the test depends on this reuse: only when both skiers were given the same
    // instance can the stale handle do harm.
    ASSERT_EQ(second->trail.Get(), trail) << "the second skier got the instance given back last";
    first->trail = heldAtTheFall;  // the first run's end gives back what it held at the fall
    first->ReturnTrail();
    EXPECT_TRUE(trail->isPlaying()) << "this use is the second skier's";
    EXPECT_EQ(trail->transform().parent(), &second->transform());
    EXPECT_EQ(second->trail.Get(), trail);
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).inUse, 1);
    // The size stays at 2 because the second skier was served with a returned trail and the pool
    // did not have to grow.
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).size, 2);
    ExpectNoException();
}

TEST_F(LifetimeSafetyTest, ATrailArrivingAfterItsRunEndedGoesStraightBack) {
    FakeRig* skier = Skier("Skier");
    // Set before the trail is requested, so the rig refuses it on arrival. The trail must then be
    // neither held by the rig, nor parented to the skier, nor counted as in use.
    skier->runOver = true;
    effects->GetSkiVfx(&skier->transform());
    Frames(1);
    EXPECT_FALSE(skier->trail);
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).inUse, 0);
    EXPECT_TRUE(Named(skier->transform(), EffectKeyEnum::skiTrail).empty());
}

TEST_F(LifetimeSafetyTest, GameReloadedMidEffectLeavesNoCallAndHealthyPools) {
    // All three calls raise the same counter, since the test expects none of them.
    struct Target : game::IZoneUnlockEffect {
        int calls = 0;
        void PlayGuardrailEffect() override { ++calls; }
        void OnZoneUnlockEffectComplete() override { ++calls; }
        void OnViewZoneScene() override { ++calls; }
    } target;
    park().zoneTargets[10003] = &target;
    int completes = 0;
    effects->PlayZoneUnlockEffect({}, 10003, Count(completes));
    effects->PlayGetCoinEffect({}, game::BigNumber(1));
    effects->PlayFlyManyCoinEffect(Count(completes));
    effects->PlayDeviceUnlockEffect({}, "UIEffect", Count(completes));
    Run(1);
    // Takes down the effect manager with the game scene, and the main page separately, while four
    // effects of different kinds are running. The pools object is left alive.
    eng::Object::Destroy(gameScene);
    eng::Object::Destroy(pageObj);
    Run(5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(target.calls, 0) << "the build died before reaching its target";
    ExpectNoException();

    // A new scene and manager are built over the surviving pools. The coin from before the reload
    // died with the old scene, which leaves one copy, and that copy serves the new request without
    // a frame passing.
    gameScene = eng::GameObject::Create("GameScene");
    effects = eng::GameObject::Create("EffectMgr", &gameScene->transform())->AddComponent<game::EffectMgr>();
    effects->PlayGetCoinEffect({}, game::BigNumber(1));
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 1) << "the surviving pool serves within the call";
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).size, 1);
    Run(3.1f);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 0);
}

}  // namespace
}  // namespace effecttest
