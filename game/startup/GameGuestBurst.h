#pragma once
#include "game/features/orders/collections/IGuestBurst.h"

namespace game {

// A guest card's burst, brought by the park's guest spawner.
class GameGuestBurst : public IGuestBurst {
public:
    void GenerateGuestsByFunctionCard(int count) override;
};

}  // namespace game
