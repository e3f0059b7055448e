/*
 * Starts the non-looping "animation" on track 0 of the skeletons under a cover, skipping those
 * without an animation state; a null cover does nothing.
 */
#include "game/features/orders/GuardrailEffect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace game {

void GuardrailEffect::Play(eng::GameObject* cover) {
    if (!cover) return;
    for (eng::SkeletonAnimation* ani : cover->GetComponentsInChildren<eng::SkeletonAnimation>(true))
        if (ani->animationState()) ani->animationState()->SetAnimation(0, "animation", false);
}

}  // namespace game
