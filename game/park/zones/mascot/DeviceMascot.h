#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The mascot device that calls guests when tapped. Init will set up its counters once the device exists.
class DeviceMascot : public SceneInstance<DeviceMascot> {
public:
    void Init() {}
};

}  // namespace game
