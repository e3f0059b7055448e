#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A building's row of stars lighting up to its star count; destroys itself when the animation ends.
class BuildingFiveStarEffect : public EffectComponent {
public:
    eng::Ref<eng::SkeletonGraphic> buildStarSkeletonGraphic;

    template <class V>
    void Reflect(V& v) {
        v("buildStarSkeletonGraphic", buildStarSkeletonGraphic);
    }

    // starNum 0 plays the full row of five.
    void PlayEffect(eng::Vector3 point, int starNum, int scale, bool isInUi, EffectCallback complete);
};

}  // namespace game
