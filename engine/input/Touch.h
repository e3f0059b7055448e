#pragma once
#include "engine/core/Vector.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as seen in this frame; positions in screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame (zero when the touch began).
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
