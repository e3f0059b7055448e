#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The mailbox device that hands out praise when tapped. Init will set it up once the device exists.
class DeviceMailBox : public SceneInstance<DeviceMailBox> {
public:
    void Init() {}
};

}  // namespace game
