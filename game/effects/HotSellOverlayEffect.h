#pragma once
#include "game/effects/EffectComponent.h"

namespace game {

// A hot-sell overlay that animates by itself from its creation until its owner stops it.
class HotSellOverlayEffect : public EffectComponent {
public:
    void Play() {}
    // Destroys the overlay.
    void Stop() { DestroySelf(); }
};

}  // namespace game
