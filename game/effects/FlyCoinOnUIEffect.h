#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A handful of coins that grow in one after another and fly across the main-page canvas to the coin counter;
// destroys itself 0.1 s after the last coin lands.
class FlyCoinOnUIEffect : public EffectComponent {
public:
    std::vector<eng::Ref<eng::Image>> coinList;
    eng::Vector3 originScale = eng::Vector3::one();

    template <class V>
    void Reflect(V& v) {
        v("coinList", coinList);
        v("originScale", originScale);
    }

    // World positions, converted to points on the main-page canvas.
    void PlayGameEffect(eng::Vector3 targetPos, eng::Vector3 fromPos, EffectCallback complete,
                        EffectCallback eachComplete);
    void PlayGameEffectByLocalPos(eng::Vector2 targetLocalPoint, eng::Vector2 fromLocalPoint, EffectCallback complete,
                                  EffectCallback eachComplete);

private:
    void FlyCoin(eng::Transform& coin, eng::Vector2 target, const EffectCallback& eachComplete);
};

}  // namespace game
