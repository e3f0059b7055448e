#pragma once
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "game/core/config/GuestBehaviorEnum.h"

namespace eng {
class GameObject;
class Transform;
}

namespace game {

class BadBehaviourObj;
class Guest;

// Asks the scene factory for a marker and starts it over `parent`, its bar `barHeight` above it: one from the pool
// made before play at once, else a copy of the template once it is loaded. A marker that arrives once its owner is
// gone (`stillWanted` false) goes back at once.
struct BadBehaviourMarkers {
    static constexpr float kGuestBarHeight = 1.5f;
    using Wanted = eng::SmallFunction<bool()>;
    using Arrived = eng::SmallFunction<void(BadBehaviourObj*)>;
    static void Make(eng::Transform* parent, float barHeight, GuestBehaviorEnum kind, Guest* guest,
                     eng::SmallFunction<void()> complete, Wanted stillWanted, Arrived arrived = {});

private:
    static void Start(eng::GameObject* obj, eng::Transform* parent, float barHeight, GuestBehaviorEnum kind,
                      Guest* guest, eng::SmallFunction<void()>& complete, Wanted& stillWanted, Arrived& arrived);
};

}  // namespace game
