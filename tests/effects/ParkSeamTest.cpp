/*
 * Boots the whole game to its park and checks the two places where effects and park meet. One is
 * the culling grid, where a group of flags is filed as a single static item. The other is the park
 * interface of the effects, which must resolve building sites and zones to the same objects that
 * the park's own managers return.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/effects/EffectSeams.h"
#include "game/effects/FlagEffect.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/scene/GuestGridOptimize.h"
#include "game/park/scene/SkeGridOptimizeItem.h"
#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"

namespace effects_test {
namespace {

// The shipped game booted to its park (a returning player): the effects meet the park through its own seam.
class ParkSeamTest : public startup_test::BootTest {
protected:
    // The tutorials are saved as passed before booting, because the boot has to find them in the
    // save. After the game scene appears, ten more frames let the park finish setting up.
    void SetUp() override {
        BootTest::SetUp();
        SaveNewcomerTutorialsPassed();
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
    }
};

TEST_F(ParkSeamTest, FlagsAreFiledInTheCullingGridByTheLastFlag) {
    ASSERT_NE(game::GuestGridOptimize::instance, nullptr);
    eng::GameObject* slope = eng::GameObject::Create("Flags");
    std::vector<eng::Ref<eng::SkeletonAnimation>> flags;
    // The two positions lie well apart, so that it matters which flag decides the grid cell.
    for (eng::Vector3 at : {eng::Vector3{-2.5f, 4.5f, 0}, eng::Vector3{3.5f, 2.5f, 0}}) {
        eng::GameObject* flag = eng::GameObject::Create("Flag", &slope->transform());
        flag->transform().SetPosition(at);
        flags.emplace_back(flag->AddComponent<eng::SkeletonAnimation>());
    }
    slope->AddComponent<game::FlagEffect>()->flags = flags;
    RunFrames(15);  // a static item is filed 0.1 s later
    game::GuestGridItem* cell = game::GuestGridOptimize::instance->GetGridItemByPos({3.5f, 2.5f, 0});
    ASSERT_NE(cell, nullptr);
    int found = 0;
    // The booted park may have items of its own in this cell, so the one under test is recognised
    // by its body, the last flag's object.
    for (const auto& item : cell->list) {
        if (item->body.Get() != &flags.back()->gameObject()) continue;
        ++found;
        EXPECT_TRUE(item->isStatic);
        EXPECT_EQ(item->skeAnims.size(), 2u) << "both flags switch together";
    }
    EXPECT_EQ(found, 1) << "one item, filed by the last flag";
    game::GuestGridItem* first = game::GuestGridOptimize::instance->GetGridItemByPos({-2.5f, 4.5f, 0});
    ASSERT_NE(first, nullptr);
    // The first flag must not be the body of an item in its own cell, as it is switched through
    // the item filed by the last flag.
    for (const auto& item : first->list) EXPECT_NE(item->body.Get(), &flags.front()->gameObject());
}

TEST_F(ParkSeamTest, BuildTargetsAreTheParksZonesAndSites) {
    game::IEffectPark& park = game::EffectSeams::Park();
    ASSERT_NE(game::MaterialGatherMgr::instance, nullptr);
    // The interface takes plain integers, so the zone enum is cast. The result must be the very
    // object that the gathering manager holds, not merely an equivalent one.
    for (auto zone : {game::MaterialZoneIdEnum::GlacierForest, game::MaterialZoneIdEnum::PolarIceFishing,
                      game::MaterialZoneIdEnum::SnowMountainMine}) {
        game::IZoneUnlockEffect* site = game::MaterialGatherMgr::instance->GetArchitectureByType(zone);
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(park.GetArchitectureByType(static_cast<int>(zone)), site);
    }
    // An id without a site gives null instead of failing, so callers have to check the result.
    EXPECT_EQ(park.GetArchitectureByType(9), nullptr);
    // Zones are resolved by a separate lookup with ids from 10001 to 10007, both included.
    for (int zone = 10001; zone <= 10007; ++zone)
        EXPECT_EQ(park.GetZoneUnlockTarget(zone), game::ZoneMgrBase::GetZoneMgr(zone)) << zone;
}

}  // namespace
}  // namespace effects_test
