#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The park-wide zone manager (capacity, guests in the park). Init will set up the zones it owns once they exist.
class MainZoneMgr : public SceneInstance<MainZoneMgr> {
public:
    void Init() {}
};

}  // namespace game
