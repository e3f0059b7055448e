#pragma once
#include "engine/core/Transform.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The puff of snow of a skier's fall, from the fall to the end of the run; pooled, given back at the run's end.
class SkiFallSnowEffect : public EffectComponent {
public:
    eng::Ref<eng::Transform> playerTran;

    template <class V>
    void Reflect(V&) {}

    void PlayAnim(eng::Transform* player);
    void DestroyEffect();
};

}  // namespace game
