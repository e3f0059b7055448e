#pragma once
#include <memory>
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

    // Files the flags with the park's culling grid as one static item placed by the last flag.
    void Start() override;
    // Each flag at a random speed between 0.85 and 1.1, animation "1" looping.
    void PlayEffect();

private:
    std::shared_ptr<void> gridItem_;
};

}  // namespace game
