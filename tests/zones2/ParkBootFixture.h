#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/park/framework/ParkEffects.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"

namespace zones2test {

// The shipped scenes on a first-run save with coins to spend; the zone effects are the timing stand-in's.
class ParkBootTest : public startup_test::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        game::ParkEffects::Set(effects);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        // The houses read their properties 0.1 s after they start.
        RunFrames(10);
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::COIN, game::BigNumber(100000));
    }
    void TearDown() override {
        game::ParkEffects::Set(nullptr);
        BootTest::TearDown();
    }
    // A save where the zones are open, as their unlock leaves them (buildings unlocked, the devices open from
    // the start unlocked), then the game started again on it.
    void RestartWithOpen(std::initializer_list<game::parkObjIdEnum> zones) {
        for (game::parkObjIdEnum zoneId : zones) {
            game::ZoneDataHandler::Instance().GetZoneStorage(zoneId, true)->isUnlock = true;
            const game::ZoneConfig* config = game::ZoneConfigMgr::Instance().GetZoneConfigById(zoneId);
            ASSERT_NE(config, nullptr);
            for (game::parkObjIdEnum building : config->containBuilding)
                game::BuildingDataHandler::Instance().TryUnlockBuilding(building);
            for (game::parkObjIdEnum device : config->containDevices)
                game::DeviceDataHandler::Instance().TryDefaultUnlockWhenZoneUnlock(device);
        }
        game::MainDataHandler::SaveLocalData();
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
        RegisterTypes();
        game::ParkEffects::Set(effects);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(10);
    }
    void Unlock(game::parkObjIdEnum zoneId) {
        ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(zoneId).result) << static_cast<int>(zoneId);
        RunFrames(2);
    }

    std::shared_ptr<zonetest::RecordingEffects> effects = std::make_shared<zonetest::RecordingEffects>();
};

}  // namespace zones2test
