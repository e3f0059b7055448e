/*
 * Hands itself to the skier's rig and, once accepted, moves to the skier and starts its particles.
 */
#include "game/effects/SkiTrailEffect.h"

#include "engine/core/GameObject.h"
#include "game/effects/ISkiEffectRig.h"

namespace game {

void SkiTrailEffect::PlayAnim(eng::Transform* player) {
    // This has to come before the rig is asked: DestroyEffect ignores an effect that is not
    // playing, so a refused trail would not be given back.
    BeginPlay();
    playerTran = player;
    ISkiEffectRig* rig = player ? player->gameObject().GetComponent<ISkiEffectRig>() : nullptr;
    if (!rig || !rig->SetTrail(EffectHandle<SkiTrailEffect>(this))) return DestroyEffect();
    transform().SetPosition(player->position());
    PlayEffect();
}

void SkiTrailEffect::PlayEffect() {
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Play();
}

void SkiTrailEffect::StopEffect() {
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Stop();
}

void SkiTrailEffect::DestroyEffect() {
    if (!isPlaying()) return;
    StopEffect();
    playerTran = nullptr;
    GiveBack();
}

}  // namespace game
