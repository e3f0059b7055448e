#pragma once
#include "game/effects/HotSellOverlayEffect.h"

namespace game {

// Snow falling over the whole screen during a hot sell.
class HotSellFullScreenSnowEffect : public HotSellOverlayEffect {
public:
    template <class V>
    void Reflect(V&) {}
};

}  // namespace game
