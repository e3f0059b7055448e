#pragma once
#include "game/core/config/PublicityBubbleConfig.h"

namespace game {

// The publicity event's day as the main page shows it.
struct PublicityBubbleDto {
    int level = 1;
    // Today's level row; null without one.
    const PublicityBubbleConfig* curLevelConfig = nullptr;
    int bubbleNum = 0;
    int theTimesOfPublicityThisLevel = 0;
};

}  // namespace game
