#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The beginner slope with its conveyor belts. Init will read its properties and build its lines once the zone
// exists.
class SkiLowZoneMgr : public SceneInstance<SkiLowZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
