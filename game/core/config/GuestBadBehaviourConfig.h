#pragma once
#include "game/core/config/GuestBehaviorEnum.h"

namespace game {

// A bad behaviour and the praise it costs while it lasts.
class GuestBadBehaviourConfig {
public:
    GuestBehaviorEnum behavior = GuestBehaviorEnum::None;
    // Seconds between two deductions.
    float intervalDuration = 0;
    float subtractPraiseValue = 0;
};

}  // namespace game
