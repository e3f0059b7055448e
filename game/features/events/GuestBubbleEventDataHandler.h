#pragma once
#include "game/core/config/GuestBubbleEnum.h"

namespace game {

// Pays the rewards of the common bubbles.
class GuestBubbleEventDataHandler {
public:
    static GuestBubbleEventDataHandler& Instance();
    void Init() {}
    // A tapped PraiseValue bubble adds a few points of praise; the other kinds give nothing here.
    void OnBubbleComplete(GuestBubbleEnum guestBubbleType);
};

}  // namespace game
