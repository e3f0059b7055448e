/*
 * Runs a chain of tweens in which each stage starts the next from its completion: the part grows,
 * stars flicker while it is held, everything but the button fades, and the button flies to its
 * place and dissolves. Occupy takes the main page and the screen lock at the start, and Release
 * gives both back at the end or on destruction. Tweens go through Track, so that CleanTween can
 * kill whatever is still running.
 */
#include "game/effects/RightBottomButtonShowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/events/EventMgr.h"
#include "game/effects/EffectSeams.h"

namespace game {
namespace {

// The stages add up to 0.5 + 2 + 0.5 + 0.8 + 0.2 = 4 seconds, within the 5 of the lock. Keep that
// margin when lengthening a stage, or the lock can run out before the effect does.
constexpr float kLockSeconds = 5;
constexpr float kGrowTime = 0.5f;
constexpr float kShowTime = 2;
constexpr float kFadeTime = 0.5f;
constexpr float kShrinkTime = 0.8f;
constexpr float kVanishTime = 0.2f;
constexpr float kSpinTime = 10;

}  // namespace

bool RightBottomButtonShowEffect::TemplateComplete() const {
    return Require(showPart && buttonImage && titleBottomImage && lightImage && apertureImage && moreLightImage &&
                       maskBottomImage && littleStar && titleText && nameText,
                   "one of its parts (showPart, the images, littleStar, the texts)");
}

void RightBottomButtonShowEffect::PlayEffect(std::shared_ptr<eng::Sprite> buttonSprite, const std::string& name,
                                             eng::Vector2 endPosition, EffectCallback complete) {
    BeginPlay();
    tweenerList.clear();
    // The page is taken before the parts are checked, so the failing path below can end through
    // Vanish like the normal one.
    Occupy();
    if (!TemplateComplete()) {
        complete.Invoke();
        Vanish();
        return;
    }
    nameText->SetText(name);
    transform().SetLocalPosition({});
    buttonImage->transform().SetLocalPosition({});
    if (buttonSprite) buttonImage->sprite = std::move(buttonSprite);
    showPart->SetLocalScale({0, 1, 1});
    // Each incremental loop goes on from the last angle, one turn in 10 seconds without a jump. It
    // has no end of its own and runs until it is killed.
    Track(eng::Tweens::RotateLocal(lightImage->transform(), {0, 0, 360}, kSpinTime), lightImage->transform())
        ->SetRelative()
        .SetLoops(-1, eng::LoopType::Incremental);
    Track(eng::Tweens::Scale(*showPart, eng::Vector3::one(), kGrowTime), *showPart)
        ->OnComplete(Guard([this, endPosition, complete] {
            StarFlashing();
            Delay(kShowTime, [this, endPosition, complete] { FadeOutParts(endPosition, complete); });
        }));
}

void RightBottomButtonShowEffect::StarFlashing() {
    if (!littleStar) return;
    for (int i = 0; i < kStarCount; ++i) {
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(littleStar->gameObject(), &transform());
        auto* star = copy ? copy->GetComponent<LittleFlickerStar>() : nullptr;
        if (!star) continue;
        copy->SetActive(true);
        star->PlayStarFlick();
    }
}

void RightBottomButtonShowEffect::FadeOutParts(eng::Vector2 endPosition, EffectCallback complete) {
    // The later stages use these parts without null checks, relying on TemplateComplete. The
    // button is left out because it still has to fly.
    for (eng::Graphic* part : std::initializer_list<eng::Graphic*>{maskBottomImage.Get(), lightImage.Get(),
                                                                   apertureImage.Get(), moreLightImage.Get(),
                                                                   titleText.Get(), nameText.Get()})
        Track(eng::UiTweens::Fade(*part, 0, kFadeTime), *part);
    // This fade lasts as long as the six above, so its completion stands for all of them.
    Track(eng::UiTweens::Fade(*titleBottomImage, 0, kFadeTime), *titleBottomImage)
        ->OnComplete(Guard([this, endPosition, complete] { ShrinkIntoPlace(endPosition, complete); }));
}

void RightBottomButtonShowEffect::ShrinkIntoPlace(eng::Vector2 endPosition, EffectCallback complete) {
    eng::Transform& button = buttonImage->transform();
    // Both tweens are relative. A button at scale (1, 1, 1) shrinks to (0, 0, 1), and since
    // PlayEffect put it at zero, the move ends exactly at endPosition.
    Track(eng::Tweens::Scale(button, {-1, -1, 0}, kShrinkTime), button)->SetRelative().SetEase(eng::Ease::OutCirc);
    Track(eng::Tweens::MoveLocal(button, {endPosition.x, endPosition.y, 0}, kShrinkTime), button)
        ->SetRelative()
        .SetEase(eng::Ease::OutCirc)
        .OnComplete(Guard([this, complete] {
            // The caller is told as the button lands, 0.2 seconds before the lock and the page are
            // released in Vanish.
            complete.Invoke();
            eng::Transform& b = buttonImage->transform();
            Track(eng::Tweens::Scale(b, eng::Vector3::one() * 1.5f, kVanishTime), b)->SetEase(eng::Ease::OutCirc);
            Track(eng::UiTweens::Fade(*buttonImage, 0, kVanishTime), *buttonImage)
                ->SetEase(eng::Ease::OutCirc)
                .OnComplete(Guard([this] { Vanish(); }));
        }));
}

void RightBottomButtonShowEffect::Vanish() {
    Release();
    CleanTween();
    DestroySelf();
}

void RightBottomButtonShowEffect::Occupy() {
    holding_ = true;
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    EffectSeams::MainPage().LockFullScreen(kLockSeconds);
}

void RightBottomButtonShowEffect::Release() {
    // Vanish and OnDestroy both come here; the flag lets only the first call after an Occupy
    // unlock and notify, and it is cleared before the notifications go out.
    if (!holding_) return;
    holding_ = false;
    EffectSeams::MainPage().UnlockFullScreen();
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
}

void RightBottomButtonShowEffect::CleanTween() {
    for (const auto& tween : tweenerList) tween->Kill();
    tweenerList.clear();
}

void RightBottomButtonShowEffect::OnDestroy() {
    Release();
    CleanTween();
}

}  // namespace game
