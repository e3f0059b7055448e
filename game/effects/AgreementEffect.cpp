/*
 * Plays the card as a chain in which the end of one stage starts the next: 0.4 s growing, 1 s
 * holding, 0.8 s flying and 0.3 s fading, 2.5 s in all. The completion is called just before the
 * object destroys itself, also when a template part is missing and nothing is shown.
 */
#include "game/effects/AgreementEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/EffectSeams.h"

namespace game {
namespace {

constexpr float kGrowTime = 0.4f;
constexpr float kHold = 1;
constexpr float kFlyTime = 0.8f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void AgreementEffect::Init(eng::Vector3 worldPos, EffectCallback complete) {
    BeginPlay();
    if (!Require(maskImg && body && bodyCanvasGroup && profitText, "maskImg, body, bodyCanvasGroup or profitText")) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    profitText->SetText(EffectSeams::Park().GetCurBiddingReward().GetShowString());
    maskImg->SetAlpha(0);
    eng::Vector3 target = EffectSeams::MainPage().WorldToLocalPos(worldPos);
    Own(eng::UiTweens::Fade(*maskImg, 0.7f, kGrowTime), *maskImg);
    // Starts from zero scale so the card grows out of nothing; the OutBack ease carries it
    // slightly past full size before it settles.
    body->SetLocalScale({});
    Own(eng::Tweens::Scale(*body, eng::Vector3::one(), kGrowTime), *body)
        ->SetEase(eng::Ease::OutBack)
        .OnComplete(Guard([this, target, complete] {
            Delay(kHold, [this, target, complete] { FlyAway(target, complete); });
        }));
}

void AgreementEffect::FlyAway(eng::Vector3 target, EffectCallback complete) {
    // Uses the 0.4 s grow time, half of the flight, so the mask has cleared before the card
    // arrives.
    Own(eng::UiTweens::Fade(*maskImg, 0, kGrowTime), *maskImg);
    Own(eng::Tweens::MoveLocal(*body, target, kFlyTime), *body)->SetEase(eng::Ease::OutCubic);
    Own(eng::Tweens::Scale(*body, eng::Vector3::one() * 0.13f, kFlyTime), *body)
        ->SetEase(eng::Ease::OutCubic)
        .OnComplete(Guard([this, complete] { FadeAway(complete); }));
}

void AgreementEffect::FadeAway(EffectCallback complete) {
    // The card swells again, from the 0.13 it landed with to 0.4, while it fades.
    Own(eng::Tweens::Scale(*body, eng::Vector3::one() * 0.4f, kFadeTime), *body);
    Own(eng::UiTweens::Fade(*bodyCanvasGroup, 0, kFadeTime), *bodyCanvasGroup)->OnComplete(Guard([this, complete] {
        complete.Invoke();
        DestroySelf();
    }));
}

}  // namespace game
