/*
 * Drives the waiter's skeleton on track 0, finding the animation on its own object at first use,
 * so the play methods work without a prior Init. Without a skeleton or an animation state they do
 * nothing.
 */
#include "game/park/framework/WelcomeWaiter.h"

#include "engine/core/GameObject.h"

namespace game {

void WelcomeWaiter::Init() {
    if (!_waiterAnimation) _waiterAnimation = GetComponent<eng::SkeletonAnimation>();
}

void WelcomeWaiter::PlayWelcome() {
    Init();
    eng::SkeletonAnimation* ske = _waiterAnimation.Get();
    if (!ske || !ske->animationState()) return;
    ske->animationState()->SetAnimation(0, "welcome", false);
    // Queued behind "welcome" on the same track, so it takes over when that ends; SetAnimation
    // here would cut the welcome off.
    ske->animationState()->AddAnimation(0, "stand", true, 0);
}

void WelcomeWaiter::PlayDefault() {
    Init();
    eng::SkeletonAnimation* ske = _waiterAnimation.Get();
    if (ske && ske->animationState()) ske->animationState()->SetAnimation(0, "stand", true);
}

}  // namespace game
