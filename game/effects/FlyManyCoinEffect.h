#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The full-screen coin shower: a dark mask and a group of coins grow in, a burst plays, and the coins leave one
// after another for the coin counter, each pulsing it as it lands; destroys itself when the last coin lands.
class FlyManyCoinEffect : public EffectComponent {
public:
    std::vector<eng::Ref<eng::Transform>> golds;
    eng::Ref<eng::ParticleSystem> coinEffect;
    eng::Vector2 pos;
    eng::Ref<eng::Transform> manyCoinObj;
    eng::Ref<eng::Image> mask;
    float startTime = 0.2f;
    float flyStartTime = 1.1f;
    float maskDelTime = 1.5f;
    std::vector<float> flyCoinSpaceSecList = {0,    0.03f, 0.03f, 0.15f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.11f,
                                              0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.11f, 0.05f, 0.05f, 0.05f};
    std::vector<float> flyCoinSpeedList = {0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.8f, 0.8f,  0.8f,  0.8f, 0.8f,
                                           0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.95f, 0.95f, 0.95f};

    template <class V>
    void Reflect(V& v) {
        v("golds", golds);
        v("coinEffect", coinEffect);
        v("manyCoinObj", manyCoinObj);
        v("mask", mask);
        v("startTime", startTime);
        v("flyStartTime", flyStartTime);
        v("maskDelTime", maskDelTime);
        v("flyCoinSpaceSecList", flyCoinSpaceSecList);
        v("flyCoinSpeedList", flyCoinSpeedList);
    }

    void Awake() override;
    // endPos: world position of the destination.
    void PlayEffect(eng::Vector3 endPos, EffectCallback complete);
    // The routine that sends the coins off one after another.
    void IntervalFlyCoin(EffectCallback onComplete);

private:
    // The coins that have timing entries; the others stay hidden (one error line).
    size_t FlyableCount();
    void StartFly(EffectCallback complete);
    void FlyOne(size_t index, size_t count, const EffectCallback& onComplete);
};

}  // namespace game
