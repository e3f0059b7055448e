/*
 * Plays the upgrade effects through the shared effects object and checks what is on screen frame
 * by frame: the drop of new pictures with its clouds, the crossover from an old sprite to a new
 * one, and the sparkle over devices. Each test starts an effect, runs a frame or two so that its
 * pooled instance can be found by key, then runs past the end and checks the callback and, in most
 * cases, the pool. Times are measured from the call, so the frames already run count towards them.
 */
#include "EffectScene.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/DeviceUpgradeTransformEffect.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/UnlockDeviceDropEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class UpgradeEffectTest : public EffectScene {
protected:
    // Created hidden, so a test can tell that the effect itself shows it. The height scale differs
    // between pictures to prove that each one returns to its own height and not to 1.
    eng::GameObject* Picture(const std::string& name, float heightScale, int order) {
        eng::GameObject* obj = eng::GameObject::Create(name);
        obj->transform().SetLocalPosition({2, 3, 0});
        obj->transform().SetLocalScale({1, heightScale, 1});
        auto* sprite = obj->AddComponent<eng::SpriteRenderer>();
        sprite->sortingLayerName = "Game";
        sprite->sortingOrder = order;
        obj->SetActive(false);
        return obj;
    }
};

TEST_F(UpgradeEffectTest, DroppedPicturesSquashAndEndAtTheirOwnHeights) {
    eng::GameObject* device = Picture("Device", 1, 120);
    eng::GameObject* shadow = Picture("Shadow", 1.2f, 119);
    int done = 0;
    effects->PlayUnlockDeviceDropEffect({device, shadow}, {2, 3, 0}, Count(done), true, 3, 2, 1.5f);
    Frames(1);
    auto found = Named(effects->transform(), EffectKeyEnum::unlockDeviceDropEffect);
    ASSERT_EQ(found.size(), 1u);
    auto* drop = found[0]->GetComponent<game::UnlockDeviceDropEffect>();
    // A reference that can be tested after the object is gone, unlike the raw pointer; the wait
    // for the end below relies on this.
    eng::Ref<eng::GameObject> dropRef(found[0]);
    EXPECT_TRUE(device->activeSelf());
    EXPECT_NEAR(device->transform().localPosition().y, 4, 0.05f) << "starts one unit above its place";
    // The clouds enclose both pictures: 128 lies above the device's 120, and 113 below the
    // shadow's 119.
    EXPECT_EQ(drop->cloudTop->sortingOrder, 128);
    EXPECT_EQ(drop->cloudBottom->sortingOrder, 113);
    EXPECT_EQ(drop->cloudTop->sortingLayerName, "Game");
    EXPECT_TRUE(drop->cloudTop->gameObject().activeSelf());
    // Both start above any height the pictures reach, so the first sample replaces them.
    float deviceLowest = 10, shadowLowest = 10;
    // The condition doubles as a sampler: it notes the lowest heights each time it is asked and
    // ends the run once a second has passed. Reading the scale only at the end would miss the
    // squash, which is over by then.
    RunUntil([&] {
        deviceLowest = std::min(deviceLowest, device->transform().localScale().y);
        shadowLowest = std::min(shadowLowest, shadow->transform().localScale().y);
        return now > 1;
    });
    // The squash multiplies each picture's own height by 0.85: 1 becomes 0.85 and 1.2 becomes
    // 1.02.
    EXPECT_NEAR(deviceLowest, 0.85f, 0.01f);
    EXPECT_NEAR(shadowLowest, 1.02f, 0.01f);
    EXPECT_FLOAT_EQ(device->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().y, 1.2f);
    EXPECT_FLOAT_EQ(device->transform().localPosition().y, 3);
    EXPECT_FLOAT_EQ(device->GetComponent<eng::SpriteRenderer>()->color.a, 1);
    // Either outcome counts as gone, a destroyed instance or one merely hidden; the pool check and
    // the second drop below then settle that it was kept.
    RunUntil([&] { return !dropRef || !dropRef->activeInHierarchy(); });
    EXPECT_NEAR(now, 1.8f, kTolerance) << "gone from the screen 1.8 s after the call";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Pool(EffectKeyEnum::unlockDeviceDropEffect).inUse, 0) << "given back to its pool";

    // The next drop reuses the instance: its clouds start again from the template's size, not the last drop's.
    const eng::Vector3 cloudSize = drop->cloudTop->transform().localScale();
    effects->PlayUnlockDeviceDropEffect({device}, {2, 3, 0}, Count(done), true, 3, 2, 1.5f);
    Frames(1);
    ASSERT_TRUE(dropRef);
    EXPECT_TRUE(dropRef->activeInHierarchy()) << "the same instance, shown again";
    EXPECT_FLOAT_EQ(drop->cloudTop->transform().localScale().x, cloudSize.x);
    EXPECT_NEAR(device->transform().localPosition().y, 4, 0.05f);
    Run(2);
    // The counter was not reset, so 2 means one callback for each drop.
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(device->transform().localScale().y, 1);
}

