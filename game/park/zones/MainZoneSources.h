#pragma once
#include "game/state/rules/IEconomySources.h"

namespace game {

// The economy's view of the park scene while it runs: the capacity as the scene holds it.
class MainZoneSources : public IEconomySources {
public:
    int GetParkMaxGuestNum() const override;
    // The sculpture shown on a base; none for an empty base or without the hall.
    std::optional<int> GetSnowSculptureIdOnBase(int baseDeviceId) const override;
    int GetCurShowSnowSculptureNum() const override { return 0; }
    float GetCurShowSnowSculptureProfit() const override { return 0; }
};

}  // namespace game
