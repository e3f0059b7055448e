#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// Material gathering in the timed pits. Init will set up the sites and the pit tick once gathering exists.
class MaterialGatherMgr : public SceneInstance<MaterialGatherMgr> {
public:
    void Init() {}
};

}  // namespace game
