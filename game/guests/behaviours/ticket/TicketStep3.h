#pragma once
#include "game/guests/behaviours/ticket/TicketStepBase.h"

namespace game {

// Buys the ticket at the head of the line: a progress-bar wait of the line's purchase time.
class TicketStep3 : public TicketStepBase {
public:
    using TicketStepBase::TicketStepBase;
    void Enter() override;
    void Exit() override;
};

}  // namespace game
