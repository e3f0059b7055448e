/*
 * Names the states in which a material pit can be saved.
 */
#pragma once

namespace game {

enum class MaterialPitStateEnum : int { Locked = 0, Working = 1, Idle = 2, Complete = 3 };

}  // namespace game
