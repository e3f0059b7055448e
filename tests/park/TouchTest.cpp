/*
 * Drives the park's touch handling with simulated fingers and checks what the camera and a
 * clickable object do. Each helper changes the touch state and then runs a frame, because the
 * handler sees a touch only as frames pass. Pans and zooms are read from the camera, taps from a
 * counter raised by the listener on the click area.
 */
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/park/input/SceneObjClickListener.h"
#include "tests/park/ParkCameraFixture.h"

namespace {

// A 450 x 900 screen at the middle size: 40 pixels a world unit, the camera at the origin.
class TouchTest : public parktest::ParkCameraFixture {
protected:
    void SetUp() override {
        Start(450, 900);
        game::InputHandlerMgr::Init(*root);
        auto* go = eng::GameObject::Create("clickArea");
        // The area spans 0.5 to 1.5 in world x. Pixel 265 lies 40 pixels right of the centre at
        // 225, so at the start it shows world x 1, the middle of the area.
        go->transform().SetPosition({1, 0, 0});
        go->AddComponent<eng::BoxCollider2D>()->size = {1, 1};
        listener = go->AddComponent<game::SceneObjClickListener>();
        listener->AddListener([this] { ++clicks; });
    }
    void Press(eng::Vector2 p, int finger = 0) {
        eng::Input::PressTouch(finger, p);
        Frame();
    }
    void MoveTo(eng::Vector2 p, int finger = 0) {
        eng::Input::MoveTouch(finger, p);
        Frame();
    }
    void Release(eng::Vector2 p, int finger = 0) {
        eng::Input::ReleaseTouch(finger, p);
        Frame();
        Frame();
    }
    // Down at (265, 450), over the click area; `steps` moves of 20 pixels to the left; up.
    void Drag(int steps) {
        eng::Vector2 p{265, 450};
        Press(p);
        // The assignment inside the call keeps p at the last point, so the release happens there:
        // five steps end at pixel 165.
        for (int i = 0; i < steps; ++i) MoveTo(p = {p.x - 20, p.y});
        Release(p);
    }
    // A button covering the lower half of the screen (one canvas unit is one pixel).
    void AddButton() {
        auto* canvasObject = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<eng::Canvas>();
        canvas->sortingLayerName = "UI";
        canvas->referenceWidth = 450;
        canvasObject->AddComponent<eng::GraphicRaycaster>();
        canvas->SyncToCamera();
        auto* button = eng::GameObject::CreateWith<eng::RectTransform>("Button", &canvasObject->transform());
        auto* rt = static_cast<eng::RectTransform*>(&button->transform());
        rt->SetSizeDelta({450, 450});
        // Offset 225 down from the centre and 450 high, the button covers screen y from 0 to 450.
        rt->SetAnchoredPosition({0, -225});
        button->AddComponent<eng::Image>();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        Frame();
    }
    game::SceneObjClickListener* listener = nullptr;
    int clicks = 0;
};

TEST_F(TouchTest, AShortDragPansAndTapsWhereTheFingerWentDown) {
    Drag(5);
    // Each 20-pixel move pans 0.26 units, so five give 1.3. Pixel 265 now shows world x 2.3 and
    // pixel 165 shows -0.2, both off the area; only the world point first pressed still hits it.
    EXPECT_NEAR(Pos().x, 1.3f, 1e-4);
    // The click area now lies 1.3 units left of the finger's last point: the tap still reaches it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ADragOfAHundredAndTwentyPixelsOnlyPans) {
    Drag(6);
    EXPECT_NEAR(Pos().x, 1.56f, 1e-4);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, ATouchBegunOnTheInterfaceNeitherPansNorTaps) {
    AddButton();
    ASSERT_TRUE(eng::EventSystem::IsPointOverUI({265, 100}));
    eng::Vector2 p{265, 100};
    Press(p);
    // Five moves of 80 take the finger from y 100 to 500, past the button's top edge. Leaving the
    // button does not turn the touch into a pan.
    for (int i = 0; i < 5; ++i) MoveTo(p = {p.x, p.y + 80});
    Release(p);
    EXPECT_EQ(Pos().x, 0);
    EXPECT_EQ(Pos().y, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, APinchZoomsByTheChangeOfDistanceAndLiftingAFingerEndsItWithoutATap) {
    Press({125, 450}, 0);
    Press({325, 450}, 1);
    MoveTo({355, 450}, 1);
    MoveTo({95, 450}, 0);
    // The fingers go from 200 to 260 pixels apart. The starting size is 900 / 40 / 2 = 11.25, and
    // the 60 pixels of change take 0.6 off it.
    EXPECT_NEAR(Size(), 10.65f, 1e-4);
    eng::Input::ReleaseTouch(1, {355, 450});
    Frame();
    Frame();
    // The remaining finger moves on, but must not take over as a pan.
    MoveTo({60, 450}, 0);
    EXPECT_NEAR(Pos().x, 0, 1e-5);
    EXPECT_TRUE(logs.Contains("Process Ont Touch error"));
    Release({60, 450}, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, TheMoveLockStopsPansButNotTapsAndASecondInitReplacesTheHandler) {
    game::InputHandlerMgr::Init(*root);
    game::InputHandlerMgr::LockCameraMove();
    Drag(5);
    EXPECT_EQ(Pos().x, 0);
    EXPECT_EQ(clicks, 1);
    game::InputHandlerMgr::ResumeCameraMove();
    Drag(2);
    // Two moves of 0.26 from an unmoved camera. A first handler still at work beside the second
    // would show as a larger pan or extra clicks.
    EXPECT_NEAR(Pos().x, 0.52f, 1e-4);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
