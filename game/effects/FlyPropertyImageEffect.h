#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A property's icon with an arrow popping up over an upgraded building; destroys itself after 1.2 s.
class FlyPropertyImageEffect : public EffectComponent {
public:
    eng::Ref<eng::Image> flyImage;
    eng::Ref<eng::Image> arrImage;

    template <class V>
    void Reflect(V& v) {
        v("flyImage", flyImage);
        v("arrImage", arrImage);
    }

    void PlayEffect(int propertyId, eng::Vector3 pos, EffectCallback complete);

private:
    void FadeIn(EffectCallback complete);
    void FadeOut(EffectCallback complete);
};

}  // namespace game
