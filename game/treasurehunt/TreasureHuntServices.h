#pragma once
#include <memory>

#include "game/treasurehunt/ITreasureHuntServices.h"

namespace game {

// The hunt's one way to its neighbours. Start-up installs the real services as they exist; until then, and in
// tests, the stand-in answers.
class TreasureHuntServices {
public:
    static ITreasureHuntServices& Get();
    // Null puts the stand-in back.
    static void Install(std::shared_ptr<ITreasureHuntServices> services);
};

}  // namespace game
