/*
 * Plays the clip once on each listed skeleton; one that cannot play it is logged and the others
 * still run.
 */
#include "game/effects/GuardrailEffect.h"

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectParts.h"

namespace game {

void GuardrailEffect::PlayEffect() {
    for (const auto& mesh : meshs)
        if (!EffectParts::PlayOnce(mesh.Get(), "animation"))
            LogUtil::LogErr("Guardrail on " + gameObject().name() + " lacks its skeleton or animation \"animation\"");
}

}  // namespace game
