#pragma once
#include <string>

#include "game/core/util/PropertyIdEnum.h"

namespace game {

// The texts of one building property in the building window and the quick-upgrade panel.
class BuildingUpgradeDescConfig {
public:
    PropertyIdEnum id = PropertyIdEnum::None;
    std::string desc;
    std::string valueDesc;
    std::string realValueDesc;
    std::string quickUpradeDesc;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("desc", desc);
        v("valueDesc", valueDesc);
        v("realValueDesc", realValueDesc);
        v("quickUpradeDesc", quickUpradeDesc);
    }
};

}  // namespace game
