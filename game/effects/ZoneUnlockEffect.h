#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectBase.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/effects/UnLockEffectType.h"

namespace game {

// The build presentation of a zone, a material site or the order office: a hammer over a filling bar, the
// guardrails falling, fireworks, the scenery giving way, and the caller told 1.5 s after the bar is full.
class ZoneUnlockEffect : public EffectBase {
public:
    eng::Ref<eng::Animator> hammerAnim;
    eng::Ref<eng::Image> progressImg;
    eng::Ref<eng::GameObject> ProgressBar;
    std::vector<eng::Ref<eng::ParticleSystem>> unLockProgress;
    std::vector<eng::Ref<eng::ParticleSystem>> unLockCompletes;
    float allTime = 3.05f;
    float playGuardrailTime = 2.65f;
    float playunLockComTime = 2.95f;

    template <class V>
    void Reflect(V& v) {
        EffectBase::Reflect(v);
        v("hammerAnim", hammerAnim);
        v("progressImg", progressImg);
        v("ProgressBar", ProgressBar);
        v("unLockProgress", unLockProgress);
        v("unLockCompletes", unLockCompletes);
        v("allTime", allTime);
        v("playGuardrailTime", playGuardrailTime);
        v("playunLockComTime", playunLockComTime);
    }

    using EffectBase::PlayEffect;
    // Zone ids 10001 to 10007. Every build calls `complete` exactly once: at its end, or at once (after one
    // error line) when it cannot run.
    void PlayEffect(eng::Vector3 pos, const std::string& sortingOrderName, EffectCallback complete, int type);
    void PlayMaterialBuildEffect(eng::Vector3 pos, int materialZoneId, EffectCallback complete);
    void CommonPlayBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* iz, EffectCallback complete);

    // The particle set of a zone's build; None for ids without one.
    static UnLockEffectType ZoneEffectType(int zoneId);

private:
    void Build(eng::Vector3 pos, IZoneUnlockEffect* iz, UnLockEffectType type, const std::string& what,
               EffectCallback complete);
    bool TemplateComplete();
};

}  // namespace game
