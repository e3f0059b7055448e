#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The quick-upgrade candidates of the buildings. Init will gather them once the quick upgrade exists.
class BuildingQuickUpgradeMgr {
public:
    static BuildingQuickUpgradeMgr& Instance() { return eng::SingletonInstance<BuildingQuickUpgradeMgr>(); }
    void Init() {}
};

}  // namespace game
