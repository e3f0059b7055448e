#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The park-rating level-up: the new level's badge is shown with flowers, then flies to the top bar's rating
// button, which takes the new badge; destroys itself then.
class EvaluationSystemUpgradeEffect : public EffectComponent {
public:
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::SpriteRenderer> levelIcon;
    eng::Ref<eng::SpriteRenderer> levelIconCopy;
    eng::Ref<eng::Text> larLevelNameTxt;
    eng::Ref<eng::ParticleSystem> flower_l;
    eng::Ref<eng::ParticleSystem> flower_r;
    eng::Ref<eng::Animator> ani;
    std::string aniName;
    std::shared_ptr<eng::Sprite> upSprite;

    template <class V>
    void Reflect(V& v) {
        v("mask", mask);
        v("levelIcon", levelIcon);
        v("levelIconCopy", levelIconCopy);
        v("larLevelNameTxt", larLevelNameTxt);
        v("flower_l", flower_l);
        v("flower_r", flower_r);
        v("ani", ani);
        v("aniName", aniName);
    }

    // levelName: the localisation key of the level's name.
    void Init(int upLevel, const std::string& levelName, EffectCallback complete);

private:
    bool TemplateComplete() const;
    void LoadBadge(int upLevel);
    void FlyBadge(EffectCallback complete);
};

}  // namespace game
