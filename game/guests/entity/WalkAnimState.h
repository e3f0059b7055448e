#pragma once

namespace game {

// A guest's walk mode: it picks the walk and stand animations.
enum class WalkAnimState : int { WalkIndoor = 0, WalkOutsideUseFoot = 1, SkiForWalking = 2, WalkInDoorAndFlag = 3 };

}  // namespace game
