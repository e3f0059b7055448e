#pragma once
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/effects/EffectComponent.h"

namespace game {

// Unlocked devices dropping into place: each listed picture falls one unit while fading in, squashes, stretches
// back, with a puff of cloud in front of and behind them; goes back to its pool 1 s after the stretch. A reused
// instance starts from its template's cloud sizes and keeps the room of its lists, made with the instance.
class UnlockDeviceDropEffect : public EffectComponent {
public:
    eng::Ref<eng::ParticleSystem> cloudTop;
    eng::Ref<eng::ParticleSystem> cloudBottom;

    UnlockDeviceDropEffect();

    template <class V>
    void Reflect(V& v) {
        v("cloudTop", cloudTop);
        v("cloudBottom", cloudBottom);
    }

    void PlayEffect(std::span<const eng::Ref<eng::GameObject>> unlockedDeviceObjs, eng::Vector3 smokePosition,
                    EffectCallback complete, bool isPlayCloud, int smokeTopMoreOffset, int smokeBottomMoreOffset,
                    float smokeScale);

private:
    using Tweens = std::vector<std::shared_ptr<eng::Tween>>;
    // Room made with the instance for the most objects one drop takes without growing its lists.
    static constexpr size_t kRoom = 8;

    void PlaceClouds(eng::Vector3 smokePosition, bool isPlayCloud, int topOffset, int bottomOffset, float scale);
    void Drop(EffectCallback complete);
    void Squash(EffectCallback complete);
    void Stretch(EffectCallback complete);

    std::vector<eng::Ref<eng::GameObject>> _objs;
    // Each object's height scale before the squash, by its place in _objs.
    std::vector<float> _scaleY;
    // The clouds' sizes in the template, taken at the first play.
    std::optional<eng::Vector3> cloudTopScale_;
    std::optional<eng::Vector3> cloudBottomScale_;
    Tweens _tweeners1;
    Tweens _tweeners2;
    Tweens _tweeners3;
};

}  // namespace game
