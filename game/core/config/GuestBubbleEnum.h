#pragma once

namespace game {

// The bubble a guest carries over its head.
enum class GuestBubbleEnum : int {
    None = 0,
    Sos = 1,
    Happy = 2,
    Word = 3,
    PraiseValue = 4,
    Coin = 5,
    AirPlane = 6,
    Publicity = 7,
};

}  // namespace game
