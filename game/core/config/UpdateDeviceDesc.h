#pragma once
#include <string>

#include "game/core/util/PropertyIdEnum.h"

namespace game {

// One row of the device detail window, made from a device level's description entry.
class UpdateDeviceDesc {
public:
    PropertyIdEnum id = PropertyIdEnum::None;
    std::string desc;
    // Already localised, with the number filled in.
    std::string valueDesc;
    // 1 the normal colour, 0 muted grey, anything else red.
    int textColor = 1;
};

}  // namespace game
