#pragma once
#include <memory>

#include "game/treasurehunt/ITreasureHuntServices.h"

namespace game {

// The hunt's one way to its neighbours, as start-up installed them.
class TreasureHuntServices {
public:
    static ITreasureHuntServices& Get();
    // Null takes them out again.
    static void Install(std::shared_ptr<ITreasureHuntServices> services);
};

}  // namespace game
