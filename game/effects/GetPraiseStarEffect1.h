#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A praise star flying into the praise bar with its trail; back to its pool on arrival, when the praise bar
// plays its next queued praise.
class GetPraiseStarEffect1 : public EffectComponent {
public:
    eng::Ref<eng::Image> starLight;
    eng::Ref<eng::Image> starBottom;
    eng::Ref<eng::ParticleSystem> trail;
    eng::Ref<eng::ParticleSystem> sparkle;

    template <class V>
    void Reflect(V& v) {
        v("starLight", starLight);
        v("starBottom", starBottom);
        v("trail", trail);
        v("sparkle", sparkle);
    }

    // Local positions under the window canvas.
    void PlayEffect(eng::Vector3 start, eng::Vector3 end, EffectCallback complete);
};

}  // namespace game
