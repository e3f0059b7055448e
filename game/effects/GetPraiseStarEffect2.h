#pragma once
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// Two animated stars joined by an arc: the first bursts at its parent's origin, a trail follows the arc to the end
// point, the second bursts there; destroys itself when the second star's animation ends.
class GetPraiseStarEffect2 : public EffectComponent {
public:
    eng::Ref<eng::SkeletonGraphic> starSecond;
    eng::Ref<eng::SkeletonGraphic> starThird;
    eng::Ref<eng::Transform> trail;
    eng::Ref<eng::ParticleSystem> pTrail;
    eng::Ref<eng::ParticleSystem> pSparkle;

    template <class V>
    void Reflect(V& v) {
        v("starSecond", starSecond);
        v("starThird", starThird);
        v("trail", trail);
        v("pTrail", pTrail);
        v("pSparkle", pSparkle);
    }

    // `start` is not used: the effect starts at its parent's origin.
    void PlayEffect(eng::Vector3 start, eng::Vector3 end, EffectCallback complete);

private:
    // Plays "1" once on the star and runs `then` when it completes; false when the star cannot play it.
    bool PlayStar(eng::SkeletonGraphic& star, std::function<void()> then);
    void FlyTrail(eng::Vector3 end, EffectCallback complete);
    void Finish(const EffectCallback& complete);
};

}  // namespace game
