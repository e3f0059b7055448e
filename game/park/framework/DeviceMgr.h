#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/util/SceneInstance.h"
#include "game/park/framework/DeviceBase.h"

namespace game {

// The scene's devices in the order they started; the list only grows.
class DeviceMgr : public SceneInstance<DeviceMgr> {
public:
    std::vector<eng::Ref<DeviceBase>> _deviceBasesList;

    void RegisterDevice(DeviceBase* deviceBase) { _deviceBasesList.emplace_back(deviceBase); }
};

}  // namespace game
