#pragma once
#include "game/core/events/EventTypes.h"

namespace game {

// The notification dot of the free starts, in the main page's numbering of dots.
struct TreasureHuntRedPoint {
    static constexpr RedPointPos HaveFreeTreasureHuntTimes = static_cast<RedPointPos>(300);
};

}  // namespace game
