#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The earned amount rising where a guest pays, on a world-space canvas of its own; back to its pool after.
class GetCoinTextEffect2 : public EffectComponent {
public:
    eng::Ref<eng::Text> text;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void PlayEffect(eng::Vector3 pos, const BigNumber& bigNumber, float multiple, EffectCallback complete);
    void SetSortingLayer(const std::string& sortingLayerName);
    void SetSortingLayerToOrigin();
};

}  // namespace game
