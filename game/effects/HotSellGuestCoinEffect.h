#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// Coins sparkling over a device (or a guest) during a hot sell, until the hot sell removes them.
class HotSellGuestCoinEffect : public EffectComponent {
public:
    template <class V>
    void Reflect(V&) {}

    // One unit above the guest under whose object it sits.
    void PlayEffect(eng::Component* guest);
    // On the device under whose object it sits.
    void PlayEffect();
    // Back to the pool.
    void Remove();

private:
    void Play(eng::Vector3 localPosition);
};

}  // namespace game
