/*
 * Runs one timed use of an effect: the play is begun first, so the timer started afterwards
 * belongs to it and dies if the object is given back early.
 */
#include "game/effects/EffectBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void EffectBase::PlayEffect(eng::Vector3 pos, const std::string& sortingOrderName, EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos);
    if (!sortingOrderName.empty()) SetRenderersLayer(sortingOrderName);
    // Without auto recovery, complete is not called here and the object stays out until GiveBack
    // is called.
    if (!isAutoRecover) return;
    Delay(recoverTime, [this, complete] {
        complete.Invoke();
        GiveBack();
    });
}

void EffectBase::SetRenderersLayer(const std::string& sortingLayerName) {
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>())
        renderer->sortingLayerName = sortingLayerName;
}

}  // namespace game
