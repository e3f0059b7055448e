#pragma once

namespace game {

// What a guest's body is doing; zone queues serve only an idle guest.
enum class GuestStateEnum : int {
    Idle = 0,
    Walk = 1,
    StandAndWait = 2,
    Ski = 3,
    SkiLow = 4,
    CableCarSit = 5,
    StandAndWaitForClick = 6,
    SnowWalk = 7,
    Fall = 8,
};

}  // namespace game
