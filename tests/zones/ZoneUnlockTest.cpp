/*
 * Follows a locked zone in the booted game from its cover to the end of the unlock presentation. A
 * manager built in code hides the zone's objects and loads the cover, then the presentation brings
 * the objects back and removes the cover. The recording effects stand in for the real ones, so the
 * steps can be timed by counting frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/zones/RecordingEffects.h"

namespace {

class FixtureSlopeZone : public game::ZoneInstance<FixtureSlopeZone> {};

class GuardrailCounter : public zonetest::RecordingEffects {
public:
    int guardrails = 0;
    // Only counts the call; the test notes the first frame on which the count is no longer zero.
    void PlayGuardrailEffect(eng::GameObject&) override { ++guardrails; }
};

using ZoneUnlockTest = startup_test::BootTest;

// A locked zone under its cover; the unlock presentation's steps on the stand-in's times.
TEST_F(ZoneUnlockTest, TheCoverComesWhileLockedAndGoesWhenTheUnlockPresentationShowsTheZone) {
    auto effects = std::make_shared<GuardrailCounter>();
    game::ParkEffects::Set(effects);
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    auto* zoneObj = eng::GameObject::Create("SlopeZoneMgr");
    auto* container = eng::GameObject::Create("SlopeZoneObjects");
    auto* zone = zoneObj->AddComponent<FixtureSlopeZone>();
    // The id must be set before Awake, which enters the manager under it for the lookup below.
    zone->zoneId = 10001;
    zone->ZoneSceneObjContainer = container;
    // The id is read when the component starts its life; a manager made in code records it by hand.
    zone->Awake();
    EXPECT_EQ(game::ZoneMgrBase::GetZoneMgr(10001), zone);
    // An id no manager of the shipped scene carries.
    EXPECT_EQ(game::ZoneMgrBase::GetZoneMgr(19999), nullptr);

    zone->LoadNotUnlockZone();
    EXPECT_FALSE(container->activeSelf());
    // The cover is not there as soon as the call returns, so frames are run until the handle gives
    // an object.
    ASSERT_TRUE(RunUntil([&] { return zone->ZoneNotUnlockSceneGameObj.Get() != nullptr; }, 2));
    EXPECT_EQ(zone->ZoneNotUnlockSceneGameObj->name(), "NotUnlockSkiLowZone");

    bool done = false;
    int frames = 0;
    game::ParkEffects::Get().PlayZoneUnlockEffect(*zone, {}, [&] { done = true; });
    // Zero means not seen yet, so only the first frame of a step is kept. A step that never
    // happens stays at 0 and fails its time check.
    int guardrailAt = 0, shownAt = 0;
    // The limit of 270 frames, or 6 seconds, ends the loop if the callback never comes.
    while (!done && frames < 45 * 6) {
        RunFrames(1);
        ++frames;
        if (!guardrailAt && effects->guardrails) guardrailAt = frames;
        if (!shownAt && container->activeSelf()) shownAt = frames;
    }
    EXPECT_TRUE(done);
    // The times correspond to about frames 119, 133 and 205, and the tolerance of 0.05 seconds
    // allows roughly two frames either way.
    EXPECT_NEAR(guardrailAt / 45.0, 2.65, 0.05);
    EXPECT_NEAR(shownAt / 45.0, 2.95, 0.05);
    EXPECT_NEAR(frames / 45.0, 4.55, 0.05);
    // The cover is looked for one frame after the callback, which leaves the engine time to finish
    // removing it.
    RunFrames(1);
    EXPECT_EQ(zone->ZoneNotUnlockSceneGameObj.Get(), nullptr);
    game::ParkEffects::Set(nullptr);
}

}  // namespace
