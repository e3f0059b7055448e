#pragma once

namespace game {

// Where a walker faces.
enum class Direction : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace game
