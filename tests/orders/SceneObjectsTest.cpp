/*
 * Plays the gathering sites, the order office and its courier in a booted park and checks what the
 * scene shows. The tests give experience, click a site to open it and wait until its isLocking
 * flag clears before they look at objects, animations or sorting layers. Further frames are run
 * after that so that what follows the unlock can settle. One test takes screenshots, and another
 * removes a window's template to see the site recover.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/features/orders/orders/Postman.h"
#include "tests/orders/BootedOrdersTest.h"
#include "tests/tutorial/MissingAssets.h"

namespace orders_test {
namespace {

using game::MaterialZoneIdEnum;

// The tests reach the scene through static instances such as MaterialGatherMgr::instance, so they
// need the park that the base fixture boots.
class SceneObjectsTest : public BootedOrdersTest {
protected:
    game::GatherMaterialArchitecture* Site(MaterialZoneIdEnum zone) {
        return game::MaterialGatherMgr::instance->GetArchitectureByType(zone);
    }
    // The camera over a point of the park at the given size.
    void LookAt(eng::Vector3 at, float size) {
        eng::Camera* camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        // Only x and y come from the argument; z is fixed at -10, so the camera stays in front of
        // the park whatever z the caller passes.
        camera->transform().SetPosition({at.x, at.y, -10});
        camera->orthographicSize = size;
        RunFrames(2);
    }
};

TEST_F(SceneObjectsTest, SitesShowTheirZonesLooksAndTheOfficeItsCover) {
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    SetExp(300);
    game::EventMgr::Instance().expChange.Invoke();
    auto* forest = Site(MaterialZoneIdEnum::GlacierForest);
    auto* fishing = Site(MaterialZoneIdEnum::PolarIceFishing);
    auto* mine = Site(MaterialZoneIdEnum::SnowMountainMine);
    // Stops the test here when a site is missing, before the pointers are used.
    ASSERT_TRUE(forest && fishing && mine);
    forest->OnClick();
    // The forest has to finish unlocking before the next click, so the two transitions do not
    // overlap.
    RunUntil([&] { return !forest->isLocking; }, 4);
    fishing->OnClick();
    RunUntil([&] { return !fishing->isLocking; }, 4);
    RunFrames(100);
    int pit = -1;
    ASSERT_TRUE(Materials().TryStartGatherMaterial(51005, pit).result) << "the fishing zone's first material";
    // Forcing the completion spares the test the production time and leaves the fishing site with
    // a material to collect, while the forest stays idle.
    Materials().TryCompleteMaterialForced(MaterialZoneIdEnum::PolarIceFishing);
    RunFrames(5);
    EXPECT_TRUE(forest->notGain && forest->notGain->activeSelf()) << "idle";
    EXPECT_TRUE(fishing->haveGain && fishing->haveGain->activeSelf()) << "something to collect";
    EXPECT_TRUE(mine->locked) << "locked";
    EXPECT_TRUE(fishing->haveNotWorkObj->activeSelf());
    // The test gave 300 experience, which is below the 400 the mine needs, so its sign for
    // building must stay hidden.
    EXPECT_FALSE(mine->unBuildObj->activeSelf()) << "400 experience needed";
    ASSERT_NE(game::OrderSystemZone::instance, nullptr);
    EXPECT_TRUE(game::OrderSystemZone::instance->lockedZoneObj) << "the office wears its cover";
    EXPECT_FALSE(game::OrderSystemZone::instance->unLockZoneObj->activeSelf());
    // A wide view with size 19 for all the sites, then a close one with size 5 for the office.
    LookAt({-5, 23, 0}, 19);
    Screenshot("park_sites");
    LookAt({-15, -12.8f, 0}, 5);
    Screenshot("park_office");
}

TEST_F(SceneObjectsTest, TheMineTransitionIsNotCutByTheRefreshesWithinIt) {
    SetExp(1000);
    game::EventMgr::Instance().expChange.Invoke();
    auto* mine = Site(MaterialZoneIdEnum::SnowMountainMine);
    mine->OnClick();
    RunUntil([&] { return !mine->isLocking; }, 4);
    RunFrames(100);
    int pit = -1;
    ASSERT_TRUE(Materials().TryStartGatherMaterial(51010, pit).result);
    auto* ani = mine->WorkView->universalityAni.Get();
    // Reads track 0 anew on every call, so the same lambda serves before and after the change of
    // animation.
    auto current = [&] { return ani->animationState()->GetCurrent(0)->animationName(); };
    EXPECT_TRUE(mine->WorkView->isPlayMineAin);
    EXPECT_EQ(current(), "mining_star");
    // A refresh in the middle of the opening animation: it must leave "mining_star" playing and
    // not jump to "mining" early.
    game::MaterialGatherMgr::instance->UpdateShowArchitectureByZone();
    EXPECT_EQ(current(), "mining_star");
    // The flag clears when the opening animation is over, and only then may "mining" be the
    // current one.
    RunUntil([&] { return !mine->WorkView->isPlayMineAin; }, 5);
    EXPECT_EQ(current(), "mining");
}

// A gathering site whose window cannot open (its template missing, as with a broken install) comes back down from
// over the page with its bubble, instead of staying lifted until some other window closes.
TEST_F(SceneObjectsTest, ASiteWhoseWindowCannotOpenComesBackDown) {
    SetExp(145);  // the forest opens, nothing else does
    game::EventMgr::Instance().expChange.Invoke();
    auto* forest = Site(MaterialZoneIdEnum::GlacierForest);
    ASSERT_NE(forest, nullptr);
    forest->OnClick();
    RunUntil([&] { return !forest->isLocking; }, 4);
    RunFrames(100);
    ASSERT_TRUE(forest->isUnLock);
    // Made only after the site has opened, so the unlocking runs with all its assets and just the
    // second click meets the missing template.
    tutorial_test::MissingAssets missing({"WindowPrefab/GatherMaterialWindow.prefab"});
    forest->OnClick();  // lifted over the page while the camera moves onto it
    RunFrames(200);
    // Without this check an empty list would let the loop below pass without testing a single
    // renderer.
    ASSERT_FALSE(forest->spriteRenderers.empty());
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<game::GatherMaterialWindow>().empty());
    for (const auto& renderer : forest->spriteRenderers) {
        // Entries may be null, and those are skipped.
        if (renderer) {
            EXPECT_EQ(renderer->sortingLayerName, "Game");
        }
    }
    EXPECT_TRUE(forest->bubbleObj && forest->bubbleObj->activeSelf());
}

// The office's courier point is the one in the park (the map holds no copy of its own).
TEST_F(SceneObjectsTest, TheCourierWalksFromTheDoorAndIsGoneAtTheSpawnPoint) {
    int points = 0;
    for (eng::Transform* t : eng::GameObject::FindObjectsOfType<eng::Transform>())
        points += t->gameObject().name() == "order_courier_point" || t->gameObject().name() == "CourierPoint";
    EXPECT_EQ(points, 1);
    ASSERT_TRUE(game::OrderSystemZone::instance->createPointObj);
    EXPECT_EQ(game::OrderSystemZone::instance->createPointObj->gameObject().name(), "order_courier_point");
    game::OrderSystemZone::instance->CreateCourierAndZoneState();
    // One frame is enough for the courier to appear and leaves it close to its start, within the
    // 0.1 allowed below.
    RunFrames(1);
    auto couriers = eng::GameObject::FindObjectsOfType<game::Postman>();
    ASSERT_EQ(couriers.size(), 1u);
    game::Postman* courier = couriers.front();
    EXPECT_NEAR(courier->transform().position().x, -14.2f, 0.1f) << "starts at the office's courier point";
    EXPECT_NEAR(courier->transform().position().y, -14.6f, 0.1f);
    RunFrames(2);
    EXPECT_TRUE(courier->activeSke) << "faces its way";
    // The order grows as y falls: y = -14.6 gives about 14600, so a courier lower on the screen is
    // drawn over what stands higher.
    EXPECT_EQ(courier->CurSortingOrder(), static_cast<int>(-1000 * courier->transform().position().y));
    // 180 frames make four seconds at 45 frames per second, which is past the 3 s after which the
    // door shuts.
    RunFrames(45 * 4);
    EXPECT_FALSE(game::OrderSystemZone::instance->openDoorObj->activeSelf()) << "the door shuts after 3 s";
    // The wait ends when no courier is left; the check after it fails the test if the wait ran out
    // instead.
    RunUntil([] { return eng::GameObject::FindObjectsOfType<game::Postman>().empty(); }, 60);
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<game::Postman>().empty());
}

}  // namespace
}  // namespace orders_test
