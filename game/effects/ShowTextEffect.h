#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/TextMesh.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A text rising one unit in a second; back to its pool after.
class ShowTextEffect : public EffectComponent {
public:
    eng::Ref<eng::TextMesh> text;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void PlayEffect(eng::Vector3 pos, const std::string& content, bool isInUi, EffectCallback complete);
    void SetSortingLayer(const std::string& name);
    void SetSortingLayerToOrigin();
};

}  // namespace game
