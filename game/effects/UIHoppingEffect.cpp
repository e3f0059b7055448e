/*
 * Starts an endless local jump from the element's resting position and kills the tween when the
 * component is destroyed.
 */
#include "game/effects/UIHoppingEffect.h"

#include "engine/tween/Tweens.h"

namespace game {

void UIHoppingEffect::Start() {
    sequence = eng::Tweens::JumpLocal(transform(), transform().localPosition(), hoppingHeight, 1, hoppingOnceTime);
    sequence->SetLoops(-1);
}

void UIHoppingEffect::OnDestroy() {
    if (sequence) sequence->Kill();
}

}  // namespace game
