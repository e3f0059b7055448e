#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The advanced slope with its cable car. Init will read its properties and build its lines once the zone exists.
class SkiHighZoneMgr : public SceneInstance<SkiHighZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
