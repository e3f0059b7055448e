#pragma once
#include <string>

#include "game/core/util/PropertyIdEnum.h"

namespace game {

// A kind of row of the device detail window: its label, its value text with {0} and the property whose icon it
// shows.
class DeviceUpgradeDescConfig {
public:
    int id = 0;
    std::string desc;
    std::string valueDesc;
    PropertyIdEnum propertyId = PropertyIdEnum::None;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("desc", desc);
        v("valueDesc", valueDesc);
        v("propertyId", propertyId);
    }
};

}  // namespace game
