#pragma once
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/effects/EffectComponent.h"

namespace game {

// Unlocked devices dropping into place: each listed picture falls one unit while fading in, squashes, stretches
// back, with a puff of cloud in front of and behind them; destroys itself 1 s after the stretch.
class UnlockDeviceDropEffect : public EffectComponent {
public:
    eng::Ref<eng::ParticleSystem> cloudTop;
    eng::Ref<eng::ParticleSystem> cloudBottom;

    template <class V>
    void Reflect(V& v) {
        v("cloudTop", cloudTop);
        v("cloudBottom", cloudBottom);
    }

    void PlayEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs, eng::Vector3 smokePosition,
                    EffectCallback complete, bool isPlayCloud, int smokeTopMoreOffset, int smokeBottomMoreOffset,
                    float smokeScale);

private:
    using Tweens = std::vector<std::shared_ptr<eng::Tween>>;

    void PlaceClouds(eng::Vector3 smokePosition, bool isPlayCloud, int topOffset, int bottomOffset, float scale);
    void Drop(EffectCallback complete);
    void Squash(EffectCallback complete);
    void Stretch(EffectCallback complete);
    // The objects that still exist.
    std::vector<eng::GameObject*> Objects() const;

    std::vector<eng::Ref<eng::GameObject>> _objs;
    std::vector<float> _scaleY;
    Tweens _tweeners1;
    Tweens _tweeners2;
    Tweens _tweeners3;
};

}  // namespace game
