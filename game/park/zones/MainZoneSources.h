#pragma once
#include "game/state/rules/IEconomySources.h"

namespace game {

// The economy's view of the park scene while it runs: the capacity as the scene holds it.
class MainZoneSources : public IEconomySources {
public:
    int GetParkMaxGuestNum() const override;
};

}  // namespace game
