#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The advanced slope's flags, waving at slightly different speeds.
class FlagEffect : public eng::Component {
public:
    std::vector<eng::Ref<eng::SkeletonAnimation>> flags;

    template <class V>
    void Reflect(V& v) {
        v("flags", flags);
    }

    // Each flag at a random speed between 0.85 and 1.1, animation "1" looping.
    void PlayEffect();
};

}  // namespace game
