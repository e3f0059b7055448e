/*
 * Presents a level's award in one of two ways, chosen in Init once the parts that way needs are
 * found. The preview shows icon and name, then shrinks the whole towards the point while the mask
 * clears. The gain plays the reward animation and then flies the award to the point. Both load
 * their picture by the same path rule, call the completion callback and destroy the effect last.
 */
#include "game/effects/TreasureHuntPassLevelViewCurAwardEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/PathConfig.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/EffectParts.h"

namespace game {
namespace {

using Type = TreasureHuntClearanceRewardTypeEnum;

// The preview's timers overlap. The icon pops until 0.23 and settles until 0.40, then holds until
// 0.83 and fades until 1.00; the shrink runs from 0.68 to 1.25 and the mask fades from 1.30 to
// 1.63. Pop and settle together have to stay below kShrinkAt, or two scale tweens would work on
// the icon at once.
constexpr float kNameFadeIn = 0.33f;
constexpr float kPopTime = 0.23f;
constexpr float kSettleTime = 0.17f;
constexpr float kHoldBeforeFade = 0.43f;
constexpr float kFadeOutTime = 0.17f;
constexpr float kShrinkAt = 0.68f;
constexpr float kShrinkTime = 0.57f;
constexpr float kShrinkScale = 0.648f;
constexpr float kAboveThePoint = 0.245f;
constexpr float kMaskFadeAt = 1.3f;
constexpr float kMaskFadeTime = 0.33f;
constexpr float kFlyScale = 0.4f;
constexpr float kBreathScale = 1.3f;
constexpr const char* kRewardState = "reward";
constexpr const char* kCoinBag = "coinBag";

}  // namespace

bool TreasureHuntPassLevelViewCurAwardEffect::TemplateComplete(ViewAwardType viewType) const {
    // Just the parts of the chosen view are required besides the mask, so the other view's root
    // may be null; both play methods test it before hiding it.
    if (!Require(mask.Get() != nullptr, "mask")) return false;
    if (viewType == ViewAwardType::PerViewAward)
        return Require(awardIcon && awardNameTxt && levelStartIconObj && levelStartObj,
                       "awardIcon, awardNameTxt, levelStartIconObj or levelStartObj");
    return Require(levelEndObj && perViewAwardIcon && guangEffect, "levelEndObj, perViewAwardIcon or guangEffect") &&
           Require(EffectParts::HasState(perAwardAni.Get(), kRewardState), "the animator state \"reward\"");
}

void TreasureHuntPassLevelViewCurAwardEffect::Init(const TreasureHuntClearanceRewardDto& award,
                                                   eng::Transform* pointTran, ViewAwardType viewType,
                                                   EffectCallback complete) {
    BeginPlay();
    data = award;
    point = pointTran;
    if (viewType != ViewAwardType::PerViewAward && viewType != ViewAwardType::ViewGainLevelAward) return;
    if (!TemplateComplete(viewType)) {
        // The caller still gets its completion when the template is unusable, so a flow waiting
        // for it can go on.
        complete.Invoke();
        DestroySelf();
        return;
    }
    if (viewType == ViewAwardType::PerViewAward)
        PlayPreview(std::move(complete));
    else
        PlayGain(std::move(complete));
}

// Coins use one fixed picture, while cards and sculptures take theirs from the config of itemId,
// each under its own folder. An unknown id or another type gives an empty path; the callers then
// request nothing and the template's picture stays.
std::string TreasureHuntPassLevelViewCurAwardEffect::AwardImagePath() const {
    switch (data.rewardType) {
        case Type::Coin: return std::string(PathConfig::treasureHuntAwardPath) + kCoinBag;
        case Type::FunctionCard: {
            const ItemConfig* item = ItemConfigMgr::Instance().GetItemConfigById(data.itemId);
            return item ? std::string(PathConfig::treasureHuntAwardPath) + item->img : std::string();
        }
        case Type::HighStarSnowSculpture: {
            const SnowSculptureConfig* sculpture = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(data.itemId);
            return sculpture ? std::string(PathConfig::illustratedBookImgPath) + sculpture->img : std::string();
        }
        default: return {};
    }
}

std::string TreasureHuntPassLevelViewCurAwardEffect::AwardNameKey() const {
    if (data.rewardType == Type::HighStarSnowSculpture) {
        const SnowSculptureConfig* sculpture = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(data.itemId);
        return sculpture ? sculpture->name : std::string();
    }
    // Coins are named by the coin item and not by data.itemId. Reward types without a picture rule
    // still look up their item here, and a missing config gives an empty key.
    int itemId = data.rewardType == Type::Coin ? BigNumItemData::COIN : data.itemId;
    const ItemConfig* item = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    return item ? item->name : std::string();
}

void TreasureHuntPassLevelViewCurAwardEffect::PlayPreview(EffectCallback complete) {
    levelStartObj->gameObject().SetActive(true);
    if (levelEndObj) levelEndObj->gameObject().SetActive(false);
    std::string path = AwardImagePath();
    if (GameAssetsMgr* assets = GameAssetsMgr::Instance(); assets && !path.empty())
        assets->GetImg(path, Guard([this](GameAssetsMgr::SpritePtr sprite) {
            if (sprite && awardIcon) awardIcon->sprite = sprite;
        }));
    awardNameTxt->SetByKey(AwardNameKey());
    auto* name = awardNameTxt->gameObject().GetComponent<eng::Text>();
    if (name) {
        // The alpha starts at zero so that the fade to 1 is visible.
        name->color.a = 0;
        Own(eng::UiTweens::Fade(*name, 1, kNameFadeIn), *name);
    }
    eng::Transform& icon = *levelStartIconObj;
    Own(eng::Tweens::Scale(icon, eng::Vector3::one() * 1.1f, kPopTime), icon)
        ->SetEase(eng::Ease::OutSine)
        .OnComplete(Guard([this, name] {
            eng::Transform& settled = *levelStartIconObj;
            Own(eng::Tweens::Scale(settled, eng::Vector3::one(), kSettleTime), settled)
                ->SetEase(eng::Ease::OutSine)
                .OnComplete(Guard([this, name] {
                    Delay(kHoldBeforeFade, [this, name] {
                        if (name) Own(eng::UiTweens::Fade(*name, 0, kFadeOutTime), *name);
                        auto* plate = levelStartIconObj->gameObject().GetComponent<eng::Image>();
                        if (plate) Own(eng::UiTweens::Fade(*plate, 0, kFadeOutTime), *plate);
                    });
                }));
        }));
    // This runs beside the chain above, not after it, so the icon is already shrinking when its
    // plate starts to fade at 0.83.
    Delay(kShrinkAt, [this] {
        eng::Transform& shrink = *levelStartIconObj;
        Own(eng::Tweens::Scale(shrink, eng::Vector3::one() * kShrinkScale, kShrinkTime), shrink)
            ->SetEase(eng::Ease::OutSine);
        // The point is read now, 0.68 seconds in, so a move made before then counts and a later
        // one does not. Without a point the whole only rises by 0.245 from where it is. Its own z
        // is kept to leave its depth unchanged.
        eng::Vector3 to = point ? point->position() : levelStartObj->position();
        eng::Transform& whole = *levelStartObj;
        Own(eng::Tweens::Move(whole, {to.x, to.y + kAboveThePoint, whole.position().z}, kShrinkTime), whole)
            ->SetEase(eng::Ease::OutSine);
    });
    Delay(kMaskFadeAt, [this] { Own(eng::UiTweens::Fade(*mask, 0, kMaskFadeTime), *mask); });
    Delay(kPreviewTime, [this, complete] {
        levelStartObj->gameObject().SetActive(false);
        // The award is hidden before the caller hears of the end, and the effect is destroyed
        // after it.
        complete.Invoke();
        DestroySelf();
    });
}

void TreasureHuntPassLevelViewCurAwardEffect::PlayGain(EffectCallback complete) {
    levelEndObj->gameObject().SetActive(true);
    if (levelStartObj) levelStartObj->gameObject().SetActive(false);
    std::string path = AwardImagePath();
    if (GameAssetsMgr* assets = GameAssetsMgr::Instance(); assets && !path.empty())
        assets->GetImg(path, Guard([this](GameAssetsMgr::SpritePtr sprite) {
            if (sprite && perViewAwardIcon) perViewAwardIcon->sprite = sprite;
        }));
    perAwardAni->SetEnabled(true);
    perAwardAni->Play(kRewardState);
    EffectParts::SimulateOnMainPage({guangEffect.Get()});
    guangEffect->Play();
    Delay(ViewLevelAwardHideBaseboard, [this] {
        // The duration is the rest of the animation time, so the mask is gone just as FlyToPoint
        // starts: beginning at 1 of 3 seconds, it would fade for 2.
        Own(eng::UiTweens::Fade(*mask, 0, GetLevelAwardAniTime - ViewLevelAwardHideBaseboard), *mask);
    });
    Delay(GetLevelAwardAniTime, [this, complete] { FlyToPoint(complete); });
}

void TreasureHuntPassLevelViewCurAwardEffect::FlyToPoint(EffectCallback complete) {
    eng::Transform& award = perAwardAni->transform();
    // With no point the target is the award's own place, so it shrinks on the spot and the
    // callback still comes.
    eng::Vector3 to = point ? point->position() : award.position();
    // The factor applies to the present scale: an award at 0.5 ends at 0.2, not at 0.4.
    Own(eng::Tweens::Scale(award, award.localScale() * kFlyScale, AwardMoveTime), award)->SetEase(eng::Ease::OutQuad);
    // Move and scale take the same time, so the end of the move alone closes the effect.
    Own(eng::Tweens::Move(award, {to.x, to.y, award.position().z}, AwardMoveTime), award)
        ->SetEase(eng::Ease::OutQuad)
        .OnComplete(Guard([this, complete] {
            // The point is tested again on landing because it may have been destroyed during the
            // flight; the pulse is then left out and the rest goes on.
            if (EffectMgr* effects = EffectMgr::instance; effects && point) effects->PlayBreathEffect(point.Get(), {}, kBreathScale);
            perAwardAni->gameObject().SetActive(false);
            complete.Invoke();
            DestroySelf();
        }));
}

}  // namespace game
