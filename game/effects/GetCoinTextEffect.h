#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/TextMesh.h"
#include "game/core/util/BigNumber.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The earned amount rising one unit in a second where a guest pays, drawn in the scene; back to its pool after.
class GetCoinTextEffect : public EffectComponent {
public:
    eng::Ref<eng::TextMesh> text;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void PlayEffect(eng::Vector3 pos, const BigNumber& bigNumber, float multiple, EffectCallback complete);
    // The text and the first sprite renderer on the object or below it.
    void SetSortingLayer(const std::string& sortingLayerName);
    void SetSortingLayerToOrigin();
};

}  // namespace game
