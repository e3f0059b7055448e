#pragma once
#include <functional>
#include <string>

namespace game {

// A timed wait with the progress bar: its seconds, the animation to stand with and what follows.
struct GuestStandAndWaitData {
    float duration = 0;
    std::function<void()> complete;
    std::string animName;
};

}  // namespace game
