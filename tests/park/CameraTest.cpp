#include "game/state/handlers/UserDataHandler.h"
#include "tests/park/ParkCameraFixture.h"

namespace {

class CameraTest : public parktest::ParkCameraFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(CameraTest, SizesFollowTheZoomFactorAndTheScreenShape) {
    EXPECT_FLOAT_EQ(camera->minOrzSize, 7.5f);
    EXPECT_FLOAT_EQ(camera->middleOrzSize, 11.25f);
    EXPECT_FLOAT_EQ(camera->maxOrzSize, 15);
    EXPECT_FLOAT_EQ(camera->playerLevelSize, 10.125f);
    EXPECT_FLOAT_EQ(camera->levelOrzSize[10], 15);
    // Created at the middle size; the half sizes come from the camera when it starts.
    EXPECT_FLOAT_EQ(Size(), 11.25f);
    EXPECT_FLOAT_EQ(camera->GetViewPortHalfWidth(), 5.625f);
}

TEST_F(CameraTest, JumpsAndZoomsKeepTheViewInsideTheBounds) {
    camera->SetOrzSize(15);
    camera->SetPos({-30, -40, 0});
    EXPECT_FLOAT_EQ(Pos().x, -11.25f);
    EXPECT_FLOAT_EQ(Pos().y, -17.35f);
    EXPECT_FLOAT_EQ(Pos().z, -10);
    camera->SetOrzSize(11.25f);
    camera->SetPos({16.925f, 21.1f, 0});
    EXPECT_FLOAT_EQ(camera->ScaleCamera(5), 15);
    EXPECT_NEAR(Pos().x, 15.05f, 1e-4);
    EXPECT_NEAR(Pos().y, 17.35f, 1e-4);
    EXPECT_FLOAT_EQ(camera->ScaleCamera(-20), 7.5f);
    // A jump beyond the top-right corner.
    camera->SetPos({100, 100, 0});
    EXPECT_FLOAT_EQ(Pos().x, 22.55f - 3.75f);
    EXPECT_FLOAT_EQ(Pos().y, 32.35f - 7.5f);
}

TEST_F(CameraTest, APanStepThatWouldCrossAnEdgeIsDroppedOnItsAxisOnly) {
    camera->SetPos({-18.75f + 5.625f + 0.012f, 0, 0});
    const eng::Vector3 before = Pos();
    // 1 pixel is 0.013 units: the step would put the left edge 0.001 past the bound.
    camera->MoveCamera({-1, 10});
    EXPECT_FLOAT_EQ(Pos().x, before.x);
    EXPECT_NEAR(Pos().y, 0.13f, 1e-5);
    camera->MoveCamera({100, 0});
    EXPECT_NEAR(Pos().x, before.x + 1.3f, 1e-4);
}

TEST_F(CameraTest, TheStartSizeIsFittedIntoTheBoundsAndToldToTheGrid) {
    camera->SetPos({0, -30, 0});
    ASSERT_TRUE(game::UserDataHandler::Instance().IsFirstLogin());
    focus->Init();
    EXPECT_FLOAT_EQ(Size(), 7.5f);
    EXPECT_FLOAT_EQ(camera->GetViewPortHalfHeight(), 7.5f);
    EXPECT_FLOAT_EQ(camera->GetViewPortHalfWidth(), 3.75f);
    // 7 columns by 15 rows of test points lie strictly inside the view at (0, -21.1).
    EXPECT_FLOAT_EQ(Pos().y, -21.1f);
    EXPECT_EQ(game::GuestGridOptimize::instance->WatchingCount(), 7 * 15);
    // A larger size pushes the view back inside the bounds at once.
    camera->SetOrzSize(15);
    EXPECT_FLOAT_EQ(Pos().y, -17.35f);
    EXPECT_EQ(game::GuestGridOptimize::instance->WatchingCount(), 15 * 30);
}

TEST_F(CameraTest, APointOnTheViewsEdgeIsNotOnScreen) {
    EXPECT_TRUE(camera->TickIsCamera(eng::Vector3{5.6f, 0, 0}));
    EXPECT_FALSE(camera->TickIsCamera(eng::Vector3{5.625f, 0, 0}));
    EXPECT_FALSE(camera->TickIsCamera(eng::Vector3{0, -11.25f, 0}));
}

}  // namespace

namespace {

TEST_F(CameraTest, AGridMadeAfterTheCameraLearnsTheViewAtOnce) {
    eng::Object::DestroyImmediate(game::GuestGridOptimize::instance);
    ASSERT_EQ(game::GuestGridOptimize::instance, nullptr);
    camera->SetOrzSize(7.5f);
    game::GuestGridOptimize::Init(*root);
    ASSERT_NE(game::GuestGridOptimize::instance, nullptr);
    EXPECT_EQ(game::GuestGridOptimize::instance->WatchingCount(), 7 * 15);
}

}  // namespace
