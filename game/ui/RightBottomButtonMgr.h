#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's bottom-right function buttons. Init will lay them out once the buttons exist.
class RightBottomButtonMgr : public SceneInstance<RightBottomButtonMgr> {
public:
    void Init() {}
};

}  // namespace game
