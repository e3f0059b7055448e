#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The snow trail behind a skier, from the start of a run to its end or to a fall; reused through its pool.
class SkiTrailEffect : public EffectComponent {
public:
    eng::Ref<eng::Transform> playerTran;

    template <class V>
    void Reflect(V&) {}

    void PlayAnim(eng::Transform* player);
    void PlayEffect();
    void StopEffect();
    // Stops the particles and gives the trail back, once per use.
    void DestroyEffect();
};

}  // namespace game
