#pragma once
#include "game/core/config/GuestBubbleEnum.h"

namespace game {

// One weighted choice of the common bubble draw.
class GuestBubbleTypeRandomItem {
public:
    GuestBubbleTypeRandomItem(GuestBubbleEnum type, int w) : weight(w), guestBubbleType(type) {}
    int weight = 0;
    GuestBubbleEnum guestBubbleType = GuestBubbleEnum::None;
    int GetWeight() const { return weight; }
};

}  // namespace game
