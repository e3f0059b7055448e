#pragma once

namespace game {

// A gathering zone's state, derived from its pits and never saved.
enum class MaterialZoneStateEnum : int { Locked = 0, Working = 1, Idle = 2 };

}  // namespace game