TEST_F(UpgradeEffectTest, ADropWithoutCloudsStillDropsAndAnEmptyListEndsAtOnce) {
    eng::GameObject* device = Picture("Device", 1, 50);
    int done = 0;
    effects->PlayUnlockDeviceDropEffect({device}, {}, Count(done), false, 0, 0, 1);
    Frames(1);
    auto* drop = Named(effects->transform(), EffectKeyEnum::unlockDeviceDropEffect)[0]
                     ->GetComponent<game::UnlockDeviceDropEffect>();
    EXPECT_FALSE(drop->cloudTop->gameObject().activeSelf());
    // About half a second in, the picture has landed and is below its full height; the next run
    // carries the effect past its end.
    Run(0.5f);
    EXPECT_LT(device->transform().localScale().y, 1) << "squashing";
    Run(1.5f);
    EXPECT_EQ(done, 1);

    effects->PlayUnlockDeviceDropEffect({}, {}, Count(done), true, 0, 0, 1);
    Frames(2);
    EXPECT_EQ(done, 2) << "an empty list ends the effect at once";
    // Counted over the whole test, so the one error comes from the empty list and the drop without
    // clouds logged none.
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
    // Pooled instances may still exist under the effects object, so the test asks that they are
    // hidden, not that they are absent.
    for (eng::GameObject* drop : Named(effects->transform(), EffectKeyEnum::unlockDeviceDropEffect))
        EXPECT_FALSE(drop->activeInHierarchy()) << "nothing left on the screen";
    EXPECT_EQ(Pool(EffectKeyEnum::unlockDeviceDropEffect).inUse, 0);
}

TEST_F(UpgradeEffectTest, CrossoverSortsJustAboveTheUpgradedPictureAndLeavesItsSpriteAlone) {
    eng::GameObject* device = Picture("Device", 1, 500);
    device->SetActive(true);
    auto* renderer = device->GetComponent<eng::SpriteRenderer>();
    auto oldSprite = std::make_shared<eng::Sprite>();
    auto newSprite = std::make_shared<eng::Sprite>();
    renderer->sprite = oldSprite;
    std::vector<float> completes;
    effects->PlayDeviceUpgradeTransformEffect(renderer, oldSprite, newSprite, {2, 3, 0}, Stamp(completes), 0.5f, 0.6f,
                                              2);
    Frames(1);
    auto found = Named(device->transform(), EffectKeyEnum::deviceUpgradeTransformEffect);
    ASSERT_EQ(found.size(), 1u) << "the crossover moved under the upgraded picture";
    auto* cross = found[0]->GetComponent<game::DeviceUpgradeTransformEffect>();
    // All four renderers share one order, three above the picture's 500, and take over its layer.
    for (auto* r : {cross->beforeRenderer.Get(), cross->beforeRendererMask.Get(), cross->laterRenderer.Get(),
                    cross->laterRendererMask.Get()}) {
        EXPECT_EQ(r->sortingOrder, 503);
        EXPECT_EQ(r->sortingLayerName, "Game");
    }
    EXPECT_EQ(cross->laterRenderer->sprite, newSprite);
    EXPECT_FLOAT_EQ(cross->transform().localScale().x, 0.5f);
    // The picture is hidden through its renderer, not its object: the crossover sits beneath that
    // object and would vanish with it. The renderer must be on again when the effect ends.
    EXPECT_FALSE(renderer->enabled());
    // One frame has already run, so the call was made one step before now.
    float start = now - kStep;
    Run(0.8f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0] - start, 0.6666667f, kTolerance);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->sprite, oldSprite) << "the caller sets the new sprite itself";
    // The crossover has to leave the picture's hierarchy when it ends, or it would go on following
    // that object.
    EXPECT_TRUE(Named(device->transform(), EffectKeyEnum::deviceUpgradeTransformEffect).empty());
}

TEST_F(UpgradeEffectTest, SparkleOverDevicesPlaysOnTheFirstAndOnTheOthersInView) {
    std::vector<float> completes;
    effects->PlayAllDeviceAndBuildingUpgradeEffect(Stamp(completes));
    Run(1.3f);
    ASSERT_EQ(completes.size(), 1u) << "no device: called back after 1.2 s";
    EXPECT_NEAR(completes[0], 1.2f, kTolerance);
    // With nothing to play on, not even the pool is made, yet the caller still gets its callback
    // after the usual time.
    EXPECT_FALSE(pools->CheckHasObjPoolCreate(EffectKeyEnum::deviceUpgrade));

    // The order matters: the device at x 50 is out of view but comes first, so it plays anyway,
    // while the one at 60 is out of view and skipped. With the two near the origin that makes
    // three.
    for (eng::Vector3 pos : {eng::Vector3{50, 0, 0}, eng::Vector3{1, 1, 0}, eng::Vector3{60, 0, 0},
                             eng::Vector3{-1, 2, 0}}) {
        eng::GameObject* device = eng::GameObject::Create("Device");
        device->SetTag("Device");
        device->transform().SetPosition(pos);
    }
    completes.clear();
    effects->PlayAllDeviceAndBuildingUpgradeEffect(Stamp(completes));
    Frames(2);
    EXPECT_EQ(Pool(EffectKeyEnum::deviceUpgrade).inUse, 3) << "the first, out of view, and the two in view";
    auto sparkles = Named(effects->transform(), EffectKeyEnum::deviceUpgrade);
    ASSERT_FALSE(sparkles.empty());
    EXPECT_EQ(sparkles[0]->GetComponent<eng::ParticleSystem>()->sortingLayerName, "GameSceneTop");
    Run(1.3f);
    // One callback for the whole call, not one for each of the three sparkles.
    EXPECT_EQ(completes.size(), 1u);
}

}  // namespace
}  // namespace effecttest
