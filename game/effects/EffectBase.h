#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A scene effect that gives itself back to its pool: placed at a world position, optionally lifted to a sorting
// layer, back in the pool after recoverTime. Its particles play when the instance is activated.
class EffectBase : public EffectComponent {
public:
    float recoverTime = 3;
    bool isAutoRecover = true;

    template <class V>
    void Reflect(V& v) {
        v("recoverTime", recoverTime);
        v("isAutoRecover", isAutoRecover);
    }

    // sortingOrderName empty: the renderers keep their layers (a pooled instance keeps those of its last use).
    virtual void PlayEffect(eng::Vector3 pos, const std::string& sortingOrderName, EffectCallback complete);
    // Every renderer on the object and its active children.
    void SetRenderersLayer(const std::string& sortingLayerName);
};

}  // namespace game
