/*
 * Moves the object to the given world position and schedules its GiveBack one second later.
 */
#include "game/effects/AirplaneGetCoinEffect.h"

#include "engine/core/Transform.h"

namespace game {

void AirplaneGetCoinEffect::PlayEffect(eng::Vector3 position) {
    BeginPlay();
    transform().SetPosition(position);
    Delay(1, [this] { GiveBack(); });
}

}  // namespace game
