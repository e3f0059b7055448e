/*
 * Starts short tweens that bring parts of a window into view. Each method sets the hidden start
 * value at once and then animates, so nothing shows at full size or strength first; a null target
 * is ignored.
 */
#include "game/treasurehunt/TreasureHuntReveal.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/treasurehunt/TreasureHuntTween.h"

namespace game {

void TreasureHuntReveal::FadeIn(eng::Graphic* graphic, float duration, float alpha) {
    if (!graphic) return;
    graphic->SetAlpha(0);
    eng::UiTweens::Fade(*graphic, alpha, duration)->SetEase(eng::Ease::OutSine);
}

void TreasureHuntReveal::PopButton(eng::Transform* button) {
    if (!button) return;
    button->SetLocalScale({0, 0, 0});
    // Appended tweens run one after the other, so the button settles after 0.17 + 0.13 = 0.3 s.
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(eng::Tweens::Scale(*button, {1.1f, 1.1f, 1.1f}, 0.17f));
    sequence->Append(eng::Tweens::Scale(*button, {1, 1, 1}, 0.13f));
}

void TreasureHuntReveal::Widen(eng::Transform* line, float duration) {
    if (!line) return;
    // Height and depth are kept, but the width ends at 1 whatever it was before.
    eng::Vector3 scale = line->localScale();
    line->SetLocalScale({0, scale.y, scale.z});
    eng::Tweens::Scale(*line, {1, scale.y, scale.z}, duration);
}

}  // namespace game
