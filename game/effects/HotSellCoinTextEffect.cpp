/*
 * Lifts the object from a world position with a single tween whose completion returns it to the
 * pool.
 */
#include "game/effects/HotSellCoinTextEffect.h"

#include "engine/tween/Tweens.h"

namespace game {

void HotSellCoinTextEffect::PlayEffect(eng::Vector3 pos) {
    BeginPlay();
    transform().SetPosition(pos);
    Own(eng::Tweens::Move(transform(), pos + eng::Vector3{0, 1, 0}, 1), transform())
        ->OnComplete(Guard([this] { GiveBack(); }));
}

}  // namespace game
