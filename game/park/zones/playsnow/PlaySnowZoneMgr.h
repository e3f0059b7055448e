#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The play-snow zone (kiddie rides and snow tubes). Init will read its properties once the zone exists.
class PlaySnowZoneMgr : public SceneInstance<PlaySnowZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
