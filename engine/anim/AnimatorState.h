#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace eng {

// A named state of an Animator and the clip it plays.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

}  // namespace eng
