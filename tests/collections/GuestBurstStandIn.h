#pragma once
#include <vector>

#include "game/features/orders/collections/IGuestBurst.h"

namespace game {

// The spawner in tests: records each burst asked for and brings no guest.
class GuestBurstStandIn : public IGuestBurst {
public:
    void GenerateGuestsByFunctionCard(int count) override { bursts.push_back(count); }

    std::vector<int> bursts;
};

}  // namespace game
