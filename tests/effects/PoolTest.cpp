/*
 * Checks how effect instances are fetched, shared and given back. Pooled effects make their pool
 * on the first fetch, grow it when every copy is busy and return to it when they end, while
 * self-destroying ones never get a pool. The tests read the size and in-use count of a pool before
 * and after letting effects run, and look at the hierarchy to see where instances are parked. A
 * first fetch takes a frame to arrive, whereas later ones are served within the call.
 */
#include "EffectScene.h"
#include "game/effects/EffectKeyEnum.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class PoolTest : public EffectScene {};

TEST_F(PoolTest, ThreeCoinsBeforeThePoolExistsMakeOnePoolOfThreeAndComeBack) {
    // All three requests are made before the template has loaded. They must share one pool: it
    // starts with 2 copies and grows by 1 for the third.
    for (int i = 0; i < 3; ++i) effects->PlayGetCoinEffect({0, 0, 0}, game::BigNumber(10));
    EXPECT_FALSE(pools->CheckHasObjPoolCreate(EffectKeyEnum::getCoin)) << "the first fetch loads the template";
    Frames(1);
    ASSERT_TRUE(pools->CheckHasObjPoolCreate(EffectKeyEnum::getCoin));
    game::EffectPoolStat stat = Pool(EffectKeyEnum::getCoin);
    EXPECT_EQ(stat.size, 3) << "2 made with the pool, 1 grown";
    EXPECT_EQ(stat.inUse, 3);

    Run(3);
    // The statistics are a snapshot, so they are read again after time has passed.
    stat = Pool(EffectKeyEnum::getCoin);
    EXPECT_EQ(stat.inUse, 0) << "each gives itself back after its recover time";
    EXPECT_EQ(stat.size, 3);

    std::vector<eng::GameObject*> free = Named(pools->transform(), EffectKeyEnum::getCoin);
    ASSERT_EQ(free.size(), 3u);
    // Free instances are parked under the pools object in the order of their return, which makes
    // the last child the next to be handed out.
    eng::GameObject* lastBack = free.back();
    effects->PlayGetCoinEffect({1, 1, 0}, game::BigNumber(10));
    EXPECT_TRUE(lastBack->activeSelf()) << "served within the call by the last one given back";
    EXPECT_EQ(lastBack->transform().parent(), &effects->transform());
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).size, 3);
    EXPECT_EQ(Pool(EffectKeyEnum::getCoin).inUse, 1);
}

TEST_F(PoolTest, SelfDestroyingEffectsAreFetchedNewAndLeaveNothingBehind) {
    int done = 0;
    effects->PlayFlyCoinToCoinUIEffect({0, 0, 0}, Count(done), {});
    // Both effects count into the same variable, so the expected total is 2.
    effects->PlayFlyManyCoinEffect(Count(done));
    Frames(1);
    EXPECT_FALSE(pools->CheckHasObjPoolCreate(EffectKeyEnum::flyCoinOnUIEffect));
    EXPECT_FALSE(pools->CheckHasObjPoolCreate(EffectKeyEnum::flyManyCoinEffect));
    EXPECT_EQ(Named(windowObj->transform(), EffectKeyEnum::flyCoinOnUIEffect).size(), 1u);
    Run(4);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Named(windowObj->transform(), EffectKeyEnum::flyCoinOnUIEffect).empty());
    EXPECT_TRUE(Named(pageObj->transform(), EffectKeyEnum::flyManyCoinEffect).empty());
}

TEST_F(PoolTest, InstancesWhoseParentIsGoneByTheirArrivalGoBackUnstarted) {
    eng::GameObject* skier = eng::GameObject::Create("Skier");
    eng::GameObject* device = eng::GameObject::Create("Device");
    int done = 0;
    effects->GetSkiVfx(&skier->transform());
    effects->PlayBuildingFiveStarEffect({}, 3, &device->transform(), 1, true, Count(done));
    // The parents are destroyed while both instances are still loading. The pooled trail has to be
    // returned, and the star effect, which has no pool, has to vanish from every layer without
    // calling its completion.
    eng::Object::Destroy(skier);
    eng::Object::Destroy(device);
    Frames(2);
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).inUse, 0) << "the trail went back to its pool";
    EXPECT_EQ(Pool(EffectKeyEnum::skiTrail).size, 2);
    EXPECT_TRUE(Named(pools->transform(), EffectKeyEnum::buildingFiveStarEffect).empty());
    for (eng::Transform* root : {&effects->transform(), &windowObj->transform(), &pageObj->transform()})
        EXPECT_TRUE(Named(*root, EffectKeyEnum::buildingFiveStarEffect).empty());
    EXPECT_EQ(done, 0);
}

TEST_F(PoolTest, AFishGoesBackWhenItsJumpEndsAndAReusedFishWaitsForItsOwnJump) {
    eng::GameObject* pond = eng::GameObject::Create("Pond");
    std::vector<float> ends;
    effects->PlayFishJump({1, 0}, &pond->transform(), 0, Stamp(ends));
    Frames(1);
    ASSERT_EQ(Pool(EffectKeyEnum::fishJump).inUse, 1);
    const float firstStart = now;
    ASSERT_GT(RunUntil([&] { return !ends.empty(); }), 0);
    // The length of a jump is measured here and used as the yardstick below, so the test does not
    // depend on the clip's actual duration.
    const float jump = ends[0] - firstStart;
    EXPECT_GT(jump, kTolerance) << "not before the jump has played";
    EXPECT_EQ(Pool(EffectKeyEnum::fishJump).inUse, 0) << "back in the pool before its completion ran";

    // The same instance again, then once more while it jumps: each play ends once, at the end of its own jump.
    effects->PlayFishJump({2, 0}, &pond->transform(), 1, Stamp(ends));
    // No frame is needed this time, since the pool exists and starts the fish within the call.
    const float secondStart = now;
    // Makes the two jumps overlap by half. With a jump of 2 s, the third play would start 1 s
    // after the second and end at 3 s, which a timer left from an earlier use would cut short.
    Run(jump / 2);
    effects->PlayFishJump({3, 0}, &pond->transform(), 0, Stamp(ends));
    const float thirdStart = now;
    EXPECT_EQ(Pool(EffectKeyEnum::fishJump).inUse, 2);
    ASSERT_GT(RunUntil([&] { return ends.size() == 3; }), 0);
    // One more jump length gives a duplicate completion time to show up before the count is
    // checked again.
    Run(jump);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[1] - secondStart, jump, kTolerance);
    EXPECT_NEAR(ends[2] - thirdStart, jump, kTolerance);
    EXPECT_EQ(Pool(EffectKeyEnum::fishJump).inUse, 0);
    EXPECT_EQ(Pool(EffectKeyEnum::fishJump).size, 2);
}

TEST_F(PoolTest, PoolsAreLoggedAtTheEndOfTheService) {
    effects->PlayGetCoinEffect({0, 0, 0}, game::BigNumber(1));
    effects->PlayShowTextEffect({0, 0, 0}, "x", true);
    Frames(1);
    // Destroying the service writes the pool log. The coin is its child and dies with it, leaving
    // 1 of 2 copies, while the text lives elsewhere and is still reported as in use.
    eng::Object::Destroy(&effects->gameObject());
    Frames(1);
    EXPECT_TRUE(logs.Contains("Effect pool GetCoin: size 1, in use 0")) << "the coin went with the service's object";
    EXPECT_TRUE(logs.Contains("Effect pool ShowTextEffect: size 2, in use 1"));
}

}  // namespace
}  // namespace effecttest
