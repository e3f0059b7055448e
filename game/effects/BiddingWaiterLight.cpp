/*
 * Starts the particle system on its own object, if there is one, and stays out until Remove.
 */
#include "game/effects/BiddingWaiterLight.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

namespace game {

void BiddingWaiterLight::PlayEffect() {
    BeginPlay();
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Play();
}

}  // namespace game
