#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's quick-upgrade button. Init will hide it until its tutorial is passed once the button exists.
class QuickUpgradeBtn : public SceneInstance<QuickUpgradeBtn> {
public:
    void Init() {}
};

}  // namespace game
