/*
 * Draws a fill that rises from a fixed bottom edge and pulses once full; Awake must record the
 * full size and that edge before progress is set.
 */
#include "game/park/zones/storecoin/SceneProgressBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void SceneProgressBubble::Awake() {
    if (auto* fill = fillBubble.Get()) {
        fillBubbleOriginSize = fill->size;
        fillBottomY_ = fill->transform().localPosition().y - fill->size.y / 2;
    }
}

void SceneProgressBubble::Show(float fillAmount) {
    gameObject().SetActive(true);
    SetProgress(fillAmount);
}

void SceneProgressBubble::SetProgress(float fillAmount) {
    if (auto* fill = fillBubble.Get()) {
        fill->size = {fillBubbleOriginSize.x, fillBubbleOriginSize.y * fillAmount};
        eng::Vector3 at = fill->transform().localPosition();
        // With full height 2 and the bottom at -1, a rate of 0.5 gives height 1 and centre -0.5.
        at.y = fillBottomY_ + fill->size.y / 2;
        fill->transform().SetLocalPosition(at);
    }
    // A running pulse is kept, so repeated full updates don't stack tweens.
    if (fillAmount < 1 || IsPulsing()) return;
    auto tween = eng::Tweens::Scale(transform(), {1, 1, 1}, kPulseSeconds);
    tween->From({kPulseScale, kPulseScale, 1});
    tween->SetLoops(-1, eng::LoopType::Yoyo);
    _tweener = tween;
}

void SceneProgressBubble::Hide() {
    if (_tweener) _tweener->Kill();
    _tweener.reset();
    gameObject().SetActive(false);
}

}  // namespace game
