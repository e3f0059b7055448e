#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

// Touches and mouse, read once per frame by Update(). Events (from SDL or injected by tests) queue up between frames.
// A touch is reported Began in the first frame after it went down and Ended in the frame after it came up, so a
// touch shorter than a frame still shows up for one frame as Began and the next as Ended. The mouse is touch 0;
// the wheel, or dragging with Ctrl held, makes a two-finger pinch (touches 0 and 1).
class Input {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kWheelPinchRadius = 100;
    static constexpr float kWheelPinchStep = 12;

    // The frame's input step: applies the queued events and works out every touch's phase.
    static void Update();

    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static Vector2 MousePosition();
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    // Wheel steps of this frame, positive away from the user.
    static float MouseScrollDelta();

    // Touch events as a touch screen sends them.
    static void PressTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void ReleaseTouch(int fingerId, Vector2 position);
    // A whole tap between two frames.
    static void InjectTap(Vector2 position, int fingerId = kMouseFinger);

    // Mouse events; the left button drives touch 0, or a pinch while ctrl is held.
    static void MouseButton(bool down, Vector2 position, bool ctrl);
    static void MouseMove(Vector2 position);
    static void MouseWheel(Vector2 position, float steps);
};

}  // namespace eng
