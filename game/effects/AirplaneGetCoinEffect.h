#pragma once
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The coin burst of the money airplane: its particles play on activation; back to its pool a second later.
class AirplaneGetCoinEffect : public EffectComponent {
public:
    template <class V>
    void Reflect(V&) {}

    void PlayEffect(eng::Vector3 position);
};

}  // namespace game
