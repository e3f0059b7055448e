#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/localisation/LocalizationText.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/core/records/ViewAwardType.h"
#include "game/effects/EffectComponent.h"

namespace game {

// A hunt level's clearance reward, shown over the hunt window: before the board (the preview) it appears with its
// name and shrinks onto the top bar; after a pass (the gain) it bursts out of its light and flies into the award
// vessel, which breathes. Destroys itself at the end.
class TreasureHuntPassLevelViewCurAwardEffect : public EffectComponent {
public:
    static constexpr float kPreviewTime = 1.8f;

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Image> awardIcon;
    eng::Ref<LocalizationText> awardNameTxt;
    eng::Ref<eng::RectTransform> levelStartIconObj;
    eng::Ref<eng::RectTransform> levelStartObj;
    eng::Ref<eng::RectTransform> levelEndObj;
    eng::Ref<eng::SpriteRenderer> perViewAwardIcon;
    eng::Ref<eng::ParticleSystem> guangEffect;
    eng::Ref<eng::Animator> perAwardAni;
    float AwardMoveTime = 0.58f;
    float ViewLevelAwardHideBaseboard = 1.5f;
    float GetLevelAwardAniTime = 1.6666666f;

    TreasureHuntClearanceRewardDto data;
    eng::Ref<eng::Transform> point;

    template <class V>
    void Reflect(V& v) {
        v("mask", mask);
        v("awardIcon", awardIcon);
        v("awardNameTxt", awardNameTxt);
        v("levelStartIconObj", levelStartIconObj);
        v("levelStartObj", levelStartObj);
        v("levelEndObj", levelEndObj);
        v("perViewAwardIcon", perViewAwardIcon);
        v("guangEffect", guangEffect);
        v("perAwardAni", perAwardAni);
        v("AwardMoveTime", AwardMoveTime);
        v("ViewLevelAwardHideBaseboard", ViewLevelAwardHideBaseboard);
        v("GetLevelAwardAniTime", GetLevelAwardAniTime);
    }

    // PerViewAward plays the preview, ViewGainLevelAward the gain; a template lacking a part ends at once.
    void Init(const TreasureHuntClearanceRewardDto& award, eng::Transform* pointTran, ViewAwardType viewType,
              EffectCallback complete);

private:
    bool TemplateComplete(ViewAwardType viewType) const;
    void PlayPreview(EffectCallback complete);
    void PlayGain(EffectCallback complete);
    void FlyToPoint(EffectCallback complete);
    // The folder path and picture name of the reward's image; the sculptures' come from the illustrated book.
    std::string AwardImagePath() const;
    std::string AwardNameKey() const;
};

}  // namespace game
