#pragma once

namespace game {

// The kind of a collected reward as the run shows it.
enum class AwardType : int { Coin = 0, SnowSculpture = 1, FunctionCard = 2, Material = 3 };

}  // namespace game
