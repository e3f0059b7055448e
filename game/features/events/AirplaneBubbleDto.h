#pragma once
#include "game/core/config/AirplaneBubbleConfig.h"

namespace game {

// The airplane event's day as the main page shows it.
struct AirplaneBubbleDto {
    int level = 1;
    // Today's level row; null without one.
    const AirplaneBubbleConfig* curLevelConfig = nullptr;
    int bubbleNum = 0;
    int theTimesOfAirplaneThisLevel = 0;
};

}  // namespace game
