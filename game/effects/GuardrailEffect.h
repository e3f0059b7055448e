#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The guardrails on a locked zone's scenery; they fall when the zone's build reaches them.
class GuardrailEffect : public eng::Component {
public:
    std::vector<eng::Ref<eng::SkeletonAnimation>> meshs;

    template <class V>
    void Reflect(V& v) {
        v("meshs", meshs);
    }

    void PlayEffect();
};

}  // namespace game
