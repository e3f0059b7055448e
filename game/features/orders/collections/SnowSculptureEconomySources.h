#pragma once
#include "game/state/rules/ISnowSculptureSources.h"

namespace game {

// The economy's view of the sculptures on show, answered by the sculpture handler from its cached shown list.
class SnowSculptureEconomySources : public ISnowSculptureSources {
public:
    std::optional<int> GetSnowSculptureIdOnBase(int baseDeviceId) const override;
    int GetCurShowSnowSculptureNum() const override;
    float GetCurShowSnowSculptureProfit() const override;
};

}  // namespace game
