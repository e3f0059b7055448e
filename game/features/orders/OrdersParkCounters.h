#pragma once
#include "game/state/handlers/SavedParkCounters.h"

namespace game {

// The park counters with the materials' report text and the orders' claim count answered by their handlers.
class OrdersParkCounters : public SavedParkCounters {
public:
    using SavedParkCounters::SavedParkCounters;

    int GetOrderFinishedTimes() const override;
    void AppendMaterialZoneAndPirUnlockCondition(std::string& out) const override;
};

}  // namespace game
