#pragma once
#include "game/state/rules/IEconomySources.h"

namespace game {

// The economy's view of the park scene while it runs: the capacity as the scene holds it.
class MainZoneSources : public IEconomySources {
public:
    int GetParkMaxGuestNum() const override;
    std::optional<int> GetSnowSculptureIdOnBase(int) const override { return std::nullopt; }
    int GetCurShowSnowSculptureNum() const override { return 0; }
    float GetCurShowSnowSculptureProfit() const override { return 0; }
};

}  // namespace game
