/*
 * Treasure chest ids; a zero-initialised value means None.
 */
#pragma once

namespace game {

enum class TreasureChestIdEnum : int { None = 0, SnowSculptureTreasure = 1 };

}  // namespace game
