#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's resident profit-boost button. Init will show or hide it by today's use once the button exists.
class ResidentAdMgr : public SceneInstance<ResidentAdMgr> {
public:
    void Init() {}
};

}  // namespace game
