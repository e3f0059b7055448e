#pragma once
#include "game/effects/EffectComponent.h"

namespace game {

// The light over the bidding waiter while a reward can be collected; pooled, given back when it goes.
class BiddingWaiterLight : public EffectComponent {
public:
    template <class V>
    void Reflect(V&) {}

    void PlayEffect();
    void Remove() { GiveBack(); }
};

}  // namespace game
