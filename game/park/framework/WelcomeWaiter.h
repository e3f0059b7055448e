#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A counter's animated waiter: "welcome" once when a guest is served, then "stand" looping.
class WelcomeWaiter : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> _waiterAnimation;

    void Init();
    void PlayWelcome();
    void PlayDefault();
};

}  // namespace game
