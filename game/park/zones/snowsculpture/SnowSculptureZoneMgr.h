#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The snow-sculpture exhibition. Init will read its properties and build its line once the zone exists.
class SnowSculptureZoneMgr : public SceneInstance<SnowSculptureZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
