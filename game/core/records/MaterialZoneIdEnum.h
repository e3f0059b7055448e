/*
 * Material zone ids; None is -1, so 0 matches no enumerator.
 */
#pragma once

namespace game {

enum class MaterialZoneIdEnum : int { None = -1, GlacierForest = 1, PolarIceFishing = 2, SnowMountainMine = 3 };

}  // namespace game
