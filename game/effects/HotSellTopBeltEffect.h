#pragma once
#include "game/effects/HotSellOverlayEffect.h"

namespace game {

// The banner along the top of the screen during a hot sell.
class HotSellTopBeltEffect : public HotSellOverlayEffect {
public:
    template <class V>
    void Reflect(V&) {}
};

}  // namespace game
