#pragma once
#include <functional>
#include <string>

namespace game {

// A stand until the player taps the guest: the animation and the tap's handler.
struct GuestStandAndWaitForClickData {
    std::string anim;
    std::function<void()> clickHandler;
};

}  // namespace game
