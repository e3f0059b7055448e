#pragma once
#include "game/core/windows/WindowBase.h"

namespace game {

class OrderSystemWindow : public WindowBase {
public:
    void Init() {}
};

}  // namespace game
