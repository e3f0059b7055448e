#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/startup/GameScene.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/core/util/LogCapture.h"
#include "tests/zones/RecordingEffects.h"

namespace zones3test {

// A guest as the zones see it: an id of the shipped first guest kind, standing still.
class StandInGuest : public game::Guest {
public:
    explicit StandInGuest(int id = 60001) { guestData.guestId = id; }
    eng::Vector3 GetPosition() const override { return {}; }
    game::GuestStateEnum GetState() const override { return game::GuestStateEnum::Idle; }
    void ShowWordOverHead(const std::string&, float) override {}
};

// The recorded effects, with the looks' drops and swaps and the birds handed out.
class ServiceEffects : public zonetest::RecordingEffects {
public:
    int drops = 0;
    std::vector<eng::SpriteRenderer*> swapped;
    int birdsMade = 0;
    int birdsLive = 0;
    int maxBirdsLive = 0;
    eng::Ref<eng::SkeletonAnimation> lastBird;
    int snowDrops = 0;

    void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& objs, eng::Vector3 at, Action complete,
                                    bool cloud, int top, int bottom, float scale) override {
        ++drops;
        RecordingEffects::PlayUnlockDeviceDropEffect(objs, at, std::move(complete), cloud, top, bottom, scale);
    }
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* renderer, SpritePtr before, SpritePtr later,
                                          eng::Vector3 at, Action complete, float sx, float sy, int layer) override {
        swapped.push_back(renderer);
        RecordingEffects::PlayDeviceUpgradeTransformEffect(renderer, std::move(before), std::move(later), at,
                                                           std::move(complete), sx, sy, layer);
    }
    void CreateBirdEffect(eng::Vector3 at, eng::Transform* parent, BirdHandOver handOver, bool isTree) override {
        RecordingEffects::CreateBirdEffect(at, parent, [this, handOver](eng::SkeletonAnimation* bird, Action followUp,
                                                                       Action giveBack) {
            ++birdsMade;
            maxBirdsLive = std::max(maxBirdsLive, ++birdsLive);
            lastBird = bird;
            handOver(bird, std::move(followUp), [this, giveBack] {
                --birdsLive;
                giveBack();
            });
        }, isTree);
    }
    void PlayTreeSnowEffect(eng::Vector3, eng::Transform*) override { ++snowDrops; }
};

// The shipped scene "Game" booted headless for a returning player, its effects recorded.
class ServiceZoneTest : public startup_test::BootTest {
protected:
    void TearDown() override {
        eng::Time::timeScale = 1;
        game::ParkEffects::Set(nullptr);
        BootTest::TearDown();
    }
    void BootPark() {
        SaveNewcomerTutorialsPassed();
        game::ParkEffects::Set(effects);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        RunFrames(3);
    }
    // Seconds of the game's 1 s interval timers, at a raised time scale: a frame is 0.2502 s of game time, so an
    // interval (which fires once its sum passes its period) fires every fourth frame as it would every 46th.
    static constexpr float kScale = 11.26f;
    void RunGameSeconds(double seconds) {
        eng::Time::timeScale = kScale;
        RunFrames(static_cast<int>(seconds * 4 + 0.5));
        eng::Time::timeScale = 1;
    }

    // Unlocks the zones in order, with the coins and experience their conditions ask for, each with the unlock
    // presentation that the unlock window plays (which shows the zone and ends its cover).
    void UnlockZones(std::initializer_list<game::parkObjIdEnum> zones) {
        auto& items = game::ItemDataHandler::Instance();
        items.GainItem(game::BigNumItemData::COIN, game::BigNumber(5e7));
        items.GainItem(game::BigNumItemData::EXP, game::BigNumber(5e7));
        for (game::parkObjIdEnum zone : zones) {
            const auto unlocked = game::ZoneDataHandler::Instance().TryUnlockZone(zone);
            ASSERT_TRUE(unlocked.result) << static_cast<int>(zone) << " " << unlocked.msg;
            if (game::ZoneMgrBase* mgr = game::ZoneMgrBase::GetZoneMgr(static_cast<int>(zone)))
                game::ParkEffects::Get().PlayZoneUnlockEffect(*mgr, {}, nullptr);
        }
        RunFrames(45 * 5);
    }

    std::shared_ptr<ServiceEffects> effects = std::make_shared<ServiceEffects>();
    testutil::LogCapture logs;
};

}  // namespace zones3test
