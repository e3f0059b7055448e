#pragma once
#include <memory>

#include "game/park/framework/IParkEffects.h"

namespace game {

// Where the zones find the effect service. Until start-up installs one, a stand-in that draws nothing and calls
// each completion when the real effect would end.
class ParkEffects {
public:
    static IParkEffects& Get();
    // Null goes back to the stand-in.
    static void Set(std::shared_ptr<IParkEffects> effects);
};

}  // namespace game
