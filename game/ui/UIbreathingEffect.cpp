/*
 * Starts an endless yoyo scale tween, with half of onceBreathingTime for each direction.
 */
#include "game/ui/UIbreathingEffect.h"

#include "engine/tween/Tweens.h"

namespace game {

void UIbreathingEffect::Start() {
    eng::Tweens::Scale(transform(), {maxScope, maxScope, maxScope}, onceBreathingTime / 2)
        ->SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
