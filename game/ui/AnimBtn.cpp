/*
 * Adds press and click feedback on top of the engine button, whose own handler runs first in each
 * event. Colour and scale have separate tweens, so the fade back after release and the click's
 * bounce can run together.
 */
#include "game/ui/AnimBtn.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

eng::Graphic* AnimBtn::TargetImage() const { return targetGraphic.Get(); }

void AnimBtn::OnPointerDown(eng::PointerEventData& data) {
    eng::Button::OnPointerDown(data);
    eng::Graphic* image = TargetImage();
    if (!image) return;
    // The colour at press time is what OnPointerUp fades back to.
    _imgOriginColor = image->color;
    // Each channel drops to 80% and alpha is kept: (1, 0.5, 0, 1) becomes (0.8, 0.4, 0, 1).
    const eng::Color dark{_imgOriginColor.r * 0.8f, _imgOriginColor.g * 0.8f, _imgOriginColor.b * 0.8f,
                          _imgOriginColor.a};
    if (_colorTweener) _colorTweener->Kill();
    _colorTweener = eng::UiTweens::ColorTo(*image, dark, 0.2f);
}

void AnimBtn::OnPointerUp(eng::PointerEventData& data) {
    eng::Button::OnPointerUp(data);
    eng::Graphic* image = TargetImage();
    if (!image) return;
    if (_colorTweener) _colorTweener->Kill();
    _colorTweener = eng::UiTweens::ColorTo(*image, _imgOriginColor, 0.2f);
}

void AnimBtn::OnPointerClick(eng::PointerEventData& data) {
    eng::Button::OnPointerClick(data);
    // Two bounces would fight over the same scale, so the older one goes first. The new one takes
    // 0.07 + 0.06 + 0.07 = 0.2 s and ends at scale one.
    if (_scaleTweener) _scaleTweener->Kill();
    auto seq = eng::Tweens::NewSequence();
    eng::Transform& t = transform();
    seq->Append(eng::Tweens::Scale(t, {0.8f, 0.8f, 0.8f}, 0.07f)->SetEase(eng::Ease::OutSine).shared_from_this());
    seq->Append(eng::Tweens::Scale(t, {1.1f, 1.1f, 1.1f}, 0.06f)->SetEase(eng::Ease::OutSine).shared_from_this());
    seq->Append(eng::Tweens::Scale(t, eng::Vector3::one(), 0.07f)->SetEase(eng::Ease::OutSine).shared_from_this());
    _scaleTweener = seq;
}

void AnimBtn::OnDestroy() {
    if (_scaleTweener) _scaleTweener->Kill();
    if (_colorTweener) _colorTweener->Kill();
}

}  // namespace game
