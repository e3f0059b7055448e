/*
 * Scales a dialog bubble in and out with one tween at a time, each new animation replacing the one
 * before.
 */
#include "game/ui/BubbleAnimCtrl.h"

#include "engine/tween/Tweens.h"

namespace game {

void BubbleAnimCtrl::Play(eng::Vector3 from, eng::Vector3 to, float duration, eng::Ease ease, Action complete) {
    Remove();
    eng::Transform* bubble = _bubble.Get();
    if (!bubble) {
        // With no bubble to animate the callback still runs, at once, so a caller waiting for it
        // is not left hanging.
        if (complete) complete();
        return;
    }
    bubble->SetLocalScale(from);
    _tweener = eng::Tweens::Scale(*bubble, to, duration);
    _tweener->SetEase(ease).OnComplete(std::move(complete));
}

void BubbleAnimCtrl::PlayInAnim(Action complete) {
    Play(eng::Vector3::zero(), eng::Vector3::one(), 0.3f, eng::Ease::OutBack, std::move(complete));
}

void BubbleAnimCtrl::PlayOutAnim(Action complete) {
    eng::Transform* bubble = _bubble.Get();
    // Starting from the current scale avoids a jump when the pop-in is cut short.
    Play(bubble ? bubble->localScale() : eng::Vector3::one(), eng::Vector3::zero(), 0.23f, eng::Ease::InQuad,
         std::move(complete));
}

void BubbleAnimCtrl::Remove() {
    if (_tweener) _tweener->Kill();
    _tweener = nullptr;
}

}  // namespace game
