#pragma once
#include <memory>

#include "game/features/orders/collections/IGuestBurst.h"

namespace game {

// The spawner a guest card uses: the stand-in unless start-up installed the real one.
class GuestBurst {
public:
    static IGuestBurst& Get();
    // Null puts the stand-in back.
    static void Install(std::shared_ptr<IGuestBurst> burst);
};

}  // namespace game
