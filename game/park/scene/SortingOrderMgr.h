#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The draw order of the scene's objects by height. Init will sort the static objects once the draw order exists.
class SortingOrderMgr : public SceneInstance<SortingOrderMgr> {
public:
    void Init() {}
};

}  // namespace game
