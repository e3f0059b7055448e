/*
 * Checks the game's real services against the booted park, where the sibling tests use a recorder.
 * The build test follows one tap through camera move, effect, completion and release of the page;
 * the courier test compares a path with the park's spawn point; the dot test walks a zone from
 * locked to working and then adds an order. Because camera and effects really take time here, the
 * tests wait for a condition with a limit instead of counting frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/effects/ZoneUnlockEffect.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/guests/GuestGenMgr.h"
#include "game/startup/OrdersServicesWiring.h"
#include "game/ui/GameUI.h"
#include "game/ui/RedPointMgr.h"
#include "tests/orders/BootedOrdersTest.h"

namespace orders_test {
namespace {

using game::MaterialZoneIdEnum;
using game::RedPointPos;

// The booted game with its own services: the park camera, the main page's lock, the effect service, the park's
// object factory and paths.
class GameServicesTest : public BootedOrdersTest {
protected:
    void SetUp() override {
        BootedOrdersTest::SetUp();
        // Runs after the base set-up, which installs the recorder, and replaces it. The inherited
        // recorder object still exists but the game no longer calls it, so its records say nothing
        // in these tests.
        game::OrdersServices::Set(std::make_shared<game::OrdersServicesWiring>());
    }
    // Asks the red point rule directly, so no badge has to be on screen and the answer follows the
    // state without running frames.
    static bool Dot(RedPointPos pos) { return game::RedPointMgr::Instance().CheckIsShowRedPoint(pos); }
};

TEST_F(GameServicesTest, ABuiltSiteIsBuiltByTheEffectServiceUnderTheLockedMainPage) {
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    SetExp(300);
    // SetExp only stores the number; this event makes the site react to it.
    game::EventMgr::Instance().expChange.Invoke();
    auto* forest = game::MaterialGatherMgr::instance->GetArchitectureByType(MaterialZoneIdEnum::GlacierForest);
    ASSERT_NE(forest, nullptr);
    // Checked before the tap so that the missing cover at the end proves a change.
    ASSERT_TRUE(forest->locked) << "the site wears its cover before the build";
    forest->OnClick();
    // The effect object does not exist until the camera move has ended, so its appearance marks
    // the start of the build. The lock checks that follow must come while it is still running.
    EXPECT_TRUE(RunUntil([] { return !eng::GameObject::FindObjectsOfType<game::ZoneUnlockEffect>().empty(); }, 5))
        << "the camera move ends and the effect service's build starts";
    EXPECT_TRUE(game::GameUI::instance->IsFullScreenLocked()) << "the main page is held while it builds";
    EXPECT_TRUE(forest->isLocking);
    // The site clears this flag in its completion, and the cover is judged after that. The work
    // view and the release of the page may come later still, so both get a wait of their own.
    EXPECT_TRUE(RunUntil([&] { return !forest->isLocking; }, 5)) << "the build calls the site's completion";
    EXPECT_FALSE(forest->locked) << "the cover is gone";
    EXPECT_TRUE(RunUntil([&] { return forest->WorkView && forest->WorkView->gameObject().activeSelf(); }, 5));
    EXPECT_TRUE(RunUntil([] { return !game::GameUI::instance->IsFullScreenLocked(); }, 2)) << "and let go";
}

TEST_F(GameServicesTest, TheCourierHeadsForTheFirstSpawnPoint) {
    ASSERT_NE(game::GuestGenMgr::instance, nullptr);
    ASSERT_FALSE(game::GuestGenMgr::instance->bornNodeList.empty());
    // The first entry of the spawn list is the one that counts; with another order in that list
    // the courier would head elsewhere.
    eng::Vector3 spawn = game::GuestGenMgr::instance->bornNodeList[0]->transform().position();
    eng::Vector3 office = game::OrderSystemZone::instance->transform().position();
    std::vector<eng::Vector3> path = game::OrdersServices::Get().FindCourierPath(office);
    ASSERT_FALSE(path.empty());
    // Compares x and y alone, as the depth of the end point is not part of the rule.
    EXPECT_NEAR(path.back().x, spawn.x, 1e-4f);
    EXPECT_NEAR(path.back().y, spawn.y, 1e-4f);
}

TEST_F(GameServicesTest, TheMaterialAndOrderDotsFollowTheZonesPitsAndBoard) {
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    EXPECT_FALSE(Dot(RedPointPos::MaterialZoneGlacierForestUnlock)) << "no experience yet";
    // 300 experience is enough for the forest and, once that is open, for the fishing zone, but
    // not for the mine. One value thus shows both answers of the unlock rule.
    SetExp(300);
    EXPECT_TRUE(Dot(RedPointPos::MaterialZoneGlacierForestUnlock)) << "enough experience, still locked";
    EXPECT_FALSE(Dot(RedPointPos::MaterialZoneGlacierForestNoWorking)) << "a locked zone has no idle dot";
    ASSERT_TRUE(Materials().TryUnlockMaterialSystem().result);
    ASSERT_TRUE(Materials().TryUnlockMaterialZone(MaterialZoneIdEnum::GlacierForest).result);
    EXPECT_FALSE(Dot(RedPointPos::MaterialZoneGlacierForestUnlock)) << "unlocked";
    EXPECT_TRUE(Dot(RedPointPos::MaterialZoneGlacierForestNoWorking)) << "unlocked with every pit idle";
    EXPECT_TRUE(Dot(RedPointPos::MaterialZonePolarIceFishingUnlock));
    EXPECT_FALSE(Dot(RedPointPos::MaterialZoneSnowMountainMineUnlock)) << "the mine needs more experience";
    int pit = -1;
    // Opening the zone brings a single usable pit, so one gathering is enough to put out the idle
    // dot. The call writes the chosen pit into its second argument.
    ASSERT_TRUE(Materials().TryStartGatherMaterial(51000, pit).result);
    EXPECT_FALSE(Dot(RedPointPos::MaterialZoneGlacierForestNoWorking)) << "one pit works";

    EXPECT_FALSE(Dot(RedPointPos::OrderComplete));
    game::Order done;
    done.orderState = game::OrderStateEnum::Complete;
    // Put straight into the live list, skipping the way an order normally gets there, since the
    // dot depends just on a completed order being present.
    Orders().GetCurOrders().push_back(done);
    EXPECT_TRUE(Dot(RedPointPos::OrderComplete)) << "a claimable order on the board";
}

}  // namespace
}  // namespace orders_test
