#pragma once
#include <string>

#include "engine/core/SmallFunction.h"

namespace game {

// A stand until the player taps the guest: the animation and the tap's handler.
struct GuestStandAndWaitForClickData {
    std::string anim;
    eng::SmallFunction<void()> clickHandler;
};

}  // namespace game
