#pragma once

namespace game {

// The kind of an arcade machine: which animation its player plays.
enum class PlayZoneMachineEnum : int {
    Arcade = 1,
    Racing = 2,
    Doll = 3,
    BasketBall = 4,
};

}  // namespace game
