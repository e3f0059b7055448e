#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/data/TemplateFields.h"

namespace eng {

// A named state of an Animator and the clip it plays.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("clip", clip);
    }
};

}  // namespace eng
