/*
 * Files the flags with the park's culling grid in Start, keeping the returned handle in gridItem_,
 * and sets them waving in PlayEffect.
 */
#include "game/effects/FlagEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"

namespace game {

void FlagEffect::Start() {
    // An empty list or an unset last flag files nothing, as that flag places the item.
    eng::SkeletonAnimation* last = flags.empty() ? nullptr : flags.back().Get();
    if (!last) return;
    gridItem_ = EffectSeams::Park().AddStaticSkeletonsToCullingGrid(last->gameObject(), flags);
}

void FlagEffect::PlayEffect() {
    if (flags.empty()) LogUtil::LogErr("FlagEffect on " + gameObject().name() + " has no flag");
    for (const auto& flag : flags) {
        eng::SkeletonAnimation* skeleton = flag.Get();
        if (!EffectParts::HasAnimation(skeleton, "1") || !skeleton->animationState()) {
            LogUtil::LogErr("Flag on " + gameObject().name() + " lacks its skeleton or animation \"1\"");
            continue;
        }
        // Unequal speeds put the flags out of step: a 1 s loop takes about 1.18 s at 0.85 and 0.91
        // s at 1.1.
        skeleton->timeScale = eng::Random::Range(0.85f, 1.1f);
        skeleton->animationState()->SetAnimation(0, "1", true);
    }
}

}  // namespace game
