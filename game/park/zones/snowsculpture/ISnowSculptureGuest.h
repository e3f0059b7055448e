#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "game/park/framework/ILineUp.h"

namespace game {

class PathFindingNode;

// What the sculpture hall asks of a guest's sculpture behaviour.
class ISnowSculptureGuest : public ILineUp {
public:
    // Only when idle: stands with a progress bar for `duration` seconds, then calls complete; true.
    virtual bool TryDoBuyingTicket(eng::Vector3 targetPos, float duration, std::function<void()> complete) = 0;
    // Ticket bought: it settles its entry, walks to the node and counts itself into the hall.
    virtual void BuyTicketComplete(PathFindingNode* enterNode) = 0;
};

}  // namespace game
