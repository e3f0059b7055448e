/*
 * Restarts the particles on its own object and places it relative to its parent; it has no timer,
 * so it stays until Remove is called.
 */
#include "game/effects/HotSellGuestCoinEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void HotSellGuestCoinEffect::Play(eng::Vector3 localPosition) {
    BeginPlay();
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Play();
    transform().SetLocalPosition(localPosition);
}

void HotSellGuestCoinEffect::PlayEffect(eng::Component*) { Play({0, 1, 0}); }

void HotSellGuestCoinEffect::PlayEffect() { Play({0, 0, 0}); }

void HotSellGuestCoinEffect::Remove() { GiveBack(); }

}  // namespace game
