#pragma once
#include <functional>

#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "game/core/config/GuestBehaviorEnum.h"

namespace eng {
class Transform;
}

namespace game {

class BadBehaviourObj;
class Guest;

// Asks the scene factory for a marker and starts it over `parent`, its bar `barHeight` above it. A marker that
// arrives once its owner is gone (`stillWanted` false) is destroyed at once.
struct BadBehaviourMarkers {
    static constexpr float kGuestBarHeight = 1.5f;
    using Wanted = std::function<bool()>;
    using Arrived = std::function<void(BadBehaviourObj*)>;
    static void Make(eng::Transform* parent, float barHeight, GuestBehaviorEnum kind, Guest* guest,
                     eng::SmallFunction<void()> complete, Wanted stillWanted, Arrived arrived = {});
};

}  // namespace game
