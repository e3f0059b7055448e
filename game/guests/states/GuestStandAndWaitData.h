#pragma once
#include <string>

#include "engine/core/SmallFunction.h"

namespace game {

// A timed wait with the progress bar: its seconds, the animation to stand with (the caller's, read while the
// request is handled) and what follows (taken by the wait).
struct GuestStandAndWaitData {
    float duration = 0;
    mutable eng::SmallFunction<void()> complete;
    const std::string& animName;
};

}  // namespace game
