#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The bubble flying from a tapped publicity or airplane bubble to its button; destroys itself on arrival.
class GetPublicityAndAirplaneEffect : public EffectComponent {
public:
    eng::Ref<eng::ParticleSystem> trail;
    eng::Ref<eng::ParticleSystem> sparkle;

    template <class V>
    void Reflect(V& v) {
        v("trail", trail);
        v("sparkle", sparkle);
    }

    // start: a local point; end: a world position.
    void PlayEffect(eng::Vector3 start, eng::Vector3 end, EffectCallback complete);
};

}  // namespace game
