#pragma once
#include <vector>

#include "game/features/orders/collections/IGuestBurst.h"

namespace game {

// Serves until start-up installs the spawner: records each burst asked for and brings no guest.
class GuestBurstStandIn : public IGuestBurst {
public:
    void GenerateGuestsByFunctionCard(int count) override { bursts.push_back(count); }

    std::vector<int> bursts;
};

}  // namespace game
