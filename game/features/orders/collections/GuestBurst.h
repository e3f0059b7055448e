#pragma once
#include <memory>

#include "game/features/orders/collections/IGuestBurst.h"

namespace game {

// The spawner a guest card uses, installed at start-up.
class GuestBurst {
public:
    static IGuestBurst& Get();
    // Null leaves a card without a spawner (its burst logs an error).
    static void Install(std::shared_ptr<IGuestBurst> burst);
};

}  // namespace game
