#pragma once
#include "game/core/windows/WindowBase.h"

namespace game {

// The window that pays out what the park earned while the game was closed. Init will fill it (coins, time,
// buttons) once the window's widgets exist; it closes through the window framework.
class OfflineProfitWindow : public WindowBase {
public:
    void Init() {}
};

}  // namespace game
