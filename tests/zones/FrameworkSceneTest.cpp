/*
 * Runs the shared device, screen lock and ticket building code inside the booted game scene, with
 * an effects object that records what was played. Bare devices made by Device() count their image
 * changes and completed interactions, and the tests compare these counts with the recorded coins
 * and unlock bursts. Effects that take time need frames to run before the counts are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectIds.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/ui/GameUI.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"
#include "tests/zones/ZoneFixture.h"

namespace {

// A device of a chosen id, for the settlement step and the upgrade presentation.
class FixtureDevice : public game::DeviceBase {
public:
    // The id is set after the component is created, so deviceId() answers None until then. The two
    // counters move only through the callbacks that Device() hooks up.
    game::parkObjIdEnum id = game::parkObjIdEnum::None;
    int imageChanges = 0;
    int completes = 0;
    game::parkObjIdEnum deviceId() const override { return id; }
};

class FrameworkSceneTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // Set before Boot, so that the scene has the recorder from its first frame on.
        game::ParkEffects::Set(effects);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(3);
    }
    void TearDown() override {
        // The effects are global: without this the recorder would stay in place for the tests that
        // follow.
        game::ParkEffects::Set(nullptr);
        BootTest::TearDown();
    }
    FixtureDevice* Device(game::parkObjIdEnum id, eng::Vector3 at) {
        auto* go = eng::GameObject::Create("device");
        go->transform().SetPosition(at);
        auto* device = go->AddComponent<FixtureDevice>();
        device->id = id;
        device->changeDeviceImgAction = [device] { ++device->imageChanges; };
        device->interactCompleteEvent.AddListener(eng::Delegate<>::Lambda(device, "done", [device] { ++device->completes; }));
        return device;
    }
    std::shared_ptr<zonetest::RecordingEffects> effects = std::make_shared<zonetest::RecordingEffects>();
};

TEST_F(FrameworkSceneTest, ACoinStoringDeviceShowsParticlesOnlyAndOthersBothAtOnePoint) {
    zonetest::StandInGuest guest(60001);
    auto* vending = Device(game::parkObjIdEnum::VendingMachine1, {1, 2, 0});
    // With no point given, the coins appear at the device's own position, {1, 2, 0}.
    vending->InteractAndSettleComplete(&guest, nullptr);
    ASSERT_EQ(effects->coins.size(), 1u);
    EXPECT_EQ(effects->coins[0].kind, "particles");
    EXPECT_EQ(effects->coins[0].at, (eng::Vector3{1, 2, 0}));
    EXPECT_EQ(vending->completes, 1);

    // Emptied so that the indexes below count the arcade's effects alone.
    effects->coins.clear();
    auto* arcade = Device(static_cast<game::parkObjIdEnum>(34091), {3, 4, 0});
    auto* at = eng::GameObject::Create("at");
    at->transform().SetPosition({5, 6, 0});
    // The given point wins over the device's position: {5, 6, 0}, not {3, 4, 0}. Text comes first,
    // then particles, both with the same amount.
    arcade->InteractAndSettleComplete(&guest, &at->transform());
    ASSERT_EQ(effects->coins.size(), 2u);
    EXPECT_EQ(effects->coins[0].kind, "text");
    EXPECT_EQ(effects->coins[1].kind, "particles");
    EXPECT_EQ(effects->coins[0].at, (eng::Vector3{5, 6, 0}));
    EXPECT_EQ(effects->coins[1].at, effects->coins[0].at);
    EXPECT_DOUBLE_EQ(effects->coins[0].amount, effects->coins[1].amount);
}

TEST_F(FrameworkSceneTest, ADeviceUpgradeMovesTheCameraLocksTheScreenAndAMissingRowStillChangesTheImage) {
    auto* mailbox = Device(static_cast<game::parkObjIdEnum>(34001), {0, 0, 0});
    // Two upgrades in a row, before any frame has run, must end in one presentation: one image
    // change and one burst.
    mailbox->OnUpgrade();
    mailbox->OnUpgrade();
    bool locked = false;
    ASSERT_TRUE(RunUntil([&] {
        // The lock is gone again once the presentation ends, so it is sampled at every poll and
        // remembered.
        locked = locked || game::GameUI::instance->IsFullScreenLocked();
        return effects->unlockBursts > 0;
    }, 10));
    RunFrames(10);
    EXPECT_TRUE(locked);
    EXPECT_EQ(mailbox->imageChanges, 1);
    EXPECT_EQ(effects->unlockBursts, 1);
    EXPECT_FALSE(game::GameUI::instance->IsFullScreenLocked());

    testutil::LogCapture logs;
    // No camera row exists for 39999. The image still changes, but the burst count stays at the
    // mailbox's one.
    auto* unknown = Device(static_cast<game::parkObjIdEnum>(39999), {0, 0, 0});
    unknown->OnUpgrade();
    RunFrames(10);
    EXPECT_EQ(unknown->imageChanges, 1);
    EXPECT_EQ(effects->unlockBursts, 1);
    EXPECT_TRUE(logs.Contains("no camera focus row for park object 39999"));
}

TEST_F(FrameworkSceneTest, APropertyLookupFetchesTheRowFirstAndADeviceWithoutOneGetsTheDefault) {
    auto* belt = Device(static_cast<game::parkObjIdEnum>(34120), {0, 0, 0});
    // The row is not loaded when the device is made; the first property lookup fetches it and
    // keeps it in `_deviceDto`.
    EXPECT_EQ(belt->_deviceDto, nullptr);
    belt->TryGetPropertyValue(game::PropertyIdEnum::LineDuration, 1.0f);
    EXPECT_NE(belt->_deviceDto, nullptr);

    testutil::LogCapture logs;
    auto* unknown = Device(static_cast<game::parkObjIdEnum>(39999), {0, 0, 0});
    // The default comes back in the type it was given, float or int.
    EXPECT_FLOAT_EQ(unknown->TryGetPropertyValue(game::PropertyIdEnum::LineDuration, 3.5f), 3.5f);
    EXPECT_EQ(unknown->TryGetPropertyValue(game::PropertyIdEnum::LineDuration, 7), 7);
    EXPECT_TRUE(logs.Contains("device 39999 has no row at its level"));
}

TEST_F(FrameworkSceneTest, TheScreenLockFreesItselfAfterFiveSeconds) {
    game::ParkScreenLock::LockFullScreen(5);
    // At 45 frames a second the lock lasts 225 frames: after 220 it still holds, after 230 it is
    // free.
    RunFrames(45 * 5 - 5);
    EXPECT_TRUE(game::GameUI::instance->IsFullScreenLocked());
    RunFrames(10);
    EXPECT_FALSE(game::GameUI::instance->IsFullScreenLocked());
}

TEST_F(FrameworkSceneTest, OnlyThePhaseChangingTicketUpgradePlaysAndItsLineOpensAtOnce) {
    auto& items = game::ItemDataHandler::Instance();
    // Enough coins and experience for all four upgrades below; a refused one would stop the test
    // at its ASSERT.
    items.GainItem(game::BigNumItemData::COIN, game::BigNumber(10000));
    items.GainItem(game::BigNumItemData::EXP, game::BigNumber(1000));
    const auto ticket = game::parkObjIdEnum::BuildingTicket;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(ticket, game::PropertyIdEnum::LineDuration).result);
        RunFrames(10);
    }
    // Three duration upgrades have shortened or kept the line's time at 7 without a single burst;
    // only the number of lines changes the building's phase here.
    EXPECT_EQ(effects->unlockBursts, 0);
    auto* mgr = game::TicketZoneMgr::instance;
    EXPECT_FLOAT_EQ(mgr->_queueList[0]->lineDuration, 7);
    EXPECT_FALSE(mgr->_queueList[1]->isUnlock);
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(ticket, game::PropertyIdEnum::LineNum).result);
    // Read before any frame runs: the line opens within the upgrade call, and only the
    // presentation takes time.
    EXPECT_TRUE(mgr->_queueList[1]->isUnlock);
    RunFrames(45);
    // Four gate components are building 20000; the building's presentation plays once.
    EXPECT_EQ(effects->unlockBursts, 1);
    auto* gate1 = eng::ObjectIds::FindInScene("gate_1")->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(gate1->sprite->name, "building_20000_2_closed");
    // One upgrade opens one more line, so the third gate keeps its lock.
    EXPECT_EQ(eng::ObjectIds::FindInScene("gate_2")->GetComponent<eng::SpriteRenderer>()->sprite->name,
              "lockGateMachine");
}

}  // namespace
