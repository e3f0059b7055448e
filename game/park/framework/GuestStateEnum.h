#pragma once

namespace game {

// What a guest is doing as the zones see it: only an idle guest can be served.
enum class GuestStateEnum : int {
    Idle = 0,
    Walk = 1,
    Interact = 2,
};

}  // namespace game
