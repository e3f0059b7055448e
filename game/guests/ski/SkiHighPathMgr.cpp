/*
 * Draws a run from ski_high1 (11) up to, but not including, 15, which is already ski_ring1.
 */
#include "game/guests/ski/SkiHighPathMgr.h"

#include "engine/core/Random.h"

namespace game {

SkiAniData SkiHighPathMgr::GetSkiAni() {
    const int first = static_cast<int>(SkiAniEnum::ski_high1);
    return SkiAniData(static_cast<SkiAniEnum>(eng::Random::Range(first, first + 4)), false);
}

}  // namespace game
