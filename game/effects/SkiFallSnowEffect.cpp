/*
 * Offers itself to the skier's rig and moves to the skier if accepted; with no player, no rig or a
 * refusal it goes straight back.
 */
#include "game/effects/SkiFallSnowEffect.h"

#include "engine/core/GameObject.h"
#include "game/effects/ISkiEffectRig.h"

namespace game {

void SkiFallSnowEffect::PlayAnim(eng::Transform* player) {
    BeginPlay();
    playerTran = player;
    ISkiEffectRig* rig = player ? player->gameObject().GetComponent<ISkiEffectRig>() : nullptr;
    if (!rig || !rig->SetFall(EffectHandle<SkiFallSnowEffect>(this))) return DestroyEffect();
    transform().SetPosition(player->position());
}

void SkiFallSnowEffect::DestroyEffect() {
    // A second call finds the effect no longer playing and does not give it back twice.
    if (!isPlaying()) return;
    playerTran = nullptr;
    GiveBack();
}

}  // namespace game
