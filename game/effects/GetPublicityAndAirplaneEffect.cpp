/*
 * Glides the object to its destination in one second, slowing toward the end, then invokes the
 * callback and destroys itself.
 */
#include "game/effects/GetPublicityAndAirplaneEffect.h"

#include "engine/tween/Tweens.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"

namespace game {

void GetPublicityAndAirplaneEffect::PlayEffect(eng::Vector3 start, eng::Vector3 end, EffectCallback complete) {
    BeginPlay();
    EffectParts::SimulateOnMainPage({trail.Get(), sparkle.Get()});
    transform().SetLocalPosition(start);
    // The move is local, so the world-space end is converted first; start is already local.
    Own(eng::Tweens::MoveLocal(transform(), EffectSeams::MainPage().WorldToLocalPos(end), 1), transform())
        ->SetEase(eng::Ease::OutQuad)
        .OnComplete(Guard([this, complete] {
            complete.Invoke();
            DestroySelf();
        }));
}

}  // namespace game
