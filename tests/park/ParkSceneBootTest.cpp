#include "engine/data/ObjectIds.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/scene/GuestGridOptimize.h"
#include "game/park/scene/SortingOrderMgr.h"
#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/core/util/LogCapture.h"

namespace {

using ParkSceneBootTest = startup_test::BootTest;

// The shipped scene on a first start: the map with its nodes and cache, the camera at the smallest size on the
// last spawn node, the grid told.
TEST_F(ParkSceneBootTest, TheShippedSceneHoldsTheMapAndFramesTheLastSpawnNodeOnAFirstStart) {
    testutil::LogCapture logs;
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(20);
    for (const char* id : {"mainCamera", "gameScene", "pathGraph", "sceneObjMgr", "zone_10000", "zone_10100",
                           "area_order", "area_bidding", "building_20100", "device_34120_0", "seat_11", "node_PT1",
                           "pf_exit", "queue_ticket_3", "floor_10000_rooms", "tube_3", "bid_bubble"})
        EXPECT_NE(eng::ObjectIds::FindInScene(id), nullptr) << id;
    auto& cache = game::PathFindingStorageMgr::Instance();
    EXPECT_EQ(cache.GetNodeDict().size(), 192u);
    EXPECT_EQ(cache.GetPathDict().size(), 679u);
    EXPECT_EQ(cache.GetAllZoneOutNodeDict().size(), 10u);
    EXPECT_TRUE(logs.Contains("path cache: 679 paths, 192 nodes, 25 exits in 10 zones"));
    ASSERT_NE(game::GuestGenMgr::instance, nullptr);
    ASSERT_EQ(game::GuestGenMgr::instance->bornNodeList.size(), 3u);
    EXPECT_EQ(game::GuestGenMgr::instance->bornNodeList[2]->gameObject().name(), "node_B2");
    EXPECT_EQ(game::SortingOrderMgr::instance->skeList.size(), 4u);

    game::InputTargetCamera* camera = game::InputTargetCamera::instance;
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetOrzSize(), camera->minOrzSize);
    EXPECT_FLOAT_EQ(camera->GetViewPortHalfHeight(), camera->minOrzSize);
    EXPECT_NEAR(camera->transform().position().x, -2.9f, 1e-4);
    EXPECT_NEAR(camera->transform().position().y, -32.35f + camera->minOrzSize, 1e-4);
    EXPECT_GT(game::GuestGridOptimize::instance->WatchingCount(), 0);
    ASSERT_NE(game::CameraFocusMgr::instance, nullptr);
    EXPECT_EQ(game::CameraFocusMgr::instance->focusItemData.size(), 36u);
}

// Past the first-start tutorials (whose mask takes every tap but its hole), a tap on the park reaches the object
// under the finger, and a finger that drags a little pans the camera.
TEST_F(ParkSceneBootTest, ThePlayerCanPanAndTapThePark) {
    SaveNewcomerTutorialsPassed();
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(20);
    game::InputTargetCamera* camera = game::InputTargetCamera::instance;
    ASSERT_NE(camera, nullptr);

    // A waiting guest's click area in the middle of the park's view, tapped by a finger that drags a little.
    game::SceneObjClickListener* listener = game::GameSceneObjMgr::instance->GenOneSceneObjClickListener();
    ASSERT_NE(listener, nullptr);
    const eng::Vector3 at = camera->transform().position();
    listener->transform().SetPosition({at.x, at.y + 2, 0});
    int clicks = 0;
    listener->AddListener([&] { ++clicks; });
    const eng::Vector3 screen = camera->mainCamera->WorldToScreenPoint(listener->transform().position());
    const eng::Vector2 finger = {screen.x, screen.y};
    eng::Input::PressTouch(0, finger);
    RunFrames(1);
    eng::Input::MoveTouch(0, {finger.x - 40, finger.y});
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {finger.x - 40, finger.y});
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(camera->transform().position().x, at.x + 40 * 0.013f, 1e-4);
}

}  // namespace
