#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "game/park/framework/ILineUp.h"

namespace game {

class PathFindingNode;

// What the ticket office asks of a guest's ticket behaviour.
class ITicketGuest : public ILineUp {
public:
    // Only when idle and standing exactly at targetPos: waits `duration` seconds, then calls complete; true.
    virtual bool TryDoBuyingTicket(eng::Vector3 targetPos, float duration, std::function<void()> complete) = 0;
    virtual void CanNotEnterQueueAndGoToBufferArea(eng::Vector3 pos) = 0;
    // Walks to the node and starts the next activity.
    virtual void BuyTicketComplete(PathFindingNode* enterNode) = 0;
};

}  // namespace game
