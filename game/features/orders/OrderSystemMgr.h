#pragma once
#include "game/core/util/SceneInstance.h"

namespace game {

// The order board. Init will regenerate the day's orders and start its tick once the board exists.
class OrderSystemMgr : public SceneInstance<OrderSystemMgr> {
public:
    void Init() {}
};

}  // namespace game
