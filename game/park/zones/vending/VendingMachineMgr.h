#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The vending machines. Init will set them up once the devices exist.
class VendingMachineMgr : public SceneInstance<VendingMachineMgr> {
public:
    void Init() {}
};

}  // namespace game
