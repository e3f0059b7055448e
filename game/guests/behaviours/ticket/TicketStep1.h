#pragma once
#include "game/guests/behaviours/ticket/TicketStepBase.h"

namespace game {

class PathFindingNode;

// Walks to the ticket office's entry nearest the guest, which the guest later leaves the park through.
class TicketStep1 : public TicketStepBase {
public:
    using TicketStepBase::TicketStepBase;
    void Enter() override;
};

}  // namespace game
