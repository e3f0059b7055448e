#pragma once
#include <memory>

#include "game/park/framework/IParkEffects.h"

namespace game {

// Where the zones find the effect service. Until start-up installs one, an unwired default that logs an error
// per call and still calls each completion.
class ParkEffects {
public:
    static IParkEffects& Get();
    // Null goes back to the unwired default.
    static void Set(std::shared_ptr<IParkEffects> effects);
};

}  // namespace game
