#pragma once
#include <optional>

#include "game/core/config/GuestConfig.h"

namespace game {

// View of one guest kind for the guest book and the guest upgrade window.
class GuestInfoDto {
public:
    std::optional<GuestConfig> guestConfig;
    int level = 0;
    int exp = 0;
    int upToNextLevelNeedExp = 0;
    float nowProfit = 0;
    float nextLevelProfit = 0;
    float attributeValue = 0;
};

}  // namespace game
