/*
 * Shows an icon and an arrow in step: both start transparent, wait, fade in, hold and fade out,
 * while the icon alone drifts upward. The steps are chained through Delay and the end of the
 * icon's fades, and the last one invokes the callback before destroying the object.
 */
#include "game/effects/FlyPropertyImageEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/CommonClassExtension.h"

namespace game {
namespace {

constexpr float kAppearDelay = 0.53f;
constexpr float kFadeIn = 0.14f;
// The rise starts with the fade-in and spans everything after it: 0.14 + 0.26 + 0.27 = 0.67 s, so
// the icon is still moving as it disappears.
constexpr float kRise = 0.67f;
constexpr float kHold = 0.26f;
constexpr float kFadeOut = 0.27f;

}  // namespace

void FlyPropertyImageEffect::PlayEffect(int propertyId, eng::Vector3 pos, EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos + eng::Vector3{0, 3, 0});
    if (!Require(flyImage && arrImage, "flyImage or arrImage")) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    flyImage->SetAlpha(0);
    CommonClassExtension::SetPropertySpriteAsync(flyImage.Get(), propertyId);
    arrImage->color = {1, 1, 1, 0};
    Delay(kAppearDelay, [this, complete] { FadeIn(complete); });
}

void FlyPropertyImageEffect::FadeIn(EffectCallback complete) {
    Own(eng::UiTweens::Fade(*arrImage, 1, kFadeIn), *arrImage);
    Own(eng::UiTweens::Fade(*flyImage, 1, kFadeIn), *flyImage)->OnComplete(Guard([this, complete] {
        Delay(kHold, [this, complete] { FadeOut(complete); });
    }));
    auto rise = Own(eng::Tweens::MoveLocal(flyImage->transform(), {0, 1, 0}, kRise), flyImage->transform());
    // Makes {0, 1, 0} an offset from the icon's current place instead of a destination.
    rise->SetRelative();
}

void FlyPropertyImageEffect::FadeOut(EffectCallback complete) {
    Own(eng::UiTweens::Fade(*arrImage, 0, kFadeOut), *arrImage);
    Own(eng::UiTweens::Fade(*flyImage, 0, kFadeOut), *flyImage)->OnComplete(Guard([this, complete] {
        complete.Invoke();
        DestroySelf();
    }));
}

}  // namespace game
