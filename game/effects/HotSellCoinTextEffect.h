#pragma once
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A coin text rising one unit in a second during a hot sell; back to its pool after.
class HotSellCoinTextEffect : public EffectComponent {
public:
    template <class V>
    void Reflect(V&) {}

    void PlayEffect(eng::Vector3 pos);
};

}  // namespace game
