/*
 * Plays the level-up show in timed steps: Init checks the template, starts the badge load, then
 * runs a routine that plays the animator, fires both flowers and ends in FlyBadge. The load runs
 * beside the routine, and the two meet in upSprite, which the landing hands to the rating button.
 * The effect destroys itself after the landing, or at once if the template is incomplete.
 */
#include "game/effects/EvaluationSystemUpgradeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"

namespace game {
namespace {

constexpr float kFlowerWait = 0.3f;
// Counted from the flowers, so the badge takes off 0.3 + 2.23 = 2.53 s after the animator starts
// and lands at about 3.32 s.
constexpr float kShowWait = 2.23f;
constexpr float kFlyTime = 0.79f;
constexpr float kMaskFade = 0.2f;
constexpr float kBadgeScale = 0.48f;

}  // namespace

// The animator is missing from the first check because HasState turns down a null one.
bool EvaluationSystemUpgradeEffect::TemplateComplete() const {
    return Require(mask && levelIcon && levelIconCopy && larLevelNameTxt && flower_l && flower_r,
                   "mask, level icons, name text or flowers") &&
           Require(EffectParts::HasState(ani.Get(), aniName), "the animator state \"" + aniName + "\"");
}

void EvaluationSystemUpgradeEffect::Init(int upLevel, const std::string& levelName, EffectCallback complete) {
    BeginPlay();
    if (!TemplateComplete()) {
        // The callback is still invoked, so a caller waiting on it isn't left hanging.
        complete.Invoke();
        DestroySelf();
        return;
    }
    PlaySound(EffectSoundEnum::EvaluationUpgrade);
    larLevelNameTxt->SetText(LocalizationMgr::GetText(levelName));
    LoadBadge(upLevel);
    StartRoutine(Guard([this, complete](int step) {
        switch (step) {
            case 0:
                ani->SetEnabled(true);
                ani->Play(aniName);
                return eng::Wait::Seconds(kFlowerWait);
            case 1:
                // The space is set before Play so that the first particles already use it.
                EffectParts::SimulateOnMainPage({flower_l.Get(), flower_r.Get()});
                flower_l->Play();
                flower_r->Play();
                return eng::Wait::Seconds(kShowWait);
            default:
                FlyBadge(complete);
                return eng::Wait::Done();
        }
    }));
}

void EvaluationSystemUpgradeEffect::LoadBadge(int upLevel) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) return;
    assets->GetImg("Texture/EvaluationSystem/No_" + std::to_string(upLevel),
                   Guard([this](GameAssetsMgr::SpritePtr sprite) {
                       if (!sprite) return;
                       // Kept for the landing as well as shown now. The icons are checked again
                       // because they may be gone when the load ends; with a null sprite they keep
                       // what the template gave them.
                       upSprite = sprite;
                       if (levelIcon) levelIcon->sprite = sprite;
                       if (levelIconCopy) levelIconCopy->sprite = sprite;
                   }));
}

void EvaluationSystemUpgradeEffect::FlyBadge(EffectCallback complete) {
    levelIcon->gameObject().SetActive(false);
    levelIconCopy->gameObject().SetActive(true);
    eng::Transform& badge = levelIconCopy->transform();
    IEffectMainPage& page = EffectSeams::MainPage();
    // Scale and move share time and easing, so the badge reaches 0.48 just as it lands.
    Own(eng::Tweens::Scale(badge, eng::Vector3::one() * kBadgeScale, kFlyTime), badge)->SetEase(eng::Ease::OutQuad);
    Own(eng::UiTweens::Fade(*mask, 0, kMaskFade), *mask);
    Own(eng::Tweens::Move(badge, page.GetRatingButtonPos(), kFlyTime), badge)
        ->SetEase(eng::Ease::OutQuad)
        .OnComplete(Guard([this, complete] {
            // The page is fetched anew, since another may have been wired during the flight.
            EffectSeams::MainPage().SetRatingButtonSprite(upSprite);
            complete.Invoke();
            DestroySelf();
        }));
}

}  // namespace game
