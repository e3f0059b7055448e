/*
 * Feeds made-up taps, mouse, wheel and finger events into the static Input interface and checks
 * the touches it then reports. An injected event shows only after the next Input::Update, so the
 * tests alternate injection with Update, one call standing for one frame. Input keeps its state
 * between calls and nothing here resets it, so a touch left over from one test would be counted by
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {
using eng::Input;
using eng::TouchPhase;

TEST(Input, TouchShorterThanAFrameIsBeganThenEnded) {
    Input::InjectTap({10, 20});
    EXPECT_EQ(Input::TouchCount(), 0);  // nothing until the frame's input step
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (eng::Vector2{10, 20}));
    // Press and release came in together, but the release is held back one update, so that game
    // code polling once a frame still sees the tap begin.
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, MouseIsTouchZeroWithPhasesAndDeltas) {
    Input::MouseButton(true, {100, 100}, false);
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown());
    Input::MouseMove({90, 130});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move is measured against the position of the update before: 90 - 100 = -10 and 130 - 100
    // = 30.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (eng::Vector2{-10, 30}));
    Input::MouseButton(false, {90, 130}, false);
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, APressOffTheScreenStartsNoTouchAndItsMovesAndReleaseAreDropped) {
    const float w = static_cast<float>(eng::Screen::Width()), h = static_cast<float>(eng::Screen::Height());
    // One point beyond each edge. Width and height themselves are already off, so a valid x runs
    // from 0 up to but not including w, and y likewise with h.
    for (eng::Vector2 off : {eng::Vector2{-70, 837}, eng::Vector2{w, 10}, eng::Vector2{10, -1}, eng::Vector2{10, h}}) {
        Input::PressTouch(3, off);
        // The move and the release lie on the screen, so a touch here would mean they were
        // accepted without a press that had begun.
        Input::MoveTouch(3, {20, 20});
        Input::ReleaseTouch(3, {20, 20});
        Input::Update();
        EXPECT_EQ(Input::TouchCount(), 0) << off.x << "," << off.y;
    }
    Input::InjectTap({0, 0});  // the screen's first pixel is on it
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Two more updates take the tap through Ended to gone, leaving no touch for the next test.
    Input::Update();
    Input::Update();
}

float FingerDistance() { return eng::Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }

TEST(Input, WheelMakesAPinchThatSpreadsAndEnds) {
    Input::MouseMove({300, 400});
    Input::MouseWheel({300, 400}, 2);
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    float start = FingerDistance();
    Input::Update();  // the first steps spread the fingers once they are down
    EXPECT_GT(FingerDistance(), start);
    float spread = FingerDistance();
    Input::MouseWheel({300, 400}, -1);
    Input::Update();
    EXPECT_LT(FingerDistance(), spread);
    Input::Update();  // no steps: lifted
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, CtrlDragMirrorsASecondFinger) {
    Input::MouseButton(true, {200, 200}, true);
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 2);
    Input::MouseMove({250, 200});
    Input::Update();
    // The second finger is the mouse mirrored about the press point: 2 x 200 - 250 = 150, with y
    // unchanged. That puts the fingers 250 - 150 = 100 apart.
    EXPECT_EQ(Input::GetTouch(1).position, (eng::Vector2{150, 200}));
    EXPECT_FLOAT_EQ(FingerDistance(), 100);
    Input::MouseButton(false, {250, 200}, true);
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

}  // namespace
