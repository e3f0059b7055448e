#pragma once
#include "game/effects/EffectComponent.h"

namespace game {

// The light over the bidding waiter while a reward can be collected.
class BiddingWaiterLight : public EffectComponent {
public:
    template <class V>
    void Reflect(V&) {}

    void PlayEffect();
    void Remove() { DestroySelf(); }
};

}  // namespace game
