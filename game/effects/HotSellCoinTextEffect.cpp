#include "game/effects/HotSellCoinTextEffect.h"

#include "engine/tween/Tweens.h"

namespace game {

void HotSellCoinTextEffect::PlayEffect(eng::Vector3 pos) {
    BeginPlay();
    transform().SetPosition(pos);
    RiseAndGiveBack(pos, {});
}

}  // namespace game
