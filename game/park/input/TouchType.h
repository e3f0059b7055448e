#pragma once

namespace game {

// The state of the current touch.
enum class TouchType : int { None = 0, TouchOnUI = 1, SingleFinger = 2, DoubleFinger = 3 };

}  // namespace game
